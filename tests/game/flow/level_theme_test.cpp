/*
 * Starts three levels in turn, each with its own theme, and checks which scenery is visible. Saved
 * progress picks the level, the level's LevelInfo names the theme, and the manager shows the
 * matching entry of its themes list. The objects in bLevelsList must be hidden after each start.
 */
#include <gtest/gtest.h>

#include "economy/game_enums.h"
#include "flow/game_manager.h"
#include "flow/level_info.h"
#include "platform/store/prefs_service.h"
#include "support/board_fixture.h"

namespace {

using testing_support::BoardFixture;

// Three levels, one per theme, and two objects of the other level list, all shown at first.
class LevelThemeTest : public BoardFixture {
protected:
    void SetUp() override {
        // Levels 1 to 3 get green, desert and snow in this order, which the rows of the expected
        // table rely on.
        for (auto theme : {LevelInfo::theme::green, LevelInfo::theme::desert, LevelInfo::theme::snow})
            AddLevel({.size = 3, .blanks = {8}}).GetComponent<LevelInfo>()->levelTheme = theme;
        for (const char* name : {"Boss level 1", "Boss level 2"})
            manager->bLevelsList.emplace_back(&engine.CreateObject(name));
    }
    std::vector<bool> ThemesShown() const {
        std::vector<bool> shown;
        for (const auto& theme : manager->themes) shown.push_back(theme->activeSelf());
        return shown;
    }
};

TEST_F(LevelThemeTest, OnlyTheLevelsThemeIsShownAndTheOtherLevelListIsHidden) {
    const std::vector<std::vector<bool>> expected = {{true, false, false}, {false, true, false}, {false, false, true}};
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        engine::CurrentPrefs().SetInt(GameEnums::levelsCompleted, level);
        // All themes are shown again before each start, so the hidden ones must have been hidden
        // by this start and not by the previous one.
        for (const auto& theme : manager->themes) theme->SetActive(true);
        // The fixture is started once; later levels go through InitLevel(), which also has to
        // replace the theme of the level before.
        if (level == 1)
            Start();
        else
            manager->InitLevel();
        device.RunFrames(1);
        EXPECT_EQ(ThemesShown(), expected[static_cast<std::size_t>(level - 1)]);
        for (const auto& other : manager->bLevelsList) EXPECT_FALSE(other->activeSelf()) << other->name();
    }
}

}  // namespace
