/*
 * Exercises the sound manager through its start, its two mute switches, its music and its four
 * effect channels. Build makes the rig and wakes the manager, which reads the saved switches and
 * starts the music, so saved values and statics must be set before it. Afterwards the tests call
 * the manager and read the audio sources, the prefs and the captured log. The mute switches are
 * statics, so they are shared by all managers in a run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/device/headless/headless_device.h"
#include "platform/store/prefs_service.h"
#include "services/sound_manager.h"
#include "support/sound_rig.h"

namespace {

using testing_support::BuildSoundRig;
using testing_support::Playing;
using testing_support::SoundRigSpec;

class SoundManagerTest : public ::testing::Test {
protected:
    // Capture begins before the rig is built because the manager already logs while starting. The
    // default gives channels one to four 2, 3, 2 and 4 clips, at least two each, since the channel
    // cases play clips 0 and 1.
    SoundManager& Build(const SoundRigSpec& rig = {.effectClips = {2, 3, 2, 4}}) {
        engine.log().StartCapture();
        sound = &BuildSoundRig(engine, rig);
        return *sound;
    }
    engine::AudioSource& music(std::size_t i = 0) const { return *sound->MUSICSOURCE.at(i); }
    engine::Prefs& prefs() { return engine::CurrentPrefs(); }

    engine::Engine engine;
    engine::HeadlessDevice device{engine};
    SoundManager* sound = nullptr;
};

// With nothing saved, both switches count as on and are written back as 1. The two-second run
// shows the music still going because it loops.
TEST_F(SoundManagerTest, FirstRunStoresBothSwitchesOnAndLoopsMusicClipZero) {
    Build();
    EXPECT_EQ(SoundManager::obj.get(), sound);
    EXPECT_EQ(prefs().GetInt("musicIsOn", -1), 1);
    EXPECT_EQ(prefs().GetInt("soundsIsOn", -1), 1);
    EXPECT_EQ(Playing(&music()), "music 0");
    EXPECT_TRUE(music().loop);
    device.RunSeconds(2);
    EXPECT_EQ(Playing(&music()), "music 0");
    EXPECT_FALSE(SoundManager::ismutemusic);
    EXPECT_FALSE(SoundManager::ismutesound);
    EXPECT_TRUE(engine.log().Contains(" ismutemusicFalse"));
    EXPECT_TRUE(engine.log().Contains("musicIsOn 1"));
    EXPECT_TRUE(engine.log().Contains("soundsIsOn 1"));
}

// The saved 0 reaches both music sources, which are disabled as well as muted. Later requests for
// page music neither start anything nor change the saved value. EnableMusic undoes both settings
// on the sources and starts clip 0.
TEST_F(SoundManagerTest, SavedMusicOffSilencesTheStartedMusicAndLaterPageMusic) {
    prefs().SetInt("musicIsOn", 0);
    Build();
    EXPECT_TRUE(SoundManager::ismutemusic);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(music(i).enabled()) << i;
        EXPECT_TRUE(music(i).mute) << i;
    }
    EXPECT_FALSE(music().isPlaying());
    sound->PlayBgOf(1, true, 0);
    sound->PlayBgM(true, 0);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(prefs().GetInt("musicIsOn", -1), 0);
    EXPECT_TRUE(engine.log().Contains("musicIsOn 0"));

    sound->EnableMusic();
    EXPECT_EQ(Playing(&music()), "music 0");
    EXPECT_TRUE(music(1).enabled());
    EXPECT_FALSE(music(1).mute);
}

// The two switches are independent: all four effect channels are off here, yet the music still
// plays.
TEST_F(SoundManagerTest, SavedSoundsOffMutesEveryChannelAndPlaysNoEffect) {
    prefs().SetInt("soundsIsOn", 0);
    Build();
    EXPECT_TRUE(SoundManager::ismutesound);
    for (auto* channel : {&sound->SORUCE1, &sound->SOURCE2, &sound->SOURCE3, &sound->SOURCE4}) {
        EXPECT_FALSE((*channel)->enabled());
        EXPECT_TRUE((*channel)->mute);
    }
    sound->PlaySource1Clip(0, 0);
    sound->PlaySource2Clip(0, 0);
    sound->PlaySource3Clip(0, 0, "");
    sound->PlaySource4Clip(0, 0);
    sound->playButtonSound(0);
    for (auto* channel : {&sound->SORUCE1, &sound->SOURCE2, &sound->SOURCE3, &sound->SOURCE4})
        EXPECT_FALSE((*channel)->isPlaying());
    EXPECT_EQ(Playing(&music()), "music 0");
}

TEST_F(SoundManagerTest, ASavedOneNeverSwitchesAMutedGameBackOn) {
    // Muted in an earlier scene of this run; the saved state still says on.
    SoundManager::ismutemusic = true;
    SoundManager::ismutesound = true;
    // Only the music key is written. The sound key is left missing, so the test covers both a
    // saved 1 and no saved value, and neither lifts a mute.
    prefs().SetInt("musicIsOn", 1);
    Build();
    EXPECT_TRUE(SoundManager::ismutemusic);
    EXPECT_TRUE(SoundManager::ismutesound);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_TRUE(engine.log().Contains(" ismutemusicTrue"));
}

// One way of starting an effect, with the source it should land on and the stem of that channel's
// clip names. When busyDrops is true, a playing clip is kept and the new request is lost; when
// false, the new clip takes over.
struct ChannelCase {
    const char* name;
    std::function<void(SoundManager&, int clip)> play;
    std::function<engine::AudioSource*(SoundManager&)> channel;
    const char* prefix;
    bool busyDrops;
};

// GoogleTest finds this by its name and uses it to print a failing case readably instead of as raw
// bytes.
void PrintTo(const ChannelCase& c, std::ostream* os) { *os << c.name; }

class SoundChannelTest : public SoundManagerTest, public ::testing::WithParamInterface<ChannelCase> {};

// After 0.1 s the first clip is still running, so asking for clip 1 gives "fx1 1" on channel one
// but leaves "fx2 0" on channel two. One second later the channel is idle, and clip 1 then starts
// under either rule.
TEST_P(SoundChannelTest, ABusyChannelDropsOrReplacesAsItsRuleSays) {
    const ChannelCase& c = GetParam();
    Build();
    engine::AudioSource* channel = c.channel(*sound);
    c.play(*sound, 0);
    EXPECT_EQ(Playing(channel), std::string(c.prefix) + " 0");
    device.RunSeconds(0.1f);
    c.play(*sound, 1);
    EXPECT_EQ(Playing(channel), std::string(c.prefix) + (c.busyDrops ? " 0" : " 1"));
    device.RunSeconds(1);
    EXPECT_FALSE(channel->isPlaying());
    c.play(*sound, 1);
    EXPECT_EQ(Playing(channel), std::string(c.prefix) + " 1");
}

// The button sound has its own row because it shares channel one with PlaySource1Clip and replaces
// what is playing there. The last lambda puts the row's name into the test name, so names must be
// unique and plain alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Channels, SoundChannelTest,
    ::testing::Values(
        ChannelCase{"One", [](SoundManager& s, int clip) { s.PlaySource1Clip(clip, 0); },
                    [](SoundManager& s) { return s.SORUCE1.get(); }, "fx1", false},
        ChannelCase{"Button", [](SoundManager& s, int clip) { s.playButtonSound(clip); },
                    [](SoundManager& s) { return s.SORUCE1.get(); }, "fx1", false},
        ChannelCase{"Two", [](SoundManager& s, int clip) { s.PlaySource2Clip(clip, 0); },
                    [](SoundManager& s) { return s.SOURCE2.get(); }, "fx2", true},
        ChannelCase{"Three", [](SoundManager& s, int clip) { s.PlaySource3Clip(clip, 0, "ignored"); },
                    [](SoundManager& s) { return s.SOURCE3.get(); }, "fx3", true},
        ChannelCase{"Four", [](SoundManager& s, int clip) { s.PlaySource4Clip(clip, 0); },
                    [](SoundManager& s) { return s.SOURCE4.get(); }, "fx4", true}),
    [](const auto& param) { return std::string(param.param.name); });

// Channel four has three clips, so 3 is the first index past its end and 2 the last one that
// plays. For channel one with its single clip, 1 is already outside. A bad music index also leaves
// the running music alone.
TEST_F(SoundManagerTest, IndexesOutsideAClipListPlayNothing) {
    Build({.effectClips = {1, 3, 1, 3}});
    sound->PlaySource4Clip(3, 0);
    sound->PlaySource2Clip(-1, 0);
    sound->PlaySource1Clip(1, 0);
    sound->PlayBgOf(3, true, 0);
    sound->PlayBgOf(-1, true, 0);
    EXPECT_FALSE(sound->SOURCE4->isPlaying());
    EXPECT_FALSE(sound->SOURCE2->isPlaying());
    EXPECT_FALSE(sound->SORUCE1->isPlaying());
    EXPECT_EQ(Playing(&music()), "music 0");
    sound->PlaySource4Clip(2, 0);
    EXPECT_EQ(Playing(sound->SOURCE4.get()), "fx4 2");
}

// Most calls here have no expectation of their own: the point is that they return normally with no
// source or clip assigned.
TEST_F(SoundManagerTest, AManagerWithoutClipsOrSourcesStaysSilent) {
    // Wakes at once and starts its music with nothing to play it on.
    auto& bare = engine.CreateObject("SoundManager").AddComponent<SoundManager>();
    bare.PlayBgM(true, 0);
    bare.PlaySource1Clip(0, 0);
    bare.EnableMusic();
    bare.DisableSounds();
    bare.EnableSounds();
    EXPECT_FALSE(bare.IsSource2Playing());
}

// A delayed effect counts as playing while it still waits. Music clip 2 is started without looping
// and has run out after 0.6 s, while the looping clip 1 needs StopBgM to end.
TEST_F(SoundManagerTest, DelayedEffectsWaitAndPageMusicTakesItsLoopFlag) {
    Build();
    sound->PlaySource1Clip(0, 0.5f);
    EXPECT_TRUE(sound->SORUCE1->isPlaying());
    EXPECT_FLOAT_EQ(sound->SORUCE1->delayLeft(), 0.5f);
    sound->PlayBgOf(2, false, 0);
    EXPECT_EQ(Playing(&music()), "music 2");
    EXPECT_FALSE(music().loop);
    device.RunSeconds(0.6f);
    EXPECT_FALSE(music().isPlaying());
    sound->PlayBgOf(1, true, 0);
    sound->StopBgM();
    EXPECT_FALSE(music().isPlaying());
}

// Clip 1 plays first so that clip 0 afterwards can only come from EnableMusic. The second music
// source is switched along with the first, although nothing plays on it.
TEST_F(SoundManagerTest, SwitchingMusicOffAndOnRestartsClipZeroLooping) {
    Build();
    sound->PlayBgOf(1, false, 0);
    sound->DisableMusic();
    EXPECT_FALSE(music().isPlaying());
    EXPECT_FALSE(music(1).enabled());
    sound->EnableMusic();
    EXPECT_EQ(Playing(&music()), "music 0");
    EXPECT_TRUE(music().loop);
    EXPECT_TRUE(engine.log().Contains("DisableMusic"));
    EXPECT_TRUE(engine.log().Contains("EnableMusic"));
}

TEST_F(SoundManagerTest, ChannelFourPitchStopsAndChannelTwoQueries) {
    Build();
    sound->setPitch(1.5f);
    EXPECT_FLOAT_EQ(sound->SOURCE4->pitch, 1.5f);
    sound->PlaySource4Clip(0, 0);
    sound->stopBikeSound();
    EXPECT_FALSE(sound->SOURCE4->isPlaying());
    sound->PlaySource2Clip(0, 0);
    EXPECT_TRUE(sound->IsSource2Playing());
    sound->StopSource2();
    EXPECT_FALSE(sound->IsSource2Playing());
}

// The gap is in the middle on purpose: channel four comes after it and must still be switched, so
// a missing channel may not end the pass.
TEST_F(SoundManagerTest, MissingChannelsAreSkippedWhenSoundsSwitch) {
    Build();
    sound->SOURCE3 = nullptr;
    sound->DisableSounds();
    EXPECT_FALSE(sound->SOURCE2->enabled());
    EXPECT_TRUE(sound->SOURCE4->mute);
    sound->EnableSounds();
    EXPECT_TRUE(sound->SOURCE2->enabled());
    EXPECT_FALSE(sound->SOURCE4->mute);
    EXPECT_FALSE(SoundManager::ismutesound);
}

}  // namespace
