/*
 * Checks how a clip works out its length and when its samples get made. A deferred clip is given
 * its format and frame count up front, so it can tell its length before any sample exists. Its
 * maker runs on the first Samples() call, or bit by bit through MakeSlice(). Counters captured by
 * the makers show how often they ran.
 */
#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <optional>
#include <thread>

namespace engine {
namespace {

TEST(AudioClipTest, LengthCountsFramesAcrossChannelsAndGuardsNonsenseFormats) {
    struct Case {
        int sampleRate;
        int channels;
        std::size_t samples;
        float length;
    };
    // 1500 samples in 2 channels are 750 frames, 0.75 s at 1000 Hz. A rate or channel count of
    // zero or less gives length 0.
    for (const Case& c : {Case{1000, 1, 1500, 1.5f}, Case{1000, 2, 1500, 0.75f}, Case{44100, 1, 0, 0.0f},
                          Case{0, 1, 1000, 0.0f}, Case{1000, 0, 1000, 0.0f}, Case{-8000, 1, 1000, 0.0f},
                          Case{1000, -2, 1000, 0.0f}}) {
        AudioClip clip;
        clip.sampleRate = c.sampleRate;
        clip.channels = c.channels;
        clip.samples.assign(c.samples, 0.0f);
        EXPECT_FLOAT_EQ(clip.length(), c.length) << c.sampleRate << " Hz, " << c.channels << " channels";
    }
}

TEST(AudioClipTest, ADeferredClipKnowsItsLengthAndIsMadeOnceWhenFirstRead) {
    int made = 0;
    // 1500 frames of 2 channels, hence the 3000 samples the maker returns.
    auto clip = AudioClip::Deferred("tune", 1000, 2, 1500, [&made] {
        ++made;
        return std::vector<float>(3000, 0.5f);
    });
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
    EXPECT_FALSE(clip->ready());
    EXPECT_EQ(made, 0);
    // Two threads asking at once still make it once.
    std::thread other([&] { clip->Samples(); });
    const auto& samples = clip->Samples();
    // Joined before made is read, as either thread may have run the maker.
    other.join();
    EXPECT_TRUE(clip->ready());
    EXPECT_EQ(made, 1);
    ASSERT_EQ(samples.size(), 3000u);
    EXPECT_EQ(samples[2999], 0.5f);
    EXPECT_EQ(&clip->Samples(), &samples);
}

TEST(AudioClipTest, AClipMadeInSlicesIsReadyAfterItsLastSliceAndAReadFinishesIt) {
    for (bool readEarly : {false, true}) {
        int slices = 0;
        // Two calls return nothing and the third delivers, so after one MakeSlice() an early read
        // has to run the remaining two.
        auto clip = AudioClip::DeferredInSlices("long", 1000, 1, 4, [&slices]() -> std::optional<std::vector<float>> {
            if (++slices < 3) return std::nullopt;
            return std::vector<float>(4, 0.25f);
        });
        EXPECT_FALSE(clip->MakeSlice());
        EXPECT_FALSE(clip->ready());
        if (readEarly) {
            EXPECT_EQ(clip->Samples().size(), 4u) << "a read makes the rest at once";
        } else {
            EXPECT_FALSE(clip->MakeSlice());
            EXPECT_TRUE(clip->MakeSlice());
        }
        EXPECT_TRUE(clip->ready());
        EXPECT_TRUE(clip->MakeSlice());
        EXPECT_EQ(slices, 3) << "no slice once made";
        EXPECT_EQ(clip->Samples()[3], 0.25f);
    }
}

TEST(AudioClipTest, ADeferredClipThatBreaksItsPromiseThrowsAndStaysUnmade) {
    // Promises 10 frames of one channel but makes 9 samples.
    auto clip = AudioClip::Deferred("short", 1000, 1, 10, [] { return std::vector<float>(9, 0.0f); });
    EXPECT_THROW(clip->Samples(), std::length_error);
    EXPECT_FALSE(clip->ready());
    EXPECT_TRUE(AudioClip().ready()) << "a plain clip is always ready";
}

}  // namespace
}  // namespace engine
