/*
 * Checks which level a start activates and when play opens. Each test sets saved progress, a
 * testing level or static counters, then calls Start() and sometimes InitLevel() again, and reads
 * the result from the active level objects and the static flags. Saved progress decides the level
 * unless testingLevel is set, and it is capped at the number of levels.
 */
#include <gtest/gtest.h>

#include "economy/game_enums.h"
#include "flow/game_manager.h"
#include "flow/level_selection_handler.h"
#include "platform/store/prefs_service.h"
#include "puzzle/puzzle_controller.h"
#include "support/board_fixture.h"

namespace {

using BaseGame::GameManager;
using testing_support::BoardFixture;

class LevelStartTest : public BoardFixture {
protected:
    void SetUp() override {
        // Eight levels are added but nothing is started, so a test can still set saved progress
        // before it calls Start().
        for (int i = 0; i < 8; ++i) AddLevel({.size = 3, .blanks = {8}});
    }
    // Returns the active level counted from 1, or 0 if none is active. The check runs before
    // active is overwritten, so a second active level fails the test instead of hiding the first.
    int ActiveLevel() const {
        int active = 0;
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (levels[i]->activeSelf()) {
                EXPECT_EQ(active, 0) << "more than one level active";
                active = static_cast<int>(i) + 1;
            }
        return active;
    }
    engine::Prefs& prefs() { return engine::CurrentPrefs(); }
};

TEST_F(LevelStartTest, FirstRunPlaysLevelOne) {
    Start();
    EXPECT_EQ(LevelSelectionHandler::currentLevel, 1);
    EXPECT_EQ(ActiveLevel(), 1);
    EXPECT_EQ(PuzzleTiles::Instance.get(), levels[0]->FindChild("Board")->GetComponent<PuzzleTiles>());
    EXPECT_EQ(GameManager::Instance()->getCLevel(), levels[0]->GetComponent<LevelInfo>());
}

TEST_F(LevelStartTest, SavedProgressPicksTheLevelAndTestingLevelOverridesIt) {
    prefs().SetInt(GameEnums::levelsCompleted, 7);
    Start();
    EXPECT_EQ(ActiveLevel(), 7);
    // The testing level wins over the saved 7 without replacing it: the save still reads 7
    // afterwards. ActiveLevel() also proves that level 7 was switched off.
    manager->testingLevel = 3;
    manager->InitLevel();
    EXPECT_EQ(ActiveLevel(), 3);
    EXPECT_EQ(LevelSelectionHandler::currentLevel, 3);
    EXPECT_EQ(prefs().GetInt(GameEnums::levelsCompleted), 7);
}

TEST_F(LevelStartTest, ALevelPickedElsewhereGivesWayToSavedProgress) {
    LevelSelectionHandler::currentLevel = 5;
    prefs().SetInt(GameEnums::levelsCompleted, 2);
    Start();
    EXPECT_EQ(ActiveLevel(), 2);
}

TEST_F(LevelStartTest, ProgressBeyondTheLevelsPlaysTheLastOneAndKeepsTheSave) {
    // With eight levels, a saved 50 plays level 8 and sets currentLevel to 8, while the stored 50
    // stays.
    prefs().SetInt(GameEnums::levelsCompleted, 50);
    Start();
    EXPECT_EQ(ActiveLevel(), 8);
    EXPECT_EQ(LevelSelectionHandler::currentLevel, 8);
    EXPECT_EQ(prefs().GetInt(GameEnums::levelsCompleted), 50);
}

TEST_F(LevelStartTest, PlayOpensOneSecondLaterAndASecondStartRestartsTheDelay) {
    Start();
    EXPECT_FALSE(GameManager::gameActive);
    EXPECT_FALSE(PuzzleController::movingActive);
    // The two waits add up to 1.05 seconds and put the one-second opening between them.
    device.RunSeconds(0.95f);
    EXPECT_FALSE(PuzzleController::movingActive);
    device.RunSeconds(0.1f);
    EXPECT_TRUE(GameManager::gameActive);
    EXPECT_TRUE(PuzzleController::movingActive);

    // Both flags are cleared by hand so that the next opening must set them again, and isPause is
    // raised so that InitLevel() has something to clear.
    GameManager::gameActive = false;
    PuzzleController::movingActive = false;
    GameManager::isPause = true;
    prefs().SetInt(GameEnums::levelsCompleted, 2);
    manager->InitLevel();
    EXPECT_FALSE(GameManager::isPause);
    EXPECT_EQ(ActiveLevel(), 2);
    // The first delay has long run out, so closed input here shows that InitLevel() began a full
    // new second.
    device.RunSeconds(0.95f);
    EXPECT_FALSE(PuzzleController::movingActive);
    device.RunSeconds(0.1f);
    EXPECT_TRUE(PuzzleController::movingActive);
}

TEST_F(LevelStartTest, CountersKeepTheirValuesAcrossLevelStarts) {
    // Different non-zero values, so that a reset or a mix-up of the two would show after both
    // starts.
    GameManager::totalCompletes = 2;
    GameManager::completesCount = 4;
    Start();
    manager->InitLevel();
    EXPECT_EQ(GameManager::totalCompletes, 2);
    EXPECT_EQ(GameManager::completesCount, 4);
}

}  // namespace
