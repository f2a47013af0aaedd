/*
 * Checks the synthesizer by measuring the samples it returns: pitch by zero crossings, envelopes
 * by the loudest sample in a time window, and levels by the overall peak. Sounds are added to a
 * Mix and rendered by Finish, at once or after partial Render calls, and a deferred clip does the
 * same work when it is sliced or read. Either route must give identical samples, so those tests
 * compare whole buffers for equality.
 */
#include "content/sound/synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace content::sound {
namespace {

// The largest absolute sample; an empty buffer gives 0.
float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

TEST(Synth, NotesAreTuned) {
    EXPECT_FLOAT_EQ(MidiToHz(69), 440);
    // Twelve notes up double the frequency, so 69 + 12 = 81 gives 880 Hz. Note 60 is nine below
    // 69: 440 * 2^(-9/12) is about 261.626.
    EXPECT_NEAR(MidiToHz(81), 880, 1e-3f);
    EXPECT_NEAR(MidiToHz(60), 261.626f, 1e-2f);
    // A tone's zero crossings come at its pitch.
    Mix mix(1, false);
    mix.Tone(0, 1, 441, 1, {{1}, {0.0001f, 1, 1, 0}});
    auto s = mix.Finish(1);
    int crossings = 0;
    for (std::size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
    // A wave crosses zero twice a cycle, so one second at 441 Hz gives about 882 crossings; the
    // margin of 3 covers the two ends.
    EXPECT_NEAR(crossings, 2 * 441, 3);
}

TEST(Synth, ANoteRisesDecaysToItsSustainAndFallsSilentAfterItsRelease) {
    Mix mix(1, false);
    // The attack peaks at 0.1 s, the decay reaches 0.5 at 0.15 s, and the note is held to 0.5 s
    // and released until 0.7 s. The windows below follow these times.
    mix.Tone(0, 0.5f, 441, 1, {{1}, {0.1f, 0.05f, 0.5f, 0.2f}});
    auto s = mix.Finish(1);
    auto loudest = [&](float from, float to) {
        float p = 0;
        for (auto i = static_cast<std::size_t>(from * kSampleRate); i < static_cast<std::size_t>(to * kSampleRate); ++i)
            p = std::max(p, std::abs(s[i]));
        return p;
    };
    EXPECT_LT(loudest(0, 0.02f), 0.25f) << "still rising";
    EXPECT_NEAR(loudest(0.09f, 0.11f), 1, 0.02f) << "the top of the attack";
    EXPECT_NEAR(loudest(0.45f, 0.5f), 0.5f, 0.03f) << "held at the sustain level";
    // At 0.58 s, 0.08 of the 0.2 s release has passed, so the level is 0.5 * 0.6 = 0.3. The start
    // of the window is its loudest part.
    EXPECT_NEAR(loudest(0.58f, 0.6f), 0.5f * (1 - 0.08f / 0.2f), 0.04f) << "releasing";
    EXPECT_EQ(loudest(0.71f, 1), 0) << "silent after the release";
}

TEST(Synth, FinishScalesTheLoudestSampleToThePeak) {
    Mix mix(0.5f, false);
    Timbre t{{1, 0.5f}, {0.01f, 0.1f, 0.5f, 0.1f}};
    mix.Tone(0, 0.2f, 300, 3, t);
    mix.Tone(0.1f, 0.2f, 450, 3, t);
    EXPECT_FLOAT_EQ(Peak(mix.Finish(0.8f)), 0.8f);
    // An empty mix has a peak of 0, so scaling must not divide by it.
    EXPECT_EQ(Peak(Mix(0.1f, false).Finish(0.8f)), 0) << "silence stays silence";
}

TEST(Synth, ALoopingMixWrapsTailsToItsStartAndAPlainOneDropsThem) {
    Timbre t{{1}, {0.001f, 1, 1, 0.05f}};
    Mix looping(1, true), plain(1, false);
    // The tone runs from 0.9 to 1.2 s and fades by 1.25 s, so a quarter of a second lies past the
    // end of the one-second mix.
    for (Mix* m : {&looping, &plain}) m->Tone(0.9f, 0.3f, 200, 1, t);
    auto wrapped = looping.Finish(1), dropped = plain.Finish(1);
    float wrappedHead = 0, droppedHead = 0;
    for (std::size_t i = 0; i < 4410; ++i) {
        wrappedHead = std::max(wrappedHead, std::abs(wrapped[i]));
        droppedHead = std::max(droppedHead, std::abs(dropped[i]));
    }
    EXPECT_GT(wrappedHead, 0.5f);
    EXPECT_EQ(droppedHead, 0);
}

TEST(Synth, NoiseFollowsItsSeed) {
    auto make = [](std::uint64_t seed) {
        Mix mix(0.2f, false);
        mix.Noise(0, 0.1f, 1, {0.001f, 0.1f, 1, 0.05f}, {0.3f, 0.01f}, seed);
        return mix.Finish(1);
    };
    EXPECT_EQ(make(5), make(5));
    EXPECT_NE(make(5), make(6));
}

TEST(Synth, APieceMadeInSlicesIsTheSameAsOneMadeAtOnce) {
    auto piece = [](Mix& mix) {
        for (int i = 0; i < 40; ++i)
            mix.Tone(0.05f * static_cast<float>(i), 0.3f, 200.0f + 10.0f * static_cast<float>(i), 0.5f,
                     {{1, 0.5f}, {0.01f, 0.1f, 0.5f, 0.1f}, 5, 10});
        mix.Noise(0.2f, 0.5f, 0.3f, {}, {0.3f, 0.01f}, 9);
    };
    auto sliced = MakeDeferredClip("sliced", 2.5f, true, 0.7f, piece);
    // Starts at 1 because the call that returns true also makes a slice but ends the loop before
    // the count goes up.
    int slices = 1;
    while (!sliced->MakeSlice()) ++slices;
    EXPECT_GT(slices, 3) << "a piece of " << 40 * 0.4f << " s of sound takes several slices";
    auto whole = MakeDeferredClip("whole", 2.5f, true, 0.7f, piece);
    EXPECT_EQ(sliced->Samples(), whole->Samples());
    Mix direct(2.5f, true);
    piece(direct);
    // One slice is not enough for this piece, so Render reports work left and Finish has to
    // complete a partly rendered mix.
    EXPECT_FALSE(direct.Render(kSliceSamples));
    EXPECT_EQ(direct.Finish(0.7f), whole->Samples()) << "a mix rendered in part finishes the same";
}

TEST(Synth, ALongSoundIsAddedOverSeveralSlicesAsItWouldBeAtOnce) {
    const Timbre t{{1, 0.5f, 0.25f}, {0.01f, 0.5f, 0.5f, 0.2f}, 6, 20};
    Mix sliced(6, false), whole(6, false);
    for (Mix* m : {&sliced, &whole}) {
        m->Slide(0, 5, 48, 72, 1.2f, 0.6f, t);
        m->Noise(0, 5, 0.25f, {0.4f, 1, 1, 0.7f}, {0.01f, 0.001f}, 41);
    }
    int slices = 1;
    while (!sliced.Render(1000)) ++slices;
    // At 44100 samples a second, 5.2 s is about 229000 samples, so two such sounds need some 458
    // slices; far fewer would mean that a slice overran its limit.
    EXPECT_GT(slices, 400) << "two sounds of 5.2 s, 1000 samples a slice";
    EXPECT_EQ(sliced.Finish(1), whole.Finish(1));
}

TEST(Synth, ADeferredClipIsComposedOnlyWhenItsSamplesAreRead) {
    int composed = 0;
    auto clip = MakeDeferredClip("beep", 0.5f, false, 0.5f, [&composed](Mix& mix) {
        ++composed;
        mix.Tone(0, 0.2f, 440, 1, {{1}, {0.01f, 0.1f, 0.5f, 0.1f}});
    });
    EXPECT_EQ(clip->name, "beep");
    EXPECT_EQ(clip->sampleRate, kSampleRate);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(composed, 0);
    // Half a second at 44100 samples a second is 22050.
    EXPECT_EQ(clip->Samples().size(), 22050u);
    EXPECT_FLOAT_EQ(Peak(clip->Samples()), 0.5f);
    // Samples() has been called twice by now, so a count of 1 shows that the first result is kept.
    EXPECT_EQ(composed, 1);
}

}  // namespace
}  // namespace content::sound
