// Loops: restart passes jump back to the start, yoyo passes alternate direction.
#include <vector>

#include "tween_fixture.h"

namespace engine {
namespace {

using tween_test::TweenTest;

// Reads tweens frame by frame: index i of the values from Play is the state after frame i + 1, so
// a 12-frame pass ends at index 11.
class LoopTest : public TweenTest {
protected:
    // Linear 0 -> 1 over 0.2 s (12 frames) a pass; returns the value after every frame.
    std::vector<float> Play(int loops, LoopType type, int frames) {
        // The tween writes to a local of this call, so frames has to cover all passes; a tween
        // still running after the return would write to a dead variable.
        std::vector<float> values;
        float value = 0;
        ValueTo(block, 0, 1, 0.2f, [&](float v) { value = v; })
            .SetEase(Ease::Linear)
            .SetLoops(loops, type)
            .OnComplete([&] { ++completed; });
        for (int i = 0; i < frames; ++i) {
            Step();
            values.push_back(value);
        }
        return values;
    }
    int completed = 0;
};

TEST_F(LoopTest, YoyoOfTwoPassesGoesThereAndBackAndCompletesAtTheStart) {
    auto v = Play(2, LoopType::Yoyo, 30);
    EXPECT_NEAR(v[5], 0.5f, 1e-5f);
    EXPECT_EQ(v[11], 1.0f);
    EXPECT_NEAR(v[17], 0.5f, 1e-5f);
    // Frame 19 is already on the way back, so the value must fall below the 0.5 of the frame
    // before.
    EXPECT_LT(v[18], v[17]);
    EXPECT_EQ(v[23], 0.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(v[29], 0.0f);
}

TEST_F(LoopTest, RestartPassesJumpBackToTheStart) {
    auto v = Play(3, LoopType::Restart, 40);
    EXPECT_EQ(v[11], 1.0f) << "each pass shows its end";
    // Frame 13 is one step into the second pass; the start value 0 is never shown between passes.
    EXPECT_NEAR(v[12], 1.0f / 12, 1e-5f);
    EXPECT_NEAR(v[29], 0.5f, 1e-5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(v[35], 1.0f);
    EXPECT_EQ(v[39], 1.0f);
}

TEST_F(LoopTest, CompletionComesOnlyAfterTheLastPass) {
    struct Case {
        int loops;
        LoopType type;
        int lastFrame;
        float endValue;
    };
    // An odd number of yoyo passes ends at 1 and an even number at 0; restart passes end at 1.
    // Each pass adds 12 frames, so 4 passes end on frame 48.
    const Case cases[] = {
        {1, LoopType::Yoyo, 12, 1},    {3, LoopType::Yoyo, 36, 1},
        {4, LoopType::Yoyo, 48, 0},    {0, LoopType::Restart, 12, 1},  // zero passes counts as one
        {5, LoopType::Restart, 60, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.loops << " loops");
        completed = 0;
        // The five extra frames would expose a second completion or a value that moves on after
        // the end.
        auto v = Play(c.loops, c.type, c.lastFrame + 5);
        EXPECT_EQ(completed, 1);
        // lastFrame counts from 1, the vector from 0.
        EXPECT_EQ(v[static_cast<std::size_t>(c.lastFrame - 1)], c.endValue);
        EXPECT_EQ(ActiveTweenCount(), 0);
    }
}

TEST_F(LoopTest, CompletesOnTheRightFrameNotBefore) {
    std::vector<int> completedAfter;
    float value = 0;
    ValueTo(block, 0, 1, 0.2f, [&](float v) { value = v; }).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
        completedAfter.push_back(static_cast<int>(engine.time().frameCount()));
    });
    Step(30);
    // Two passes of 12 frames. Summed float time that fell a hair short would give 25, and a
    // repeated completion would add a second entry.
    EXPECT_EQ(completedAfter, std::vector<int>{24});
}

TEST_F(LoopTest, EndlessYoyoPulseKeepsGoingBetweenItsEnds) {
    // A button pulse: out-quad to 1.2 and back, forever.
    ScaleTo(block, {1.2f, 1.2f, 1.2f}, 1).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    // Both seeds lie outside the range from 1 to 1.2, so the first frame replaces them.
    float lowest = 2, highest = 0;
    for (int frame = 1; frame <= 6000; ++frame) {
        Step();
        float s = block.localScale().x;
        lowest = std::min(lowest, s);
        highest = std::max(highest, s);
        // Frame 3060 ends pass 51, an odd one, so it is at the top like frame 60; frames 120 and
        // 6000 end even passes at the bottom. The late frames would show any timing drift built up
        // over the passes.
        if (frame == 60 || frame == 3060) {
            EXPECT_NEAR(s, 1.2f, 1e-4f) << frame;
        }
        if (frame == 120 || frame == 6000) {
            EXPECT_NEAR(s, 1.0f, 1e-4f) << frame;
        }
    }
    EXPECT_GE(lowest, 1.0f - 1e-5f);
    EXPECT_LE(highest, 1.2f + 1e-5f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(ActiveTweenCount(), 1);
}

TEST_F(LoopTest, DelayComesOnceBeforeTheFirstPass) {
    auto v = [&] {
        std::vector<float> values;
        float value = 0;
        ValueTo(block, 0, 1, 0.2f, [&](float x) { value = x; })
            .SetEase(Ease::Linear)
            .SetDelay(0.1f)
            .SetLoops(2, LoopType::Restart);
        for (int i = 0; i < 30; ++i) {
            Step();
            values.push_back(value);
        }
        return values;
    }();
    // The delay takes frames 1 to 6, the passes frames 7 to 18 and 19 to 30. A delay repeated
    // before each pass would hold index 18 still.
    EXPECT_EQ(v[4], 0.0f);
    EXPECT_EQ(v[17], 1.0f);
    EXPECT_NEAR(v[18], 1.0f / 12, 1e-5f) << "second pass follows at once";
    EXPECT_EQ(v[29], 1.0f);
}

}  // namespace
}  // namespace engine
