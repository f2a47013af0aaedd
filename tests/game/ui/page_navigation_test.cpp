/*
 * Exercises how the page controller swaps pages, times the swap and picks the music. Load brings
 * up a scene whose controller opens StartPageIndex; ShowPage then takes down what is up, records
 * it as the last page and raises the new page after its wait. The controller is replaced with
 * every scene, while StartPageIndex is static and outlives it. Tests that need log lines after a
 * load must enable the log again, because the controller's start switches it off.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "page_scene.h"
#include "ui/ui_base.h"

namespace {

using BaseGame::UIHandlerBase;
using testing_support::PageSceneTest;

using PageNavigationTest = PageSceneTest;

// The scene is built with lcskipbtn set and totalFails at 4, so the cleared values can only come
// from the controller's start.
TEST_F(PageNavigationTest, StartOpensTheStartPageClearsItsFlagsAndSwitchesTheLogOff) {
    Load(kGameScene);
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(controller().currentPageIndex, 0);
    EXPECT_FALSE(controller().lcskipbtn);
    EXPECT_EQ(controller().totalFails, 0);
    // These lines are written before the start disables the log, and the capture has been running
    // since the fixture was constructed.
    EXPECT_TRUE(engine.log().Contains(" StartPageIndex 0"));
    EXPECT_TRUE(engine.log().Contains("ShowPageFun 0"));
    EXPECT_FALSE(engine.log().enabled());
    engine.log().ClearCaptured();
    controller().ShowPage(1);
    EXPECT_TRUE(engine.log().captured().empty());
    EXPECT_EQ(Music(), "music 0");
    EXPECT_TRUE(MusicLoops());
}

TEST_F(PageNavigationTest, PageZeroRestartsMusicClipZeroAndStaysUpWhenAskedForAgain) {
    Load(kGameScene);
    device.RunSeconds(1);
    // Moves the music off clip 0 without looping, so that both the clip and the loop flag must be
    // restored by page 0.
    sound().PlayBgOf(1, false, 0);
    controller().ShowPage(0);
    device.RunFrames(1);
    EXPECT_EQ(Music(), "music 0");
    EXPECT_TRUE(MusicLoops());
    // Long enough for an exit to finish had one been started; the title would then have left y = 0
    // and the page would be down.
    device.RunSeconds(2);
    EXPECT_TRUE(Shown(0));
    EXPECT_NEAR(page(0)->child(0).localPosition().y, 0, 1e-3f);
    EXPECT_FALSE(page(0)->GetComponent<BaseGame::UIBase>()->exitPending());
}

TEST_F(PageNavigationTest, APlainPageAskedForWhileUpGoesDownAtOnceAndComesBackAfterTheWait) {
    Load(kGameScene);
    controller().ShowPage(1);
    device.RunFrames(1);
    ASSERT_TRUE(Shown(1));
    // The page is its own predecessor here: it is hidden in the call itself and also becomes
    // lastPageIndex.
    controller().ShowPage(1, 0.5f);
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(controller().lastPageIndex, 1);
    // The two checks straddle the 0.5 s wait, at about 0.45 s and 0.55 s.
    device.RunSeconds(0.45f);
    EXPECT_FALSE(Shown(1));
    device.RunSeconds(0.1f);
    EXPECT_TRUE(Shown(1));
}

TEST_F(PageNavigationTest, AtTimeScaleZeroOnlyAZeroWaitEnds) {
    Load(kGameScene);
    engine.time().SetTimeScale(0);
    controller().ShowPage(4);
    device.RunFrames(1);
    EXPECT_TRUE(Shown(4));
    // The wait counts scaled time, so 0.25 s does not elapse during three seconds at scale zero.
    // The page index changes at the request, not when the page appears.
    controller().ShowPage(5, 0.25f);
    device.RunSeconds(3);
    EXPECT_FALSE(Shown(5));
    EXPECT_EQ(controller().currentPageIndex, 5);
    engine.time().SetTimeScale(1);
    // Once time runs again the pending request completes; it was held, not dropped.
    device.RunSeconds(0.3f);
    EXPECT_TRUE(Shown(5));
}

TEST_F(PageNavigationTest, EveryPageUpIsHiddenAndTheLastOneIsRemembered) {
    Load(kGameScene);
    // Raised behind the controller's back, so pages 0, 4 and 6 are all up and the last in slot
    // order, 6, is the one remembered.
    page(4)->SetActive(true);
    page(6)->SetActive(true);
    controller().ShowPage(1);
    EXPECT_EQ(controller().lastPageIndex, 6);
    device.RunFrames(1);
    for (int i : {4, 6}) EXPECT_FALSE(Shown(i)) << i;
    EXPECT_TRUE(Shown(1));
    // The animated page 0 leaves with its exit and is down once it has ended.
    EXPECT_TRUE(Shown(0));
    device.RunSeconds(1);
    EXPECT_FALSE(Shown(0));
}

// The newest request is the page shown: an older one still waiting is dropped, so two pages
// never stand one over the other.
TEST_F(PageNavigationTest, AShortRequestOvertakingALongOneIsTheOnlyPageUp) {
    Load(kGameScene);
    controller().ShowPage(1, 1);
    controller().ShowPage(4, 0);
    // Runs past the one-second wait of the first request, when page 1 would have appeared if that
    // request were still alive.
    device.RunSeconds(1.1f);
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(4));
    EXPECT_EQ(controller().currentPageIndex, 4);
}

TEST_F(PageNavigationTest, AnEmptyPageSlotShowsNothingButItsMusicStillChanges) {
    Load(kGameScene);
    controller().ShowPage(3);
    // Page 0 is animated and needs this time to finish its exit before all the slots can read as
    // hidden.
    device.RunSeconds(1);
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(Shown(i)) << i;
    EXPECT_EQ(Music(), "");
}

TEST_F(PageNavigationTest, APageNumberOutsideThePagesIsRefusedWithAnErrorLine) {
    Load(kGameScene);
    // The controller's start disabled the log, so without this the error lines would not be
    // captured.
    engine.log().SetEnabled(true);
    // The numbers just outside both ends of the valid range 0 to 6.
    for (int number : {7, -1}) {
        controller().ShowPage(number);
        device.RunFrames(1);
        EXPECT_TRUE(engine.log().Contains("no such page " + std::to_string(number))) << number;
    }
    device.RunSeconds(1);
    // A refused number still takes down the page that was up, so no page remains, while the music
    // is left alone.
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(Shown(i)) << i;
    EXPECT_EQ(Music(), "music 0");
}

// What a page does to the music, starting from clip 0 looping.
struct MusicCase {
    int page;
    const char* scene;
    const char* clip;  // "" when the music stops
    bool loops;
};

// GoogleTest finds this by argument-dependent lookup and prints the page and scene of a failing
// case instead of its raw bytes.
void PrintTo(const MusicCase& c, std::ostream* os) { *os << "page " << c.page << " in " << c.scene; }

class PageMusicTest : public PageSceneTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(PageMusicTest, EachPageAppliesItsMusicRule) {
    const MusicCase& c = GetParam();
    Load(c.scene);
    controller().ShowPage(c.page);
    device.RunFrames(1);
    EXPECT_EQ(Music(), c.clip);
    // With an empty clip name the source is silent and its loop flag says nothing, so it is not
    // compared.
    if (*c.clip) {
        EXPECT_EQ(MusicLoops(), c.loops);
    }
}

// The bonus scene's longer name contains the game scene's, and its rows match the game scene's
// rows for pages 1 and 4. In the menu, pages 2 and 3 leave clip 0 looping, whereas in the game
// scene they switch to clip 2 and to silence.
INSTANTIATE_TEST_SUITE_P(Pages, PageMusicTest,
                         ::testing::Values(MusicCase{1, PageSceneTest::kGameScene, "music 1", false},
                                           MusicCase{1, PageSceneTest::kBonusScene, "music 1", false},
                                           MusicCase{1, PageSceneTest::kMenu, "music 1", true},
                                           MusicCase{2, PageSceneTest::kGameScene, "music 2", false},
                                           MusicCase{2, PageSceneTest::kMenu, "music 0", true},
                                           MusicCase{3, PageSceneTest::kGameScene, "", false},
                                           MusicCase{3, PageSceneTest::kMenu, "music 0", true},
                                           MusicCase{4, PageSceneTest::kGameScene, "music 0", true},
                                           MusicCase{4, PageSceneTest::kBonusScene, "music 0", true},
                                           MusicCase{4, PageSceneTest::kMenu, "music 1", false},
                                           MusicCase{5, PageSceneTest::kGameScene, "music 0", true},
                                           MusicCase{6, PageSceneTest::kMenu, "music 0", true}));

// Unlike the music rule, this one compares the whole name: the bonus scene merely contains the
// game scene's name and keeps its button.
TEST_F(PageNavigationTest, OnlyTheExactGameSceneNameHidesTheTestButton) {
    for (const char* scene : {kGameScene, kBonusScene, kMenu}) {
        Load(scene);
        EXPECT_EQ(controller().testVideoButton->object().activeSelf(), std::string(scene) != kGameScene) << scene;
    }
}

TEST_F(PageNavigationTest, TheStartPageCarriesOverToTheNextScenesController) {
    Load(kGameScene);
    // A handle, not an address: the next controller may well be allocated where this one was.
    engine::Ref<UIHandlerBase> first(&controller());
    // Set while the first controller is alive, but it takes effect only when the next scene's
    // controller starts.
    UIHandlerBase::StartPageIndex = 5;
    engine.scenes().Load(kMenu);
    FinishSceneLoad();
    EXPECT_FALSE(first) << "the game scene's controller went with its scene";
    ASSERT_TRUE(UIHandlerBase::Instance);
    EXPECT_TRUE(Shown(5));
    EXPECT_EQ(controller().currentPageIndex, 5);
    // Not reset by the start: a game scene entered from here also opens page 5.
    EXPECT_EQ(UIHandlerBase::StartPageIndex, 5);
    engine.scenes().Load(kGameScene);
    FinishSceneLoad();
    EXPECT_TRUE(Shown(5));
    EXPECT_FALSE(Shown(0));
}

TEST_F(PageNavigationTest, ASceneWithoutAControllerLeavesTheOldOneReadingAbsent) {
    Load(kMenu);
    engine.scenes().Load(kBare);
    FinishSceneLoad();
    // The static handle outlives the controller and reads as empty. The fixture's controller()
    // dereferences it, so it cannot be used here.
    EXPECT_FALSE(UIHandlerBase::Instance);
}

TEST_F(PageNavigationTest, TheLevelCompletePageNamesTheSceneInItsLine) {
    Load(kBonusScene);
    engine.log().SetEnabled(true);
    controller().ShowPage(2);
    device.RunFrames(1);
    EXPECT_TRUE(engine.log().Contains(std::string("current Scene ") + kBonusScene + " pageIndex 2"));
    EXPECT_EQ(Music(), "music 2");
}

}  // namespace
