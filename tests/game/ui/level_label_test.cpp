/*
 * Checks the text the game controller writes to the page controller's level labels when a level
 * starts. SetUp puts the levels and a handler in place, and Start then runs the frame that reads
 * the saved progress. Anything that start depends on, such as a preference or an optional label,
 * therefore has to be set before Start.
 */
#include <gtest/gtest.h>

#include "economy/game_enums.h"
#include "platform/anim/animator.h"
#include "platform/store/prefs_service.h"
#include "support/board_fixture.h"
#include "ui/ui_handler_base.h"

namespace {

using testing_support::BoardFixture;

// The level start with a page controller holding the two level labels and a fade curtain.
class LevelLabelTest : public BoardFixture {
protected:
    void SetUp() override {
        // Eight levels keep the saved progress of 7 used below within the list; cell 8 is the last
        // of the 3 by 3 board.
        for (int i = 0; i < 8; ++i) AddLevel({.size = 3, .blanks = {8}});
        auto& ui = engine.CreateObject("UIHandler").AddComponent<BaseGame::UIHandlerBase>();
        ui.levelTxt = engine::Ref<engine::Text>(&engine.CreateObject("Level").AddComponent<engine::Text>());
        // Created inactive, so finding it active later proves that the level start raised it.
        auto& curtain = engine.CreateObject("Curtain", nullptr, false);
        ui.fadeAnimator = engine::Ref<engine::Animator>(&curtain.AddComponent<engine::Animator>());
        manager->_uiHandler = engine::Ref<BaseGame::UIHandlerBase>(&ui);
        handler = &ui;
    }
    BaseGame::UIHandlerBase* handler = nullptr;
};

TEST_F(LevelLabelTest, FirstRunLabelsLevelOneAndFadesTheGameIn) {
    // SetUp leaves this label unset, which is the case the other test relies on.
    handler->lcLevelNumTxt = engine::Ref<engine::Text>(&engine.CreateObject("LcLevel").AddComponent<engine::Text>());
    Start();
    EXPECT_EQ(handler->levelTxt->text, "LEVEL 1");
    EXPECT_EQ(handler->lcLevelNumTxt->text, "LEVEL 1");
    EXPECT_TRUE(handler->fadeAnimator->object().activeSelf());
    EXPECT_TRUE(handler->IsInvoking("HideScreenOpen"));
}

TEST_F(LevelLabelTest, SavedProgressNamesTheLevelAndAMissingCompleteLabelIsSkipped) {
    engine::CurrentPrefs().SetInt(GameEnums::levelsCompleted, 7);
    Start();
    EXPECT_EQ(handler->levelTxt->text, "LEVEL 7");
    engine::CurrentPrefs().SetInt(GameEnums::levelsCompleted, 2);
    // InitLevel reads the preference again, so the label follows new progress without a second
    // start.
    manager->InitLevel();
    EXPECT_EQ(handler->levelTxt->text, "LEVEL 2");
}

}  // namespace
