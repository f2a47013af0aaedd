/*
 * Checks how the page controller swaps pages on pause and resume, times the fade curtain, mutes
 * and restores the sound, and repeats its in-game page check. Load() builds a scene and opens its
 * page; the test then calls the controller directly and moves the clock through the headless
 * device. A timed ending is bracketed by one check shortly before the deadline and one shortly
 * after it. The pause, play and mute flags are static, so they do not belong to the scene that is
 * loaded.
 */
#include <gtest/gtest.h>

#include "flow/game_manager.h"
#include "page_scene.h"
#include "platform/store/prefs_service.h"

namespace {

using BaseGame::GameManager;
using testing_support::PageSceneTest;

using PauseFadeTest = PageSceneTest;

TEST_F(PauseFadeTest, PauseShowsPageFourAndResumeBringsBackPageZero) {
    Load(kGameScene);
    controller().PauseGame();
    EXPECT_TRUE(GameManager::isPause);
    // Page 0 is animated and needs time to leave. Page 4 is plain, so a single frame is enough on
    // the way back.
    device.RunSeconds(1);
    EXPECT_TRUE(Shown(4));
    EXPECT_FALSE(Shown(0));
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1);
    controller().ResumeGame();
    EXPECT_FALSE(GameManager::isPause);
    device.RunFrames(1);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(4));
}

TEST_F(PauseFadeTest, FadeInRaisesTheCurtainAndTakesItDownAfterTwoSeconds) {
    Load(kGameScene);
    // Starts with the animator off, so the check below shows that FadeInGame switches it on
    // itself.
    controller().fadeAnimator->SetEnabled(false);
    controller().FadeInGame();
    EXPECT_TRUE(curtain().activeSelf());
    EXPECT_TRUE(controller().fadeAnimator->enabled());
    EXPECT_TRUE(controller().IsInvoking("HideScreenOpen"));
    device.RunFrames(1);
    EXPECT_TRUE(controller().fadeAnimator->IsInState("FadeIn"));
    // One frame plus 1.9 s falls short of the 2 s end; 0.15 s more passes it.
    device.RunSeconds(1.9f);
    EXPECT_TRUE(curtain().activeSelf());
    device.RunSeconds(0.15f);
    EXPECT_FALSE(curtain().activeSelf());
}

TEST_F(PauseFadeTest, FadeOutRaisesTheCurtainForOnePointSevenSeconds) {
    Load(kGameScene);
    controller().FadeOutGame();
    EXPECT_TRUE(curtain().activeSelf());
    device.RunFrames(1);
    EXPECT_TRUE(controller().fadeAnimator->IsInState("FadeOut"));
    device.RunSeconds(1.6f);
    EXPECT_TRUE(curtain().activeSelf());
    device.RunSeconds(0.15f);
    EXPECT_FALSE(curtain().activeSelf());
}

TEST_F(PauseFadeTest, ASceneLoadDropsTheCurtainsScheduledEnd) {
    Load(kGameScene);
    controller().FadeOutGame();
    // Leaves while the curtain's end is still pending. controller() and curtain() read the static
    // instance at each call, so the checks below look at the controller that is current after the
    // load.
    engine.scenes().Load(kMenu);
    FinishSceneLoad();
    EXPECT_FALSE(curtain().activeSelf());
    EXPECT_FALSE(controller().IsInvoking("HideScreenOpen"));
}

TEST_F(PauseFadeTest, SoundButtonsSwitchAndSaveEverything) {
    Load(kGameScene);
    EXPECT_TRUE(controller().sounOn->activeSelf());
    EXPECT_FALSE(controller().soundOff->activeSelf());
    controller().SoundOff();
    EXPECT_TRUE(controller().soundOff->activeSelf());
    EXPECT_FALSE(controller().sounOn->activeSelf());
    EXPECT_TRUE(SoundManager::ismutemusic);
    EXPECT_TRUE(SoundManager::ismutesound);
    EXPECT_EQ(Music(), "");
    // Saved as the settings page's switches are, so the next start is as quiet.
    EXPECT_EQ(engine::CurrentPrefs().GetInt("soundsIsOn", -1), 0);
    EXPECT_EQ(engine::CurrentPrefs().GetInt("musicIsOn", -1), 0);
    // Asks for another clip, without looping, while muted: SoundOn still comes back with music 0
    // on a loop, not with this request.
    sound().PlayBgOf(1, false, 0);
    controller().SoundOn();
    EXPECT_EQ(Music(), "music 0");
    EXPECT_TRUE(MusicLoops());
    EXPECT_TRUE(controller().sounOn->activeSelf());
    EXPECT_FALSE(SoundManager::ismutesound);
    EXPECT_EQ(engine::CurrentPrefs().GetInt("soundsIsOn", -1), 1);
    EXPECT_EQ(engine::CurrentPrefs().GetInt("musicIsOn", -1), 1);
}

// The speaker shows sound on while anything plays: music alone, or effects alone.
TEST_F(PauseFadeTest, AControllerCreatedWhileMutedShowsSoundOffOnlyWhenBothAreOff) {
    // The first two fields are mute flags, so true means silent: {true, false, true} has the music
    // muted, the effects audible and the speaker showing on.
    struct Case {
        bool music, effects, speakerOn;
    };
    for (const Case c : {Case{true, true, false}, Case{true, false, true}, Case{false, true, true}}) {
        SoundManager::ismutemusic = c.music;
        SoundManager::ismutesound = c.effects;
        Load(kMenu);
        EXPECT_EQ(controller().sounOn->activeSelf(), c.speakerOn) << c.music << c.effects;
        EXPECT_EQ(controller().soundOff->activeSelf(), !c.speakerOn) << c.music << c.effects;
    }
}

TEST_F(PauseFadeTest, TheInGameCheckShowsPageZeroAtMostTwiceAndOnlyInPlay) {
    Load(kGameScene);
    controller().ShowPage(1);
    // The ticks at 1, 2 and 3 s come while gameActive is false: they count nothing and leave the
    // repeat running. Play starts at 3.5 s, so the ticks at 4 and 5 s raise timesChecked to 1 and
    // 2, and the second one ends the repeat. Checking on the half second keeps clear of the ticks.
    controller().InvokeRepeating("CheckIngameUiActive", 1, 1, [this] { controller().CheckIngameUiActive(); });
    device.RunSeconds(3.5f);
    EXPECT_EQ(controller().timesChecked, 0);
    EXPECT_TRUE(Shown(1));
    EXPECT_TRUE(controller().IsInvoking("CheckIngameUiActive"));

    GameManager::gameActive = true;
    device.RunSeconds(1);
    EXPECT_EQ(controller().timesChecked, 1);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    device.RunSeconds(1);
    EXPECT_EQ(controller().timesChecked, 2);
    EXPECT_FALSE(controller().IsInvoking("CheckIngameUiActive"));
    device.RunSeconds(3);
    EXPECT_EQ(controller().timesChecked, 2);
    EXPECT_TRUE(Shown(0));
}

}  // namespace
