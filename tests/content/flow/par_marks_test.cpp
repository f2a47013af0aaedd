// The level-select page marks the levels finished in par, as a player sees it after playing.
#include <gtest/gtest.h>

#include "flow/best_slides.h"
#include "game_flow_fixture.h"
#include "platform/store/prefs_service.h"

namespace {

class ParMarksTest : public testing_support::GameFlowTest {};

TEST_F(ParMarksTest, OnlyLevelsFinishedInAtMostTheirParWearTheStar) {
    StoreProgress(8);
    // Every level's par is at least one slide; none takes 999.
    engine::CurrentPrefs().SetInt(BaseGame::BestSlides::KeyOf(3), 1);
    engine::CurrentPrefs().SetInt(BaseGame::BestSlides::KeyOf(4), 999);
    Boot();
    device.RunSeconds(1.5f);
    ClickNamed("Levels");
    device.RunSeconds(2);
    EXPECT_FALSE(Shown("Level 1").FindChild("In par")->activeSelf()) << "never finished";
    EXPECT_TRUE(Shown("Level 3").FindChild("In par")->activeSelf());
    EXPECT_FALSE(Shown("Level 4").FindChild("In par")->activeSelf()) << "finished, not in par";
}

}  // namespace
