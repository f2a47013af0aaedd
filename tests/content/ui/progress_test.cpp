#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/art/sprites.h"
#include "economy/game_enums.h"
#include "economy/prefs_codec.h"
#include "economy/upgrade_handler.h"
#include "flow/game_manager.h"
#include "platform/store/prefs_service.h"
#include "platform/ui/image.h"
#include "scenes/played_scene.h"

namespace {

using BaseGame::GameManager;
using BaseGame::UIHandlerBase;
namespace sp = content::art::sprite;

class ProgressTest : public testing_support::PlayedSceneTest {
protected:
    // A dot is lit when its Green child is active; the dot itself is not tested.
    int LitDots() const {
        int lit = 0;
        for (auto& dot : handler().bossProgressDots) lit += dot->FindChild("Green")->activeSelf() ? 1 : 0;
        return lit;
    }
    bool Highlighted() const { return handler().bossEffectImg->object().activeSelf(); }
    std::string Percent() const { return handler().fishProgressTxt->text; }
    int VehiclesMade() const { return engine::CurrentPrefs().GetInt(GameEnums::fishesAvailable, 0); }
    // The page is requested 0.3 s after the key; its progress routines start 0.5 s later.
    static constexpr double kProgressStarts = 0.3 + 0.5;
    // A completion that earns no key, so its page comes at once.
    double CompleteWithoutKey(int level) {
        // Clearing the count makes this the first completion of three, and only the third earns a
        // key.
        GameManager::totalCompletes = 0;
        return CompleteWithKey(level);
    }
};

TEST_F(ProgressTest, TheBossRowShowsTheBlockOfFiveAndHighlightsTheLevelBeforeTheBoss) {
    struct Case {
        int level, dots;
        bool highlight;
        const char* end;
        const char* start;
    };
    // A block starts at the level after a multiple of five, and the dots count the place in it:
    // level 9 lies in the block from 6 and lights 4, level 6 lights 1. The highlight belongs to
    // the fourth place, and the block from 21 ends in a gift instead of a crown.
    for (Case c : {Case{4, 4, true, sp::kCrown, "1"}, Case{5, 5, false, sp::kCrown, "1"}, Case{6, 1, false, sp::kCrown, "6"},
                   Case{9, 4, true, sp::kCrown, "6"}, Case{14, 4, true, sp::kCrown, "11"}, Case{24, 4, true, sp::kGift, "21"}}) {
        // From 3 an ordinary level makes 4, while a multiple of five clears the count to 0.
        GameManager::completesForChest = 3;
        double t0 = CompleteWithoutKey(c.level);
        RunUntil(t0, kProgressStarts + 0.05);
        EXPECT_EQ(LitDots(), c.dots) << c.level;
        EXPECT_EQ(Highlighted(), c.highlight) << c.level;
        EXPECT_EQ(handler().progressEndImg->sprite, c.end) << c.level;
        EXPECT_EQ(handler().bossProgressStartCount->text, c.start) << c.level;
        EXPECT_EQ(GameManager::completesForChest, c.level % 5 == 0 ? 0 : 4) << c.level;
    }
}

// The bar counts the levels from the last level threshold passed to the next vehicle that
// unlocks by level and is still locked; a replayed level moves it on by nothing.
TEST_F(ProgressTest, TheVehicleBarCountsTheLevelsTowardTheNextVehicleThatUnlocksByLevel) {
    struct Case {
        int level;
        std::vector<int> bought;
        const char* before;
        const char* after;
    };
    for (const Case& c : {Case{1, {}, "0%", "11%"}, Case{5, {}, "44%", "55%"}, Case{10, {}, "0%", "10%"},
                          Case{12, {2}, "10%", "15%"}, Case{95, {}, "50%", "60%"}}) {
        SCOPED_TRACE(c.level);
        engine::CurrentPrefs().SetString(GameEnums::charactersBought, "");
        for (int v : c.bought) BaseGame::UpgradeHandler::UnlockCar(v);
        double t0 = CompleteWithoutKey(c.level);
        RunUntil(t0, kProgressStarts);
        EXPECT_EQ(Percent(), c.before);
        RunUntil(t0, kProgressStarts + 1);
        EXPECT_EQ(Percent(), c.after);
        EXPECT_FALSE(UIHandlerBase::showFishUnlockOnLc);
        EXPECT_EQ(VehiclesMade(), 0);
    }
}

// Full, the bar unlocks the vehicle it counted toward, so the selection that follows shows it.
TEST_F(ProgressTest, AFullBarUnlocksTheVehicleOfTheLevelThresholdReached) {
    double t0 = CompleteWithoutKey(19);
    RunUntil(t0, kProgressStarts + 1);
    EXPECT_EQ(Percent(), "100%");
    EXPECT_EQ(VehiclesMade(), 1);
    EXPECT_TRUE(UIHandlerBase::showFishUnlockOnLc);
    auto flags = PrefsCodec::GetBoolArray(GameEnums::charactersBought);
    ASSERT_GT(flags.size(), 2u);
    EXPECT_TRUE(flags[2]) << "the vehicle of level 20";
    EXPECT_FALSE(flags[1]) << "nothing else";
}

TEST_F(ProgressTest, WithEveryLevelVehicleUnlockedTheBarPromisesNothing) {
    double t0 = CompleteWithoutKey(100);
    RunUntil(t0, kProgressStarts + 1);
    EXPECT_EQ(Percent(), "ALL UNLOCKED");
    EXPECT_FALSE(UIHandlerBase::showFishUnlockOnLc);
    EXPECT_EQ(VehiclesMade(), 0);
}

TEST_F(ProgressTest, APressAboveTheBottomTenthPutsTheVehicleButtonAway) {
    Load(1);
    WaitForPlay();
    auto& button = *handler().FishBtn;
    ASSERT_TRUE(button.activeSelf());
    device.PressAt({540, 150});
    device.ReleaseAt({540, 150});
    EXPECT_TRUE(button.activeSelf());
    // The button goes away on the press itself, without waiting for a release.
    device.PressAt({540, 1300});
    EXPECT_FALSE(button.activeSelf()) << "even a press on no block";
}

TEST_F(ProgressTest, ABossLevelShowsItsIntroFromOneToThreeSecondsIntoTheFadeIn) {
    // Level 4 runs through the same moments as a control: its intro must stay hidden throughout.
    for (int level : {5, 4}) {
        Load(level);
        double t0 = Now();
        RunUntil(t0, 0.95);
        EXPECT_FALSE(handler().bossIntro->activeSelf()) << level;
        RunUntil(t0, 1.05);
        EXPECT_EQ(handler().bossIntro->activeSelf(), level == 5) << level;
        RunUntil(t0, 2.95);
        EXPECT_EQ(handler().bossIntro->activeSelf(), level == 5) << level;
        RunUntil(t0, 3.05);
        EXPECT_FALSE(handler().bossIntro->activeSelf()) << level;
    }
}

TEST_F(ProgressTest, TheVehicleSelectionOpensOverThePageAndClosingItStartsTheLevelAgain) {
    Load(3);
    WaitForPlay();
    handler().ShowFishSelection();
    EXPECT_FALSE(GameManager::gameActive);
    device.RunFrames(2);
    EXPECT_TRUE(page(3).activeSelf());
    // The old controller's life, not its address: a new one may be made where it stood.
    engine::LifeRef before = handler().life();
    handler().CloseFishSelection();
    EXPECT_TRUE(GameManager::gameActive);
    device.RunFrames(1);
    EXPECT_FALSE(before->alive) << "the scene was loaded again";

    UIHandlerBase::showFishUnlockOnLc = true;
    handler().ShowFishSelectionFromFishUnlock();
    EXPECT_TRUE(page(3).activeSelf());
    // The reference is kept because handler() looks up the current instance. It may be used only
    // until the next frame, in which the reload destroys this controller.
    UIHandlerBase& shown = handler();
    before = shown.life();
    handler().CloseFishSelection();
    EXPECT_FALSE(UIHandlerBase::showFishUnlockOnLc);
    EXPECT_FALSE(shown.pages[3]->activeSelf());
    device.RunFrames(1);
    EXPECT_FALSE(before->alive);
}

double Luminance(engine::Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The percentage lies over the bar's fill from half way on: it must stand out from it (the fill's
// picture is white at most, so its tint is the brightest it gets).
TEST_F(ProgressTest, ThePercentageReadsOnTheFill) {
    Load(1);
    const double text = Luminance(handler().fishProgressTxt->color);
    const double fill = Luminance(handler().fishProgressBar->color);
    const double contrast = (std::max(text, fill) + 0.05) / (std::min(text, fill) + 0.05);
    EXPECT_GE(contrast, 3.0);
}

}  // namespace
