/*
 * Checks the playback state of an audio source: when it starts, how its position moves, and what
 * ends it. Sources come from the shared audio fixture, whose Advance steps the engine in frames of
 * 1/64 s, so state is read between runs of whole frames. Play takes up the source's current clip,
 * while loop and pitch are also followed during play. Switching a source off ends its sound, and
 * switching it on starts one only under playOnAwake.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_test_support.h"

namespace engine {
namespace {

using testing_audio::AudioFixture;
using testing_audio::ClipOfSeconds;

class AudioSourceTest : public AudioFixture, public ::testing::Test {};

TEST_F(AudioSourceTest, ClipRunsOnUnscaledTimeAndEndsWhileTheGameIsPaused) {
    // Game time stands still from here, so any progress below comes from the unscaled clock.
    engine.time().SetTimeScale(0);
    auto& s = MakeSource(1.0f);
    EXPECT_FALSE(s.isPlaying());
    s.Play();
    Advance(0.5f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.5f, 1e-4);
    Advance(0.625f);
    EXPECT_FALSE(s.isPlaying());
    // The position goes back to 0 at the end instead of staying at the clip's length.
    EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(AudioSourceTest, DelayedStartIsPlayingWhileItWaitsAndEndsLate) {
    auto& s = MakeSource(1.0f);
    s.PlayDelayed(0.5f);
    Advance(0.25f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
    EXPECT_NEAR(s.delayLeft(), 0.25f, 1e-4);
    Advance(0.75f);
    // One second after the call, 0.5 s went to the delay and 0.5 s to the clip. The end is
    // therefore due at 1.5 s: still playing at 1.375, finished by 1.625.
    EXPECT_NEAR(s.time(), 0.5f, 1e-4);
    EXPECT_EQ(s.delayLeft(), 0.0f);
    Advance(0.375f);
    EXPECT_TRUE(s.isPlaying());
    Advance(0.25f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PlayingAgainRestartsFromTheBeginning) {
    auto& s = MakeSource(1.0f);
    s.Play();
    Advance(0.75f);
    s.Play();
    Advance(0.5f);
    // 1.25 s after the first Play the clip would have run out, so still playing proves the
    // restart.
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.5f, 1e-4);
}

TEST_F(AudioSourceTest, LoopWrapsForeverAndTurningItOffFinishesTheCurrentPass) {
    auto& s = MakeSource(1.0f);
    s.loop = true;
    s.Play();
    Advance(2.5f);
    EXPECT_TRUE(s.isPlaying());
    // 2.5 s is two full passes and half of a third.
    EXPECT_NEAR(s.time(), 0.5f, 1e-4);
    s.loop = false;
    Advance(0.375f);
    EXPECT_TRUE(s.isPlaying());
    // The tolerance is a little over one frame (1/64 = 0.0156 s), room for a setting change to
    // take hold a frame early or late.
    EXPECT_NEAR(s.time(), 0.875f, 0.02);
    Advance(0.25f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, StopEndsAtOnceAndCancelsADelayedStart) {
    auto& playing = MakeSource(1.0f);
    auto& waiting = MakeSource(1.0f);
    playing.Play();
    waiting.PlayDelayed(2);
    Advance(0.25f);
    playing.Stop();
    waiting.Stop();
    EXPECT_FALSE(playing.isPlaying());
    EXPECT_FALSE(waiting.isPlaying());
    // This reaches 2.75 s, inside the span from 2 to 3 s in which an uncancelled delayed start
    // would be sounding.
    Advance(2.5f);
    EXPECT_FALSE(waiting.isPlaying());
}

TEST_F(AudioSourceTest, SwitchingOffTheSourceOrItsObjectStopsItAndBlocksPlay) {
    struct Case {
        const char* what;
        void (*switchOff)(AudioSource&);
        void (*switchOn)(AudioSource&);
    };
    // Lambdas that capture nothing convert to the plain function pointers in Case.
    const Case cases[] = {
        {"component disabled", [](AudioSource& s) { s.SetEnabled(false); }, [](AudioSource& s) { s.SetEnabled(true); }},
        {"object deactivated", [](AudioSource& s) { s.object().SetActive(false); },
         [](AudioSource& s) { s.object().SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& s = MakeSource(1.0f);
        // Looping rules out the clip simply running out as the reason for silence.
        s.loop = true;
        s.Play();
        Advance(0.25f);
        c.switchOff(s);
        EXPECT_FALSE(s.isPlaying());
        s.Play();
        s.PlayDelayed(0.1f);
        EXPECT_FALSE(s.isPlaying());
        c.switchOn(s);
        // Longer than the 0.1 s delay asked for above, so a delayed start that had been kept while
        // switched off would show here.
        Advance(0.25f);
        EXPECT_FALSE(s.isPlaying()) << "switching back on does not resume";
    }
}

// While a scene is being built no enable or disable hook has run yet; a source started and
// switched off in that time is silent all the same.
TEST_F(AudioSourceTest, SwitchedOffBeforeItsHooksRanIsSilentAndEndsAtTheFrame) {
    AudioSource* source = nullptr;
    {
        // Holds back the enable and disable hooks until the inner scope closes, before the frame
        // below. isPlaying must therefore look at the enabled state itself and not wait for a
        // hook.
        Lifecycle::Batch building(engine.lifecycle());
        source = &MakeSource(1.0f);
        source->loop = true;
        source->Play();
        source->SetEnabled(false);
        EXPECT_FALSE(source->isPlaying());
    }
    Advance(0.25f);
    source->SetEnabled(true);
    EXPECT_FALSE(source->isPlaying()) << "the sound ended with the frame it was switched off in";
}

TEST_F(AudioSourceTest, PlayOnInactiveObjectDoesNothingUntilPlayedAfterActivation) {
    auto& s = MakeSource(1.0f, /*active=*/false);
    s.Play();
    EXPECT_FALSE(s.isPlaying());
    s.object().SetActive(true);
    // The earlier Play was dropped, not saved for activation.
    EXPECT_FALSE(s.isPlaying());
    s.Play();
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, PitchScalesHowFastTheClipRunsFromTheMomentItChanges) {
    auto& fast = MakeSource(1.0f);
    fast.pitch = 2;
    fast.Play();
    auto& slowed = MakeSource(1.0f);
    slowed.Play();
    Advance(0.25f);
    EXPECT_NEAR(fast.time(), 0.5f, 1e-4);
    Advance(0.25f);
    // Half the clip has played at normal pitch; the other half takes twice as long.
    EXPECT_FALSE(fast.isPlaying());
    // From position 0.5 at half speed, 0.875 s adds 0.4375, and the last half second of clip needs
    // 1 s of real time. It is still playing after 0.875 s and finished by 1.125 s.
    slowed.pitch = 0.5f;
    Advance(0.875f);
    EXPECT_TRUE(slowed.isPlaying());
    EXPECT_NEAR(slowed.time(), 0.5f + 0.875f * 0.5f, 0.02);
    Advance(0.25f);
    EXPECT_FALSE(slowed.isPlaying());
}

TEST_F(AudioSourceTest, PitchAtOrBelowZeroPlaysAtTheSlowestRateInsteadOfFreezing) {
    for (float pitch : {0.0f, -3.0f}) {
        SCOPED_TRACE(pitch);
        auto& s = MakeSource(0.05f);
        s.pitch = pitch;
        s.Play();
        Advance(2);
        EXPECT_TRUE(s.isPlaying());
        // The 0.05 s clip must outlast 2 s and be over by 5.5 s, so these times fit a kMinPitch
        // from about 0.0091 up to just under 0.025. Changing that constant beyond this range means
        // changing them too.
        EXPECT_NEAR(s.time(), 2 * Playback::kMinPitch, 1e-4);
        Advance(3.5f);
        EXPECT_FALSE(s.isPlaying());
    }
}

TEST_F(AudioSourceTest, MutedSourceKeepsPlayingSilentlyForTheClipsLength) {
    auto& s = MakeSource(1.0f);
    s.mute = true;
    s.Play();
    Advance(0.5f);
    EXPECT_TRUE(s.isPlaying());
    s.mute = false;
    Advance(0.25f);
    EXPECT_NEAR(s.time(), 0.75f, 1e-4);
    s.mute = true;
    Advance(0.375f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, NoClipOrAnEmptyClipPlaysNothing) {
    auto& none = MakeSource(1.0f);
    none.Play();
    none.clip = nullptr;
    none.Play();
    EXPECT_FALSE(none.isPlaying()) << "playing without a clip stops what was playing";

    auto& empty = MakeSource(0.0f);
    // With a length of zero there is nothing to wrap around, so looping must not keep the source
    // playing.
    empty.loop = true;
    empty.Play();
    Advance(0.25f);
    EXPECT_FALSE(empty.isPlaying());
    EXPECT_EQ(empty.time(), 0.0f);
}

TEST_F(AudioSourceTest, SwappingTheClipDuringPlayChangesNothingUntilTheNextPlay) {
    auto& s = MakeSource(1.0f);
    s.Play();
    // playingClip is what the last Play took up, separate from the clip setting that is changed
    // next.
    auto first = s.playingClip();
    s.clip = ClipOfSeconds(3.0f, "long");
    // Past the end of the 1 s clip but well short of the 3 s one, which shows whose length is
    // counting.
    Advance(1.25f);
    EXPECT_FALSE(s.isPlaying());
    s.Play();
    EXPECT_EQ(s.playingClip()->name, "long");
    EXPECT_NE(s.playingClip(), first);
    Advance(2.5f);
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWheneverTheSourceIsEnabled) {
    // Created inactive so that playOnAwake is set before the source is first enabled.
    auto& o = engine.CreateObject("speaker", nullptr, false);
    auto& s = o.AddComponent<AudioSource>();
    s.clip = ClipOfSeconds(1.0f);
    s.playOnAwake = true;
    EXPECT_FALSE(s.isPlaying());
    o.SetActive(true);
    EXPECT_TRUE(s.isPlaying());
    Advance(1.25f);
    EXPECT_FALSE(s.isPlaying());
    s.SetEnabled(false);
    // Each enabling starts the clip again, not just the first one.
    s.SetEnabled(true);
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, CopyTakesTheSettingsButNotTheSound) {
    auto& original = MakeSource(1.0f);
    original.loop = true;
    original.volume = 0.5f;
    original.pitch = 1.5f;
    original.Play();
    SceneObject& copyObject = engine.Instantiate(original.object());
    auto* copy = copyObject.GetComponent<AudioSource>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isPlaying());
    // Compares pointers: the copy shares the clip and does not duplicate its samples.
    EXPECT_EQ(copy->clip, original.clip);
    EXPECT_TRUE(copy->loop);
    EXPECT_EQ(copy->volume, 0.5f);
    EXPECT_EQ(copy->pitch, 1.5f);
    EXPECT_EQ(copy->playingClip(), nullptr);
    copy->Play();
    EXPECT_TRUE(copy->isPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourceLeavesTheOthersPlaying) {
    auto& doomed = MakeSource(1.0f);
    auto& kept = MakeSource(1.0f);
    doomed.Play();
    kept.Play();
    engine.Destroy(doomed.object());
    Advance(0.25f);
    EXPECT_TRUE(kept.isPlaying());
    // After the frame, the destroyed object is gone from the roots as well.
    EXPECT_EQ(engine.roots().size(), 1u);
}

}  // namespace
}  // namespace engine
