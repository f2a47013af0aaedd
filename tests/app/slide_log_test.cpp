// Undo and restart as a player meets them: slides made by swipes on the screen, taken back with
// the keys, on a real level of the game scene.
#include <gtest/gtest.h>

#include "app/block_swipe.h"
#include "app/board_reading.h"
#include "content/scenes/game_scene.h"
#include "flow/best_slides.h"
#include "flow/game_manager.h"
#include "levels/solver.h"
#include "platform/ui/button.h"
#include "platform/ui/widget_input.h"
#include "puzzle/drive_car_on_complete.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/puzzle_tiles.h"
#include "puzzle/slide_log.h"
#include "support/shipped_levels.h"
#include "widget_taps.h"

namespace {

// Open leaves the scattered board in start and a full solution from it; the tests slide along that
// solution, take slides back and compare boards.
class SlideLogTest : public ::testing::Test {
protected:
    void Open(int level) {
        engine.scenes().Add("GameScene 1", [level](engine::Engine& e) {
            content::BuildGameScene(e, {.levelsDirectory = testing_support::ShippedLevels(), .testingLevel = level});
        });
        engine.scenes().LoadNow(0);
        ASSERT_TRUE(device.RunUntil([] { return PuzzleTiles::Instance && PuzzleController::movingActive; }, 300));
        start = Board();
        const auto reading = app::ReadBoard(*PuzzleTiles::Instance);
        const auto result = levels::solve(reading->rule, reading->state);
        // The tests play the solution to its end or index into it, so a search that stopped early
        // must fail here.
        ASSERT_EQ(result.status, levels::SolveStatus::solved);
        solution = result.moves;
    }
    levels::BoardState Board() const {
        auto reading = app::ReadBoard(*PuzzleTiles::Instance);
        EXPECT_TRUE(reading.has_value()) << "a block stands between cells";
        // After the failure is recorded, a board of one empty cell is returned so that the
        // caller's comparison still has a value to work on.
        return reading ? reading->state : levels::BoardState(1, {levels::BoardState::kEmpty});
    }
    // A key, then the frames until the board takes slides again.
    void Key(int code) {
        device.PressKey(code);
        device.RunUntil([] { return PuzzleController::movingActive; }, 60);
    }
    // Runs a fixed number of frames instead of waiting for movingActive as Key does, because this
    // also presses Pause, after which play stands still.
    void Press(const std::string& name) {
        ASSERT_TRUE(testing_support::TapWhenPressable(device, name)) << name;
        device.RunFrames(10);
    }
    // A scene without a car counts as not driving.
    bool Driving() {
        auto* car = engine.FindObjectOfType<DriveCarOnComplete>();
        return car && car->driving();
    }

    // Must stay above device, which is built on a reference to it.
    engine::Engine engine{3};
    engine::HeadlessDevice device{engine};
    levels::BoardState start{1, {levels::BoardState::kEmpty}};
    std::vector<levels::Move> solution;
};

// Uses both undo keys, Back and Z, and finishes the level afterwards to show that the undone
// slides left no trace.
TEST_F(SlideLogTest, UndoTakesBackEverySlideInTurnAndThenNothing) {
    Open(12);
    ASSERT_GE(solution.size(), 3u);
    // before[i] is the board ahead of slide i, so the undos after three slides must meet
    // before[2], before[1] and then before[0], which is start.
    std::vector<levels::BoardState> before;
    for (std::size_t i = 0; i < 3; ++i) {
        before.push_back(Board());
        ASSERT_TRUE(app::SwipeBlock(device, solution[i]));
    }
    EXPECT_EQ(SlideLog::Instance->slides(), 3);
    Key(static_cast<int>(engine::Key::Back));
    EXPECT_EQ(Board(), before[2]);
    Key('Z');
    EXPECT_EQ(Board(), before[1]);
    EXPECT_EQ(SlideLog::Instance->slides(), 1);
    Key(static_cast<int>(engine::Key::Back));
    EXPECT_EQ(Board(), start);
    // A fourth undo with an empty log must change neither the board nor the count.
    Key(static_cast<int>(engine::Key::Back));
    EXPECT_EQ(Board(), start) << "nothing more to take back";
    EXPECT_EQ(SlideLog::Instance->slides(), 0);
    // The board taken back is still the level: its solution finishes it, and the level keeps
    // the slides on the board, not the ones taken back.
    for (const auto& move : solution) ASSERT_TRUE(app::SwipeBlock(device, move));
    EXPECT_TRUE(Driving());
    // The best count is stored only some time after the solving slide, so wait until it is above
    // 0.
    ASSERT_TRUE(device.RunUntil([] { return BaseGame::BestSlides::Of(12) > 0; }, 900));
    // Three slides were made and taken back first: with a solution of 20 the stored count must be
    // 20, not 23.
    EXPECT_EQ(BaseGame::BestSlides::Of(12), static_cast<int>(solution.size()));
}

TEST_F(SlideLogTest, AnUndoDuringTheSolvingSlideDoesNotTakeTheRoadAway) {
    Open(12);
    // Stops one short of the end so that the solving slide can be made on its own below.
    for (std::size_t i = 0; i + 1 < solution.size(); ++i) ASSERT_TRUE(app::SwipeBlock(device, solution[i]));
    // The undo comes while the last block is still sliding, and again once the car drives.
    ASSERT_TRUE(app::SwipeBlock(device, solution.back()) || Driving());
    device.PressKey(static_cast<int>(engine::Key::Back));
    // The frames between the two presses let the car get under way, so the second undo meets a
    // later moment than the first.
    device.RunFrames(30);
    device.PressKey(static_cast<int>(engine::Key::Back));
    EXPECT_TRUE(Driving());
    // The full count shows that neither press removed a slide from the log.
    EXPECT_EQ(SlideLog::Instance->slides(), static_cast<int>(solution.size()));
}

TEST_F(SlideLogTest, RestartPutsTheBoardBackWhereTheLevelScatteredIt) {
    Open(12);
    // Makes at most four slides and never the solving one: a solution of 4 slides gets 3.
    for (std::size_t i = 0; i < 4 && i + 1 < solution.size(); ++i) ASSERT_TRUE(app::SwipeBlock(device, solution[i]));
    ASSERT_NE(Board(), start);
    // The engine time before the restart; the check below expects it to have moved on, so a
    // restart may not set the clock back.
    const double timer = BaseGame::GameManager::Instance() ? engine.time().time() : 0;
    Key('R');
    EXPECT_EQ(Board(), start);
    EXPECT_EQ(SlideLog::Instance->slides(), 0);
    EXPECT_GT(engine.time().time(), timer);
    // The solution was found from start, so it fits again only if the restart brought back exactly
    // that board.
    for (const auto& move : solution) ASSERT_TRUE(app::SwipeBlock(device, move));
    EXPECT_TRUE(Driving());
}

TEST_F(SlideLogTest, TheTutorialKeepsItsSlides) {
    Open(3);
    ASSERT_TRUE(app::SwipeBlock(device, solution.front()));
    // Compared with the board after the slide, not with start, so an undo or a restart that worked
    // would show.
    const levels::BoardState moved = Board();
    Key(static_cast<int>(engine::Key::Back));
    Key('R');
    EXPECT_EQ(Board(), moved) << "the tutorial's script is not undone";
}

TEST_F(SlideLogTest, ThePausePageKeepsTheSlides) {
    Open(12);
    ASSERT_TRUE(app::SwipeBlock(device, solution.front()));
    const levels::BoardState paused = Board();
    Press("Pause");
    ASSERT_TRUE(BaseGame::GameManager::isPause);
    // Pressed directly rather than through Key, which would wait for a board that takes slides
    // while the pause page is up.
    device.PressKey(static_cast<int>(engine::Key::Back));
    device.PressKey('R');
    Press("Resume");
    // Gives an undo or restart held back by the pause time to show before the board is compared.
    device.RunFrames(60);
    EXPECT_EQ(Board(), paused);
}

}  // namespace
