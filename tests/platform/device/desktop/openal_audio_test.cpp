/*
 * Drives the OpenAL backend through the engine's audio system, as a game would: sources play, the
 * engine's frames advance their timing, and Pump lets the backend catch up after each frame. The
 * counts it exposes tell which sounds are playing, waiting for a delayed start, or still to be
 * made. One fixture asks for a device that cannot be opened, to show that playing still works in
 * silence; the other uses the null output, so real buffers and sources are exercised.
 */
#include "platform/device/desktop/openal_audio.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"

namespace engine {
namespace {

// A constant level of 0.25, long enough for the given seconds at 44100 samples each.
std::shared_ptr<const AudioClip> Beep(float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(static_cast<std::size_t>(seconds * 44100), 0.25f);
    return clip;
}

class OpenAlAudioTest : public ::testing::Test {
protected:
    // Sources play from objects in the engine; the audio system tells the device about them.
    AudioSource& Source(std::shared_ptr<const AudioClip> clip) {
        AudioSource& s = engine_.CreateObject("speaker").AddComponent<AudioSource>();
        s.clip = std::move(clip);
        return s;
    }
    // The audio system takes ownership, so the returned pointer is good only while this backend
    // stays plugged in.
    OpenAlAudio* Plug(std::unique_ptr<OpenAlAudio> audio) {
        OpenAlAudio* raw = audio.get();
        engine_.System<AudioSystem>().SetBackend(std::move(audio));
        return raw;
    }
    // Pump comes after the engine's frame so that it sees what the sources did in that frame.
    void Frames(int n, OpenAlAudio& audio) {
        for (int i = 0; i < n; ++i) {
            engine_.Frame(1.0f / 60);
            audio.Pump();
        }
    }
    Engine engine_;
};

TEST_F(OpenAlAudioTest, WithoutADeviceTheGameIsSilentAndSaysSoOnce) {
    engine_.log().StartCapture();
    OpenAlAudio* audio = Plug(OpenAlAudio::Open(engine_.log(), "no such audio device"));
    EXPECT_FALSE(audio->hasDevice());
    ASSERT_EQ(engine_.log().captured().size(), 1u);
    EXPECT_TRUE(engine_.log().Contains("no audio device"));
    AudioSource& s = Source(Beep(0.5f));
    s.Play();
    s.volume = 0.5f;
    Frames(3, *audio);
    EXPECT_TRUE(s.isPlaying()) << "the engine's timing goes on without sound";
    EXPECT_EQ(audio->soundingCount(), 0u);
    s.Stop();
    // Playing, changing the volume and stopping add no further message.
    EXPECT_EQ(engine_.log().captured().size(), 1u);
}

// OpenAL's null output takes sounds like a real device and plays them to nobody, which lets
// the whole path run on a machine without a sound card.
class NullDeviceTest : public OpenAlAudioTest {
protected:
    void SetUp() override {
        // OpenAL Soft picks its driver from this variable when it starts up, so it is set before
        // Open.
        setenv("ALSOFT_DRIVERS", "null", 1);
        audio_ = Plug(OpenAlAudio::Open(engine_.log()));
        if (!audio_->hasDevice()) GTEST_SKIP() << "this OpenAL has no null output to play to";
    }
    OpenAlAudio* audio_ = nullptr;
};

TEST_F(NullDeviceTest, SourcesSoundWhilePlayingAndShareOneBufferPerClip) {
    auto clip = Beep(0.3f);
    AudioSource& a = Source(clip);
    AudioSource& b = Source(clip);
    a.Play();
    b.Play();
    EXPECT_EQ(audio_->soundingCount(), 2u);
    EXPECT_EQ(audio_->bufferCount(), 1u);
    a.Stop();
    EXPECT_EQ(audio_->soundingCount(), 1u);
    // The clip runs out after 0.3 s and the engine lets go of it.
    Frames(30, *audio_);
    EXPECT_FALSE(b.isPlaying());
    EXPECT_EQ(audio_->soundingCount(), 0u);
}

TEST_F(NullDeviceTest, ADelayedStartWaitsForItsTime) {
    AudioSource& s = Source(Beep(1));
    s.PlayDelayed(0.25f);
    EXPECT_EQ(audio_->waitingCount(), 1u);
    EXPECT_EQ(audio_->soundingCount(), 0u);
    // Six frames reach 0.1 s, short of the 0.25 s delay; twelve more reach 0.3 s, past it.
    Frames(6, *audio_);
    EXPECT_EQ(audio_->soundingCount(), 0u);
    Frames(12, *audio_);
    EXPECT_EQ(audio_->waitingCount(), 0u);
    EXPECT_EQ(audio_->soundingCount(), 1u);
}

// A clip whose samples are made when first asked for, counting how often they are.
std::shared_ptr<const AudioClip> Composed(std::atomic<int>& made) {
    // 4410 samples on one channel at 44100 a second make a clip of 0.1 s. The counter is held by
    // reference and must outlive any making of the samples; it is atomic so that they may be made
    // on another thread.
    return AudioClip::Deferred("composed", 44100, 1, 4410, [&made] {
        ++made;
        return std::vector<float>(4410, 0.1f);
    });
}

TEST_F(NullDeviceTest, PreparedClipsAreMadeAheadOneAFrameAfterTheFirstFrame) {
    std::atomic<int> made[3] = {0, 0, 0};
    std::shared_ptr<const AudioClip> clips[] = {Composed(made[0]), Composed(made[1]), Composed(made[2])};
    for (const auto& clip : clips) engine_.System<AudioSystem>().Prepare(clip);
    engine_.System<AudioSystem>().Prepare(clips[0]);
    EXPECT_EQ(audio_->toMakeCount(), 3u) << "each clip once";
    Frames(1, *audio_);
    EXPECT_EQ(audio_->makingCount(), 0u) << "nothing is made before the first frame is out";
    // Each frame moves one clip from the first count to the other, and clips begun earlier stay
    // counted: 1 and 2, then 2 and 1, then 3 and 0.
    for (std::size_t begun = 1; begun <= 3; ++begun) {
        Frames(1, *audio_);
        EXPECT_EQ(audio_->makingCount(), begun);
        EXPECT_EQ(audio_->toMakeCount(), 3 - begun);
    }
    // Asking for the samples makes sure they exist before Play, however far the making ahead has
    // come; the counts at the end show that it did not make them twice.
    for (const auto& clip : clips) clip->Samples();
    AudioSource& s = Source(clips[1]);
    s.Play();
    EXPECT_EQ(audio_->soundingCount(), 1u) << "a prepared clip sounds at once";
    EXPECT_EQ(audio_->waitingCount(), 0u);
    Frames(2, *audio_);
    for (auto& count : made) EXPECT_EQ(count, 1);
}

TEST_F(OpenAlAudioTest, WithoutADeviceNothingIsMadeAhead) {
    OpenAlAudio* audio = Plug(OpenAlAudio::Open(engine_.log(), "no such audio device"));
    std::atomic<int> made = 0;
    engine_.System<AudioSystem>().Prepare(Composed(made));
    Frames(3, *audio);
    EXPECT_EQ(audio->toMakeCount(), 0u);
    EXPECT_EQ(made, 0);
}

TEST_F(NullDeviceTest, DestroyedSourcesAndForgottenClipsAreReleased) {
    AudioSource* s = &Source(Beep(2));
    // Looping, and the 5 s delay below, keep either sound from ending or starting within the two
    // frames, so only the destruction can account for the zero counts.
    s->loop = true;
    s->Play();
    AudioSource& waiting = Source(Beep(2));
    waiting.PlayDelayed(5);
    engine_.DestroyImmediate(s->object());
    engine_.DestroyImmediate(waiting.object());
    Frames(2, *audio_);
    EXPECT_EQ(audio_->soundingCount(), 0u);
    EXPECT_EQ(audio_->waitingCount(), 0u);
    EXPECT_EQ(audio_->bufferCount(), 0u) << "nobody holds the clips any more";
}

}  // namespace
}  // namespace engine
