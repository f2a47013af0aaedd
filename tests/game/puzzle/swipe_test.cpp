#include <gtest/gtest.h>

#include <vector>

#include "flow/game_manager.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/tween/ease.h"
#include "puzzle/puzzle_controller.h"
#include "support/board_fixture.h"

namespace {

using testing_support::BoardFixture;

TEST(SwipeDirectionTest, DominantAxisPicksTheWorldDirection) {
    struct Case {
        engine::Vec3 drag, expected;
    };
    const Case cases[] = {
        {{100, 40, 0}, {1, 0, 0}},   {{-30, -90, 0}, {0, 0, -1}}, {{50, 50, 0}, {1, 0, 0}},
        {{-50, 50, 0}, {-1, 0, 0}},  {{0, 12, 0}, {0, 0, 1}},     {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(PuzzleController::DirectionOfDrag(c.drag), c.expected) << c.drag.x << "," << c.drag.y;
}

// 3 x 3 with the last cell empty: block 7 (cell 7) may slide right, block 5 (cell 5) back.
class SwipeTest : public BoardFixture {
protected:
    void SetUp() override {
        AddLevel({.size = 3, .blanks = {8}});
        Start();
        device.RunSeconds(1.05f);
        ASSERT_TRUE(PuzzleController::movingActive);
    }
};

TEST_F(SwipeTest, SwipesOnlyOpenOneSecondAfterTheLevelStart) {
    // Checked in SetUp; here the gate is shown closed again on a fresh level start.
    manager->InitLevel();
    EXPECT_TRUE(PuzzleController::movingActive);  // the level start keeps what it had
    PuzzleController::movingActive = false;
    manager->InitLevel();
    device.RunSeconds(0.9f);
    Swipe(7, {100, 0});
    EXPECT_EQ(CellOf(7), 7);
    device.RunSeconds(0.2f);
    EXPECT_TRUE(PuzzleController::movingActive);
    EXPECT_TRUE(BaseGame::GameManager::gameActive);
}

TEST_F(SwipeTest, DragIntoTheFreeCellSlidesOneCellInTwoTenthsOfASecond) {
    Swipe(7, {100, 40});
    EXPECT_FALSE(PuzzleController::movingActive);
    device.RunFrames(10);
    EXPECT_EQ(CellOf(7), -1);  // still on its way
    FinishSlide();
    EXPECT_EQ(CellOf(7), 8);
}

// The slide takes 0.2 s and eases out (quadratically): each frame of it stands where that
// curve puts it, and swipes open again once it has arrived, not before.
TEST_F(SwipeTest, ASlideTakesATwoTenthsSecondOutQuadEase) {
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

TEST_F(SwipeTest, BackDragMovesTheUpperBlockDown) {
    Swipe(5, {-30, -90});
    FinishSlide();
    EXPECT_EQ(CellOf(5), 8);
}

TEST_F(SwipeTest, NothingMovesForBlockedWaysOrTheBoardEdge) {
    // Block 4 has blocks on all sides but the empty cell is not next to it.
    Swipe(4, {100, 0});
    device.RunFrames(15);
    EXPECT_EQ(CellOf(4), 4);
    // Block 6 at the left edge facing out.
    Swipe(6, {-100, 0});
    device.RunFrames(15);
    EXPECT_EQ(CellOf(6), 6);
    EXPECT_TRUE(PuzzleController::movingActive);
}

// The reference screen is 1080 pixels wide: drags under about 30 pixels are taps.
TEST_F(SwipeTest, ATapSlidesABlockToItsOneFreeCellAndShakesABlockWithNone) {
    Swipe(7, {0, 0});
    FinishSlide();
    EXPECT_EQ(CellOf(7), 8);
    Swipe(4, {12, 9});
    FinishSlide();
    EXPECT_EQ(CellOf(4), 7) << "a short drag the wrong way is a tap too";

    const engine::Quat still = block(0).rotation();
    Swipe(0, {0, 0});
    device.RunFrames(4);
    EXPECT_NE(block(0).rotation(), still) << "it shakes";
    EXPECT_EQ(CellOf(0), 0);
    device.RunSeconds(0.5f);
    EXPECT_EQ(block(0).rotation(), still);
    EXPECT_TRUE(PuzzleController::movingActive);
}

TEST_F(SwipeTest, ADragPastTheDeadZoneIsASwipeNotATap) {
    // Left of block 5 stands block 4: as a tap this would slide it back into the free cell.
    Swipe(5, {-40, 0});
    device.RunFrames(15);
    EXPECT_EQ(CellOf(5), 5);
}

class TwoWaysTest : public BoardFixture {
protected:
    void SetUp() override {
        AddLevel({.size = 3, .blanks = {5, 7}});
        Start();
        device.RunSeconds(1.05f);
    }
};

TEST_F(TwoWaysTest, ATapOnABlockWithTwoFreeCellsPicksNeither) {
    Swipe(8, {0, 0});
    device.RunFrames(15);
    EXPECT_EQ(CellOf(8), 8);
}

TEST_F(SwipeTest, LockedBlocksAndPausedGamesIgnoreSwipes) {
    board().LockAllBut({0});
    Swipe(7, {100, 0});
    device.RunFrames(15);
    EXPECT_EQ(CellOf(7), 7);
    board().LockAllBut({7});
    BaseGame::GameManager::isPause = true;
    Swipe(7, {100, 0});
    device.RunFrames(15);
    EXPECT_EQ(CellOf(7), 7);
    BaseGame::GameManager::isPause = false;
    Swipe(7, {100, 0});
    FinishSlide();
    EXPECT_EQ(CellOf(7), 8);
}

TEST_F(SwipeTest, PressesDuringASlideAreIgnored) {
    Swipe(7, {100, 0});
    // Block 4 could move back into the cell block 7 just left, but the slide is still running.
    Swipe(4, {0, -100});
    FinishSlide();
    device.RunFrames(15);
    EXPECT_EQ(CellOf(7), 8);
    EXPECT_EQ(CellOf(4), 4);
}

TEST_F(SwipeTest, EachFinishedSlideIsCheckedExactlyOnce) {
    engine.log().StartCapture();
    auto misfitLines = [&] {
        int n = 0;
        for (const auto& l : engine.log().captured()) n += l.text == "is misFit True";
        return n;
    };
    Swipe(7, {100, 0});
    device.RunFrames(6);
    EXPECT_EQ(misfitLines(), 0);  // not while the block is on its way
    FinishSlide();
    device.RunFrames(5);
    EXPECT_EQ(misfitLines(), 1);  // block 7 off its cell
    Swipe(4, {0, -100});
    FinishSlide();
    device.RunFrames(5);
    EXPECT_EQ(misfitLines(), 3);  // blocks 7 and 4 off their cells, one check
}

TEST_F(SwipeTest, PressOnScenerySelectsNothing) {
    engine::Vec2 offBoard = ScreenPointOfBlock(0) + engine::Vec2{-400, 300};
    device.Drag(offBoard, offBoard + engine::Vec2{100, 0});
    device.RunFrames(15);
    for (int c = 0; c < 8; ++c) EXPECT_EQ(CellOf(c), c);
}

// A press on nothing at all drops the block the last press picked: the drag after it slides nothing.
TEST_F(SwipeTest, APressThatHitsNoColliderPicksNothing) {
    Swipe(7, {-100, 0});  // picks block 7, which may slide right, and moves it nothing (left is taken)
    device.RunFrames(2);
    const engine::Vec2 nowhere{5, static_cast<float>(engine.screen().height) - 5};
    auto* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    ASSERT_FALSE(engine.System<engine::PhysicsWorld>().Raycast(camera->ScreenPointToRay(nowhere), 1000).has_value())
        << "the case this test is about";
    device.Drag(nowhere, nowhere + engine::Vec2{100, 0});
    device.RunFrames(15);
    EXPECT_EQ(CellOf(7), 7);
}

}  // namespace
