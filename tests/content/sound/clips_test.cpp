/*
 * Checks the game's sound clips by measuring their samples. A shared table pairs each clip with
 * its getter and allowed length, and two tests walk it for loudness, range and quiet ends. The
 * others cover what the table cannot: the seam of the looping music, differences between clips,
 * and indexes out of range.
 */
#include "content/sound/clips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

namespace content::sound {
namespace {

using ClipPtr = std::shared_ptr<const engine::AudioClip>;

// Holds the getter rather than the clip, so a test can ask twice and compare the pointers. Both
// length limits are in seconds and inclusive.
struct ClipCase {
    std::string name;
    std::function<ClipPtr()> get;
    float minSeconds, maxSeconds;
};

std::vector<ClipCase> AllClips() {
    return {
        {"slide 0", [] { return SlideClip(0); }, 0.1f, 0.5f},
        {"slide 1", [] { return SlideClip(1); }, 0.1f, 0.5f},
        {"slide 2", [] { return SlideClip(2); }, 0.1f, 0.5f},
        {"drive", DriveClip, 2.0f, 6.0f},
        {"coin", CoinClip, 0.1f, 1.0f},
        {"chime", ChimeClip, 0.3f, 2.0f},
        {"click", ClickClip, 0.02f, 0.2f},
        {"play music", [] { return MusicClip(kPlayMusic); }, 8.0f, 40.0f},
        {"fail music", [] { return MusicClip(kFailMusic); }, 1.0f, 5.0f},
        {"complete music", [] { return MusicClip(kCompleteMusic); }, 1.0f, 5.0f},
    };
}

TEST(Clips, EveryClipIsAudibleMonoAtTheRightLengthWithoutClipping) {
    for (const ClipCase& c : AllClips()) {
        SCOPED_TRACE(c.name);
        ClipPtr clip = c.get();
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->sampleRate, 44100);
        EXPECT_EQ(clip->channels, 1);
        EXPECT_GE(clip->length(), c.minSeconds);
        EXPECT_LE(clip->length(), c.maxSeconds);
        float peak = 0;
        double energy = 0;
        for (float s : clip->Samples()) {
            // Tested before the peak, because std::max(peak, s) keeps the old peak when s is not a
            // number and would hide it.
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::abs(s));
            energy += static_cast<double>(s) * s;
        }
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.3f) << "loud enough to hear";
        // This is the mean of the squared samples, so 1e-4 stands for an effective level of 0.01.
        // A single loud sample passes the peak test but not this one.
        EXPECT_GT(energy / static_cast<double>(clip->Samples().size()), 1e-4) << "more than a blip";
        // Compares addresses: the second call must return the same clip object, not an equal copy.
        EXPECT_EQ(c.get(), clip) << "made once and shared";
    }
}

TEST(Clips, OneShotSoundsFadeToSilence) {
    for (const ClipCase& c : AllClips()) {
        // The play music loops, so it has to keep sounding at its ends and is tested for its seam
        // instead.
        if (c.name == "play music") continue;
        ClipPtr clip = c.get();
        EXPECT_LT(std::abs(clip->Samples().back()), 0.01f) << c.name << " ends with a click";
        EXPECT_LT(std::abs(clip->Samples().front()), 0.05f) << c.name << " starts with a click";
    }
}

TEST(Clips, ThePlayMusicLoopsWithoutASeam) {
    ClipPtr music = MusicClip(kPlayMusic);
    const auto& s = music->Samples();
    // Around the seam the wave moves no more than it does from one sample to the next
    // anywhere inside a musical passage.
    EXPECT_LT(std::abs(s.back() - s.front()), 0.05f);
    // And it does not just fall silent there: the loop plays through.
    double around = 0;
    // At 44100 samples a second, 2205 samples are 0.05 seconds. Each step adds one from the start
    // and one from the end, hence the division by 4410 for the mean.
    for (std::size_t i = 0; i < 2205; ++i) around += std::abs(s[i]) + std::abs(s[s.size() - 1 - i]);
    EXPECT_GT(around / 4410, 0.005);
}

TEST(Clips, TheThreeSlidesSoundDifferent) {
    // Compares the sample data of each pair once: 0 with 1, 0 with 2, 1 with 2. Distinct pointers
    // to equal sounds would fail.
    for (int i = 0; i < kSlideClipCount; ++i)
        for (int j = i + 1; j < kSlideClipCount; ++j) EXPECT_NE(SlideClip(i)->Samples(), SlideClip(j)->Samples());
    EXPECT_NE(MusicClip(0)->Samples(), MusicClip(2)->Samples());
}

TEST(Clips, IndexesOutsideTheListsThrow) {
    // The count itself is the first index past the end, so both edges of the range are tried.
    for (int bad : {-1, kSlideClipCount}) EXPECT_THROW(SlideClip(bad), std::out_of_range);
    for (int bad : {-1, kMusicClipCount}) EXPECT_THROW(MusicClip(bad), std::out_of_range);
}

}  // namespace
}  // namespace content::sound
