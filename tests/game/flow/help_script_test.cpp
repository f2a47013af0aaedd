// The tutorial's script as the level gives it: its number of steps is the level's, and its end
// marks the level done and leaves the board to the player.
#include <gtest/gtest.h>

#include "economy/game_enums.h"
#include "flow/help_handler.h"
#include "flow/level_selection_handler.h"
#include "platform/store/prefs_service.h"
#include "puzzle/puzzle_block.h"
#include "puzzle/puzzle_controller.h"
#include "support/board_fixture.h"

namespace {

using BaseGame::HelpHandler;

// Level 4 of four 3 x 3 boards (last cell empty), with a script of one step: block 7 slides right.
class HelpScriptTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        for (int i = 0; i < 4; ++i) AddLevel({.size = 3, .blanks = {8}});
        engine::CurrentPrefs().SetInt(GameEnums::levelsCompleted, 4);
        auto& handler = engine.CreateObject("HelpHandler").AddComponent<HelpHandler>();
        handler.helps.resize(HelpHandler::kTutorialLevels);
        handler.stepBlocks.resize(HelpHandler::kTutorialLevels);
        hint = &engine.CreateObject("Help", levels[3], false);
        engine.CreateObject("Step 0", hint);
        handler.helps[3] = engine::Ref<engine::SceneObject>(hint);
        handler.stepBlocks[3] = {7};
        manager->_helpHandler = engine::Ref<HelpHandler>(&handler);
        Start();
        device.RunSeconds(1.05f);
        ASSERT_TRUE(PuzzleController::movingActive);
        ASSERT_EQ(LevelSelectionHandler::currentLevel, 4);
    }
    int FreeBlocks() const {
        int free = 0;
        for (auto* b : board().object().GetComponentsInChildren<PuzzleBlock>()) free += b->isLocked ? 0 : 1;
        return free;
    }
    engine::SceneObject* hint = nullptr;
};

TEST_F(HelpScriptTest, AOneStepScriptEndsAfterItsStepMarksTheLevelDoneAndFreesTheBoard) {
    ASSERT_TRUE(hint->activeSelf());
    EXPECT_EQ(FreeBlocks(), 1);
    Swipe(7, {100, 0});
    FinishSlide();
    ASSERT_EQ(CellOf(7), 8);
    EXPECT_FALSE(hint->activeSelf()) << "the level's script had one step";
    EXPECT_EQ(engine::CurrentPrefs().GetInt("help3", 0), 1) << "the step's own flag";
    EXPECT_EQ(engine::CurrentPrefs().GetInt("help4", 0), 1) << "level 4 is done";
    EXPECT_EQ(FreeBlocks(), 8);
}

}  // namespace
