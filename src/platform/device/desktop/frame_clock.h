#pragma once
// Frame time on a real device: the seconds since the last frame, capped, so a window that was
// dragged, hidden or stalled does not make the game jump ahead in one step.
namespace engine {

class FrameClock {
public:
    static constexpr double kMaxStep = 1.0 / 20;
    static constexpr double kFirstStep = 1.0 / 60;

    // Seconds of the frame that starts at `now` (any steady clock, in seconds). The first
    // frame, and a clock that went backwards, count as one ordinary frame.
    float Tick(double now);
    // The next frame counts as a first one: time spent away (hidden, minimised) is not played.
    void Restart() { started_ = false; }

private:
    bool started_ = false;
    double last_ = 0;
};

}  // namespace engine
