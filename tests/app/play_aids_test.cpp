// The in-game page's undo and hint buttons, the pause page's Restart and the level-complete
// page's slides and par, pressed and read as a player would on the real game scene.
#include <gtest/gtest.h>

#include "app/block_swipe.h"
#include "app/board_reading.h"
#include "app/hint_planner.h"
#include "content/scenes/game_scene.h"
#include "flow/best_slides.h"
#include "flow/game_manager.h"
#include "levels/solver.h"
#include "platform/device/headless/headless_device.h"
#include "platform/ui/text.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/puzzle_tiles.h"
#include "puzzle/slide_hint.h"
#include "support/shipped_levels.h"
#include "widget_taps.h"

namespace {

// Each test opens one shipped level, then plays the solver's own moves through the headless
// device, so the expected counts come from solution rather than from fixed numbers.
class PlayAidsTest : public ::testing::Test {
protected:
    // Returns void because the ASSERT macros need it, so the results go into start and solution
    // instead of being returned.
    void Open(int level) {
        engine.scenes().Add("GameScene 1", [level](engine::Engine& e) {
            content::BuildGameScene(e, {.levelsDirectory = testing_support::ShippedLevels(),
                                        .testingLevel = level,
                                        .hintPlanner = app::HintPlanner()});
        });
        engine.scenes().LoadNow(0);
        // Board and ReadBoard below dereference the tiles instance, so nothing is read until it
        // exists and the board takes slides.
        ASSERT_TRUE(device.RunUntil([] { return PuzzleTiles::Instance && PuzzleController::movingActive; }, 300));
        start = Board();
        auto reading = app::ReadBoard(*PuzzleTiles::Instance);
        // The solver's shortest way from the scattered board; its length is the par the tests
        // expect on the level-complete page.
        solution = levels::solve(reading->rule, reading->state).moves;
        ASSERT_FALSE(solution.empty());
    }
    // Needs every block to stand on a cell, since ReadBoard gives no reading while one is between
    // cells.
    levels::BoardState Board() const { return app::ReadBoard(*PuzzleTiles::Instance)->state; }
    // The result of the wait is not checked: after a tap on Pause the condition stays unmet for as
    // long as the game is paused.
    void Tap(const std::string& name) {
        ASSERT_TRUE(testing_support::TapWhenPressable(device, name)) << name;
        device.RunUntil([] { return PuzzleController::movingActive && !BaseGame::GameManager::isPause; }, 120);
    }
    // A missing object and an object without a text both give an empty string, so a comparison
    // fails with a message instead of dereferencing null.
    std::string TextOf(const std::string& name) const {
        auto* object = engine.Find(name);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "";
    }
    bool Shown(const std::string& name) const { return engine.Find(name) != nullptr; }

    // Declared before device, which holds on to it by reference and so must be built after it and
    // destroyed before it.
    engine::Engine engine{6};
    engine::HeadlessDevice device{engine};
    // A board of one empty cell stands in until Open reads the real one.
    levels::BoardState start{1, {levels::BoardState::kEmpty}};
    std::vector<levels::Move> solution;
};

// The count goes 0, 2 and back to 0: the first undo leaves the board after solution[0], the second
// leaves start.
TEST_F(PlayAidsTest, TheUndoButtonTakesBackASlideAndTheCountFollows) {
    Open(12);
    EXPECT_EQ(TextOf("Slide count"), "SLIDES 0");
    // The short limit of 5 keeps this expected failure quick.
    EXPECT_FALSE(testing_support::TapWhenPressable(device, "Undo", 5)) << "nothing to take back yet";
    ASSERT_TRUE(app::SwipeBlock(device, solution[0]));
    ASSERT_TRUE(app::SwipeBlock(device, solution[1]));
    // One frame passes before the label is read, so that it can catch up with the slides.
    device.RunFrames(1);
    EXPECT_EQ(TextOf("Slide count"), "SLIDES 2");
    Tap("Undo");
    Tap("Undo");
    device.RunFrames(1);
    EXPECT_EQ(Board(), start);
    EXPECT_EQ(TextOf("Slide count"), "SLIDES 0");
}

TEST_F(PlayAidsTest, TheBulbShowsTheHintOnceAtATime) {
    Open(12);
    Tap("Hint");
    device.RunFrames(2);
    ASSERT_TRUE(SlideHint::Instance->showing());
    EXPECT_FALSE(testing_support::TapWhenPressable(device, "Hint", 5)) << "the arrow is up already";
}

// The count is checked as present too, so the two missing buttons cannot be explained by a page
// that never came up.
TEST_F(PlayAidsTest, TutorialLevelsShowNoUndoNorHint) {
    Open(2);
    device.RunFrames(2);
    EXPECT_FALSE(Shown("Undo"));
    EXPECT_FALSE(Shown("Hint"));
    EXPECT_TRUE(Shown("Slide count"));
}

TEST_F(PlayAidsTest, RestartOnThePausePageScattersTheBoardAgainAndPlayGoesOn) {
    Open(12);
    // The bound i + 1 < size leaves the solving slide unmade, as a finished level could not be
    // restarted from play: a solution of 3 slides gets 2 of them here.
    for (std::size_t i = 0; i < 3 && i + 1 < solution.size(); ++i) ASSERT_TRUE(app::SwipeBlock(device, solution[i]));
    // Without a board that differs from start, the comparison after Restart would prove nothing.
    ASSERT_NE(Board(), start);
    Tap("Pause");
    ASSERT_TRUE(BaseGame::GameManager::isPause);
    Tap("Restart");
    device.RunUntil([] { return PuzzleController::movingActive && !BaseGame::GameManager::isPause; }, 300);
    device.RunSeconds(0.5f);
    EXPECT_FALSE(BaseGame::GameManager::isPause);
    EXPECT_EQ(Board(), start);
}

TEST_F(PlayAidsTest, TheLevelCompletePageShowsTheSlidesBesideTheParAndMarksAFinishInPar) {
    Open(12);
    for (const auto& move : solution) ASSERT_TRUE(app::SwipeBlock(device, move));
    // The page comes only some time after the last slide, hence the long limit.
    ASSERT_TRUE(device.RunUntil([this] { return Shown("Par"); }, 900));
    const std::string par = "PAR " + std::to_string(solution.size());
    // With a solution of 20 slides the label reads "PAR 20  IN PAR!", with two spaces before the
    // mark.
    EXPECT_EQ(TextOf("Par"), par + "  IN PAR!");
    EXPECT_EQ(TextOf("Slide total"), std::to_string(solution.size()));
    EXPECT_EQ(BaseGame::BestSlides::Of(12), static_cast<int>(solution.size()));
}

TEST_F(PlayAidsTest, SlidesPastTheParAreNotInPar) {
    Open(12);
    // A slide and its way back, then the shortest way: two slides more than the par.
    levels::Move back{solution[0].block, levels::opposite(solution[0].direction)};
    ASSERT_TRUE(app::SwipeBlock(device, solution[0]));
    ASSERT_TRUE(app::SwipeBlock(device, back));
    for (const auto& move : solution) ASSERT_TRUE(app::SwipeBlock(device, move));
    ASSERT_TRUE(device.RunUntil([this] { return Shown("Par"); }, 900));
    // The whole text is compared, so this also proves that the in-par mark is absent; with a par
    // of 20 the total below is 22.
    EXPECT_EQ(TextOf("Par"), "PAR " + std::to_string(solution.size()));
    EXPECT_EQ(TextOf("Slide total"), std::to_string(solution.size() + 2));
}

}  // namespace
