/*
 * Drives the game scene's pages on a headless device: taps and simulated time go in, and the tests
 * read back page activity, sound and vibration state, curtain alpha and stored preferences.
 * Loading the scene runs a builder callback that creates the controller and builds the pages
 * around it; helpers then reach widgets by page number and child path through the static handler
 * instance. At normal time scale a page ignores clicks until its entrance has settled, so the
 * order to keep is to show a page, let time run, then tap. The mute and pause flags are static
 * members of the classes under test, not of the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "content/sound/clips.h"
#include "content/ui/game_pages.h"
#include "flow/game_manager.h"
#include "platform/device/headless/headless_device.h"
#include "platform/sdk/recorded_vibration.h"
#include "platform/sdk/services.h"
#include "platform/store/prefs_service.h"
#include "platform/ui/widget_input.h"
#include "platform/ui/widget_layout.h"
#include "services/settings.h"
#include "services/sound_manager.h"
#include "ui/ui_base.h"

namespace {

using BaseGame::UIHandlerBase;

// The game scene's pages on a game controller without levels, at the reference screen size.
class GamePagesTest : public ::testing::Test {
protected:
    // Screen size and vibration recorder are in place before LoadNow, because loading is what runs
    // the builder callback that creates the pages.
    GamePagesTest() {
        engine.screen().width = 1080;
        engine.screen().height = 1920;
        auto recorded = std::make_unique<engine::RecordedVibration>();
        // The raw pointer is taken before the move: afterwards the services own the recorder and
        // the local unique_ptr is null. The tests only look through this pointer and must not
        // delete it.
        vibration = recorded.get();
        engine::CurrentServices().SetVibration(std::move(recorded));
        engine.scenes().Add("GameScene 1", [this](engine::Engine& e) {
            manager = &e.CreateObject("GameManager").AddComponent<BaseGame::GameManager>();
            manager->testingLevel = 0;
            content::BuildGamePages(e, *manager);
        });
        engine.scenes().LoadNow(0);
        device.RunFrames(2);
    }
    // Looked up through the static instance at each call, so it is valid only once the scene has
    // been loaded.
    UIHandlerBase& handler() const { return *UIHandlerBase::Instance; }
    engine::SceneObject& page(int i) const { return *handler().pages.at(static_cast<std::size_t>(i)); }
    engine::SceneObject& Find(int pageNumber, const char* path) const {
        auto* o = page(pageNumber).FindChild(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // Taps the screen at the widget's centre instead of calling its handler, so a click has an
    // effect only if the input system accepts it there at that moment.
    void Click(const engine::SceneObject& widget) {
        device.Tap(engine.System<engine::WidgetInput>().ScreenCenterOf(widget));
    }
    // The settle time adds up the page's sets, under two seconds on every page.
    void Settle() { device.RunSeconds(2); }
    // Waits after showing, because a page that is still coming in does not take clicks yet.
    void Open(int pageNumber) {
        handler().ShowPage(pageNumber);
        Settle();
    }
    // The row's switch state is the animator's "isOn" flag. The temporary path string lives until
    // the end of the full expression, so its c_str() is valid throughout the look-up.
    engine::Animator& Toggle(const char* row) const { return *Find(4, (std::string(row) + "/Toggle").c_str()).GetComponent<engine::Animator>(); }

    // Declared before the device, which is built on a reference to it; members are destroyed in
    // reverse order, so the device goes first.
    engine::Engine engine;
    engine::HeadlessDevice device{engine};
    engine::RecordedVibration* vibration = nullptr;
    BaseGame::GameManager* manager = nullptr;
};

TEST_F(GamePagesTest, EightPagesStandAtTheirNumbersAroundAWiredController) {
    // An assertion and not an expectation: with fewer pages the loop below would run into the
    // throwing at() of page().
    ASSERT_EQ(handler().pages.size(), 8u);
    const char* names[] = {"Page 0 InGame", "Page 1 LevelFailed", "Page 2 LevelComplete", "Page 3 PreFail",
                           "Page 4 Settings", "Page 5 Pause", "Page 6 Store", "Page 7 Chest room"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(page(i).name(), names[i]);
        EXPECT_NE(page(i).GetComponent<BaseGame::UIBase>(), nullptr) << i;
        // After loading, page 0 alone is active; the other seven are built but switched off.
        EXPECT_EQ(page(i).activeSelf(), i == 0) << i;
    }
    EXPECT_EQ(manager->_uiHandler.get(), &handler());
    EXPECT_TRUE(handler().levelTxt->object().IsChildOf(page(0)));
    EXPECT_TRUE(handler().lcLevelNumTxt->object().IsChildOf(page(2)));
    EXPECT_TRUE(handler().continueBtn->object().IsChildOf(page(3)));
    EXPECT_NE(page(4).GetComponent<Settings>(), nullptr);
    EXPECT_EQ(handler().textfields.size(), 7u);
    // The fields are read by index, so an empty entry is reported with its position.
    for (std::size_t i = 0; i < handler().textfields.size(); ++i) EXPECT_TRUE(handler().textfields[i]) << i;
    EXPECT_FALSE(handler().testVideoButton->object().activeSelf());
    EXPECT_FALSE(handler().fadeAnimator->object().activeSelf());
}

TEST_F(GamePagesTest, TheSoundManagerHoldsTheGamesClipsAndStartsThePlayMusic) {
    SoundManager& sound = *SoundManager::obj;
    EXPECT_EQ(handler()._soundManager.get(), &sound);
    EXPECT_EQ(sound.source1clips, SoundManager::Clips{content::sound::DriveClip()});
    ASSERT_EQ(sound.source2clips.size(), 3u);
    // The order of the slide clips counts as well as their number: clip i has to sit at index i.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sound.source2clips[static_cast<std::size_t>(i)], content::sound::SlideClip(i));
    EXPECT_EQ(sound.source3clips, SoundManager::Clips{content::sound::ClickClip()});
    ASSERT_EQ(sound.source4clips.size(), 4u);
    EXPECT_EQ(sound.source4clips[3], content::sound::ChimeClip());
    ASSERT_EQ(sound.bg_music_clip.size(), 3u);
    EXPECT_EQ(sound.MUSICSOURCE[0]->playingClip(), content::sound::MusicClip(0));
    EXPECT_TRUE(sound.MUSICSOURCE[0]->isPlaying());
    EXPECT_TRUE(sound.MUSICSOURCE[0]->loop);
}

// The in-game page's top row (level, score, timer, stars and keys) stands on a shade drawn
// under it and over the scene.
TEST_F(GamePagesTest, TheHudsTopRowStandsOnAShade) {
    Settle();
    const engine::Rect shade = engine::LayoutOf(Find(0, "Top shade"))->rect;
    for (const char* widget : {"Level", "Score", "Timer", "Keys", "Pause"}) {
        const engine::Rect r = engine::LayoutOf(Find(0, widget))->rect;
        // Both rectangles are axis-aligned, so having the min and max corners inside the shade
        // means the whole widget is inside.
        EXPECT_TRUE(shade.Contains(r.min) && shade.Contains(r.max)) << widget;
        // A lower sibling index is drawn earlier, which puts the shade beneath the widget.
        EXPECT_LT(Find(0, "Top shade").siblingIndex(), Find(0, widget).siblingIndex()) << widget;
    }
    EXPECT_FALSE(Find(0, "Top shade").GetComponent<engine::Image>()->raycastTarget) << "swipes go through it";
}

// A tap anywhere on a settings row flips its switch: on the icon at its left end, on its name.
TEST_F(GamePagesTest, ASettingsRowTakesTheTapOnItsWholeWidth) {
    Open(4);
    const engine::Rect row = engine::LayoutOf(Find(4, "Vibration"))->rect;
    // Two points are tried on the same row: 4 units in from its left edge, and its middle.
    for (float x : {row.min.x + 4, row.center().x}) {
        // Read anew before each tap, since the first tap has already flipped the switch: on goes
        // to off, and the second tap must bring it back to on.
        const bool before = Toggle("Vibration").GetBool("isOn");
        device.Tap({x, row.center().y});
        device.RunFrames(2);
        EXPECT_NE(Toggle("Vibration").GetBool("isOn"), before) << "tapped at " << x;
    }
}

TEST_F(GamePagesTest, SettingsTogglesWorkByClickingThemOnceThePageHasSettled) {
    handler().ShowPage(4);
    // Two frames are too few for the entrance to finish, so the click that follows must be ignored
    // and the music stays unmuted. The same click after Settle() is the one that mutes it.
    device.RunFrames(2);
    Click(Toggle("Music").object());
    EXPECT_FALSE(SoundManager::ismutemusic);
    Settle();

    Click(Toggle("Music").object());
    EXPECT_TRUE(SoundManager::ismutemusic);
    EXPECT_FALSE(Toggle("Music").GetBool("isOn"));
    // The fallback of -1 differs from both stored values, 0 and 1, so a preference that was never
    // written fails the check.
    EXPECT_EQ(engine::CurrentPrefs().GetInt("musicIsOn", -1), 0);
    EXPECT_FALSE(SoundManager::obj->MUSICSOURCE[0]->isPlaying());
    // The knob's position is read a frame after the click, once the animator has had a frame to
    // move it; a negative x is left of the centre, the off side.
    device.RunFrames(1);
    EXPECT_LT(Toggle("Music").object().FindChild("Knob")->localPosition().x, 0);
    Click(Toggle("Music").object());
    EXPECT_FALSE(SoundManager::ismutemusic);
    EXPECT_EQ(SoundManager::obj->MUSICSOURCE[0]->playingClip(), content::sound::MusicClip(0));
    EXPECT_EQ(engine::CurrentPrefs().GetInt("musicIsOn", -1), 1);

    Click(Toggle("Sound").object());
    EXPECT_TRUE(SoundManager::ismutesound);
    EXPECT_EQ(engine::CurrentPrefs().GetInt("soundsIsOn", -1), 0);

    Click(Toggle("Vibration").object());
    // Vibration starts switched on, so the first click turns it off and must request nothing. The
    // second turns it on again and answers with a single request of 200.
    EXPECT_TRUE(vibration->requests().empty());
    Click(Toggle("Vibration").object());
    EXPECT_EQ(vibration->requests(), std::vector<int>{200});
}

TEST_F(GamePagesTest, TheSettingsPageShowsWhatWasSwitchedOffBefore) {
    // Switched off through the sound manager before the page is shown, so the toggles can be right
    // only if the page takes over the current state when it opens.
    SoundManager::obj->DisableSounds();
    Open(4);
    EXPECT_FALSE(Toggle("Sound").GetBool("isOn"));
    EXPECT_TRUE(Toggle("Music").GetBool("isOn"));
    EXPECT_TRUE(Toggle("Vibration").GetBool("isOn"));
}

TEST_F(GamePagesTest, HudSoundButtonsSwitchAllSoundAndTradePlaces) {
    Settle();
    Click(*handler().sounOn);
    EXPECT_TRUE(SoundManager::ismutesound);
    // One button mutes both channels, unlike the settings page, where music and sound have a
    // switch each.
    EXPECT_TRUE(SoundManager::ismutemusic);
    EXPECT_TRUE(handler().soundOff->activeSelf());
    EXPECT_FALSE(handler().sounOn->activeSelf());
    Click(*handler().soundOff);
    EXPECT_FALSE(SoundManager::ismutesound);
    EXPECT_TRUE(handler().sounOn->activeSelf());
}

// The pause page and the pages opened from it stand at time scale 0: their buttons must take
// clicks without the game's time moving.
TEST_F(GamePagesTest, PausePageAndThePagesOpenedFromItTakeClicksAtTimeScaleZero) {
    Settle();
    Click(Find(0, "Pause"));
    EXPECT_TRUE(BaseGame::GameManager::isPause);
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    // Frames are run here instead of seconds of game time: with the time scale at 0, the change of
    // pages has to complete on frames alone.
    device.RunFrames(2);
    EXPECT_TRUE(page(5).activeSelf());
    EXPECT_FALSE(page(0).activeSelf());
    Click(Find(5, "Settings"));
    device.RunFrames(2);
    EXPECT_TRUE(page(4).activeSelf());
    EXPECT_FALSE(page(5).activeSelf());
    Click(Find(4, "Close"));
    // Closing the settings goes straight back to the game and not to the pause page they were
    // opened from, so pause ends and the time scale returns to 1 at once.
    EXPECT_FALSE(BaseGame::GameManager::isPause);
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    Settle();
    EXPECT_TRUE(page(0).activeSelf());
    EXPECT_FALSE(page(4).activeSelf());

    // The second round leaves by Resume, which must end the pause in the same way without passing
    // through the settings.
    Click(Find(0, "Pause"));
    device.RunFrames(2);
    Click(Find(5, "Resume"));
    EXPECT_FALSE(BaseGame::GameManager::isPause);
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    Settle();
    EXPECT_TRUE(page(0).activeSelf());
    EXPECT_FALSE(page(5).activeSelf());
}

TEST_F(GamePagesTest, TheCurtainClearsAwayWhenTheGameFadesIn) {
    handler().FadeInGame();
    device.RunFrames(1);
    auto* curtain = handler().fadeAnimator->object().GetComponent<engine::Image>();
    EXPECT_GT(curtain->alpha(), 0.9f);
    device.RunSeconds(1.5f);
    EXPECT_LT(curtain->alpha(), 0.01f);
    // By now about 2.1 s have passed since the fade began; the curtain was already clear at 1.5 s,
    // and here its object is switched off as well.
    device.RunSeconds(0.6f);
    EXPECT_FALSE(handler().fadeAnimator->object().activeSelf());
    // The way out dims the game for a moment and clears for the page that comes up: never black.
    handler().FadeOutGame();
    float darkest = 0;
    // Sampled on every frame because the peak is brief: the highest alpha must lie above 0.3 and
    // at most 0.6, and the curtain must be clear again by the 90th frame.
    for (int frame = 0; frame < 90; ++frame) {
        device.RunFrames(1);
        darkest = std::max(darkest, curtain->alpha());
    }
    EXPECT_GT(darkest, 0.3f);
    EXPECT_LE(darkest, 0.6f);
    EXPECT_LT(curtain->alpha(), 0.01f);
}

// The curtain lies under every page, so no page's entrance is hidden behind it.
TEST_F(GamePagesTest, TheCurtainIsDrawnUnderThePages) {
    const engine::SceneObject& curtain = handler().fadeAnimator->object();
    // Without this, a curtain and pages that all lacked a parent would still compare equal below.
    ASSERT_NE(curtain.parent(), nullptr);
    // Index 0 under a parent shared with the pages puts each page later in the drawing order,
    // hence on top.
    EXPECT_EQ(curtain.siblingIndex(), 0);
    for (std::size_t i = 0; i < handler().pages.size(); ++i)
        EXPECT_EQ(handler().pages[i]->parent(), curtain.parent()) << i;
}

}  // namespace

namespace {

// The veil behind a dimmed page and the boss row's highlight are translucent as built; each
// entrance fades them back to that, not to opaque.
TEST_F(GamePagesTest, TranslucentElementsFadeInToTheirOwnAlpha) {
    auto alphaOf = [&](int pageNumber, const char* path) { return Find(pageNumber, path).GetComponent<engine::Image>()->alpha(); };
    // Two showings, because the second starts from the alpha the first one left behind: a fade
    // that took its target from the current value could pass once and drift the next time.
    for (int showing = 0; showing < 2; ++showing) {
        Open(4);
        EXPECT_NEAR(alphaOf(4, "Veil"), 0.55f, 1e-4f) << showing;
        EXPECT_FLOAT_EQ(Find(4, "Title").GetComponent<engine::Text>()->alpha(), 1) << showing;
        Open(2);
        EXPECT_NEAR(handler().bossEffectImg->alpha(), 0.15f, 1e-4f) << showing;
        EXPECT_NEAR(alphaOf(2, "Veil"), 0.55f, 1e-4f) << showing;
        Open(0);
    }
}

}  // namespace
