#pragma once
// Runs the engine without a window at a fixed frame time, and injects pointer and key input.
// Tests, benchmarks and the autoplay bot drive the game through it.
#include <functional>

#include "platform/core/engine.h"

namespace engine {

class HeadlessDevice {
public:
    static constexpr float kDefaultFrameTime = 1.0f / 60.0f;

    explicit HeadlessDevice(Engine& engine, float frameTime = kDefaultFrameTime)
        : engine_(engine), frameTime_(frameTime) {}

    Engine& engine() { return engine_; }
    float frameTime() const { return frameTime_; }

    void RunFrames(int frames);
    // Frames covering `seconds` of unscaled time.
    void RunSeconds(float seconds);
    // Runs until `done` holds (checked after each frame) or `maxFrames` have run; true when done.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

    // Pointer gestures, each taking effect over the next frames.
    void PressAt(Vec2 screen);
    void ReleaseAt(Vec2 screen);
    // Press at `from`, one frame later release at `to`.
    void Drag(Vec2 from, Vec2 to);
    void Tap(Vec2 screen) { Drag(screen, screen); }
    void PressKey(int keyCode);

private:
    Engine& engine_;
    float frameTime_;
};

}  // namespace engine
