#pragma once
// Frame and fixed-step time. Scaled time drives the game; unscaled time drives audio.
namespace engine {

class Clock {
public:
    static constexpr float kFixedStep = 0.02f;

    // Scaled seconds of the current frame (the fixed step while fixed updates run).
    float deltaTime() const { return inFixedStep_ ? kFixedStep : scaledDelta_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    float fixedDeltaTime() const { return kFixedStep; }
    // Scaled seconds since the engine started.
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    unsigned long long frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    void BeginFrame(float unscaledDelta);
    // True while another whole fixed step fits in the scaled time accumulated so far.
    bool NextFixedStep();
    void EndFixedSteps() { inFixedStep_ = false; }

private:
    float scaledDelta_ = 0;
    float unscaledDelta_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    double fixedAccumulator_ = 0;
    float timeScale_ = 1;
    unsigned long long frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
