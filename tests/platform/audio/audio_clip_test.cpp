#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AudioClipTest, LengthCountsFramesAcrossChannelsAndGuardsNonsenseFormats) {
    struct Case {
        int sampleRate;
        int channels;
        std::size_t samples;
        float length;
    };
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

}  // namespace
}  // namespace engine
