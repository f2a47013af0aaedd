#pragma once
// An engine stepped at 60 frames/s, with a block to tween and a way to start tweens from
// inside a frame's Update, where game code starts them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/tween/tweens.h"

namespace engine::tween_test {

inline constexpr float kFrame = 1.0f / 60.0f;

class RunInUpdate final : public CopyableBehaviour<RunInUpdate> {
public:
    std::function<void()> next;
    void Update() override {
        if (auto run = std::exchange(next, nullptr)) run();
    }
};

class TweenTest : public ::testing::Test {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
    // Runs `start` in the Update of the next frame; returns once that frame is over.
    void StepStartingInUpdate(std::function<void()> start) {
        runner.next = std::move(start);
        Step();
    }

    Engine engine;
    SceneObject& block = engine.CreateObject("block");
    RunInUpdate& runner = engine.CreateObject("runner").AddComponent<RunInUpdate>();
};

MATCHER_P2(Vec3Near, expected, tolerance, "") {
    return std::abs(arg.x - expected.x) <= tolerance && std::abs(arg.y - expected.y) <= tolerance &&
           std::abs(arg.z - expected.z) <= tolerance;
}

// Rotations compared as quaternions: angles read back through acos are only good to a few
// hundredths of a degree in floats.
MATCHER_P2(QuatNear, expected, tolerance, "") {
    float sign = arg.x * expected.x + arg.y * expected.y + arg.z * expected.z + arg.w * expected.w < 0 ? -1.0f : 1.0f;
    return std::abs(arg.x * sign - expected.x) <= tolerance && std::abs(arg.y * sign - expected.y) <= tolerance &&
           std::abs(arg.z * sign - expected.z) <= tolerance && std::abs(arg.w * sign - expected.w) <= tolerance;
}

}  // namespace engine::tween_test
