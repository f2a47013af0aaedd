#include <gtest/gtest.h>

#include <vector>

#include "platform/tween/ease.h"
#include "puzzle/puzzle_controller.h"
#include "support/board_fixture.h"

namespace {

using testing_support::BoardFixture;

// 3 x 3 with the last cell empty: block 7 slides right into cell 8.
class SlideMotionTest : public BoardFixture {
protected:
    void SetUp() override {
        AddLevel({.size = 3, .blanks = {8}});
        Start();
        device.RunSeconds(1.05f);
        ASSERT_TRUE(PuzzleController::movingActive);
    }
};

// The slide takes 0.2 s and eases out (quadratically): each frame of it stands where that
// curve puts it, and swipes open again once it has arrived, not before.
TEST_F(SlideMotionTest, ASlideTakesATwoTenthsSecondOutQuadEase) {
    const float from = block(7).position().x;
    const float to = from + board().tileSpace;
    Swipe(7, {100, 0});
    // The press and the release take a frame each; the slide starts on the release's frame, so
    // the tweens have stepped it twice by the end of the second.
    device.RunFrames(2);
    const double start = engine.time().time() - 2 * device.frameTime();
    std::vector<float> progress;
    while (!PuzzleController::movingActive && progress.size() < 60) {
        const float elapsed = static_cast<float>(engine.time().time() - start);
        const float t = elapsed / 0.2f;
        const float expected = t >= 1 ? 1.0f : engine::EaseValue(engine::Ease::OutQuad, t);
        EXPECT_NEAR((block(7).position().x - from) / (to - from), expected, 0.02f) << "at " << elapsed << " s";
        progress.push_back(t);
        device.RunFrames(1);
    }
    EXPECT_FLOAT_EQ(block(7).position().x, to);
    const float last = progress.empty() ? 0.0f : progress.back();
    EXPECT_GE(last, 0.9f) << "swipes opened again before the slide ended";
    EXPECT_LE(last, 1.2f) << "the slide took longer than 0.2 s";
}

}  // namespace
