// The rate prompt after the ad service's rate level, from the boot scene on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/links.h"
#include "game_flow_fixture.h"
#include "platform/input/input.h"
#include "platform/sdk/services.h"
#include "platform/store/prefs_service.h"
#include "puzzle/puzzle_controller.h"
#include "services/ad_manager.h"
#include "services/rate_pop_handler.h"
#include "support/recording_url_opener.h"

namespace {

class RateCheckTest : public testing_support::GameFlowTest {
protected:
    RateCheckTest() {
        engine.System<engine::Services>().SetUrlOpener(std::make_unique<testing_support::RecordingUrlOpener>(opened));
    }
    // Plays `level` to its level-complete page with the development key and waits for the check.
    void CompleteLevel(int level) {
        StoreProgress(level);
        BootIntoGame();
        auto* swipes = engine.FindObjectOfType<PuzzleController>();
        ASSERT_NE(swipes, nullptr) << "level " << level << " is open";
        swipes->developmentKeys = true;
        device.PressKey(static_cast<int>(engine::Key::L));
        device.RunSeconds(8);
    }
    bool PromptUp() const {
        auto* prompt = RatePopHandler::instance.get();
        return prompt && prompt->object().activeInHierarchy();
    }
    std::vector<std::string> opened;
};

TEST_F(RateCheckTest, TheRateLevelOpensThePromptOnceAndRatingOpensOneStorePage) {
    // The ad service's rate level.
    CompleteLevel(4);
    ASSERT_EQ(AdManager::Instance()->Ratelvlnum, 4);
    ASSERT_TRUE(PromptUp());
    EXPECT_EQ(RatePopHandler::instance->Desc->text, AdManager::Instance()->Ratetext);
    ClickNamed("Rate star 5");
    device.RunFrames(2);
    ClickNamed("Rate us");
    device.RunFrames(2);
    EXPECT_FALSE(PromptUp());
    EXPECT_EQ(engine::CurrentPrefs().GetString("IsRated"), "true");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::string(content::links::kStoreProductPage) + "?id=" + content::links::kPackageName);
}

TEST_F(RateCheckTest, NoPromptOnceRatedOrOnAnotherLevel) {
    engine::CurrentPrefs().SetString("IsRated", "true");
    CompleteLevel(4);
    EXPECT_FALSE(PromptUp());
    // Only the rate level itself asks, not the levels before or after it.
    engine::CurrentPrefs().SetString("IsRated", "false");
    for (int level : {3, 5, 9}) {
        CompleteLevel(level);
        EXPECT_FALSE(PromptUp()) << level;
    }
}

// The settings page's rate button opens the game's store page, once a tap.
TEST_F(RateCheckTest, TheSettingsPagesRateButtonOpensTheStorePage) {
    BootIntoGame();
    ClickNamed("Pause");
    device.RunSeconds(1);
    ClickNamed("Settings");
    device.RunSeconds(1);
    ClickNamed("Rate");
    device.RunFrames(2);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::string(content::links::kStoreProductPage) + "?id=" + content::links::kPackageName);
}

}  // namespace
