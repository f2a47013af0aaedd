/*
 * Checks which calls the audio system makes on its device, and in what order. A journal device
 * turns each call into a line of text; a test acts on sources, advances frames, then takes the
 * lines and compares the whole list, so an extra or missing call fails too. Starts are passed on
 * during the Play call, while changed settings wait for the frame.
 */
#include "platform/audio/audio_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_test_support.h"

namespace engine {
namespace {

using testing_audio::AudioFixture;

// Writes down what a device is asked to do, one line a call.
class JournalDevice final : public AudioBackend {
public:
    // Keeps a reference, so the journal must outlive the device. The name is put before each line
    // to tell two devices apart.
    explicit JournalDevice(std::vector<std::string>& journal, std::string name = "")
        : journal_(journal), name_(std::move(name)) {}
    void Start(const AudioSource& s, float delay) override {
        // Reads the clip and position back from the source, so both must be set before the device
        // is called. std::to_string writes six decimals, hence "0.250000" in the expected lines.
        Note("start " + s.playingClip()->name + " delay " + std::to_string(delay) + " at " + std::to_string(s.time()));
    }
    // Needs the object's name, so the stop has to arrive while a destroyed source's object still
    // exists.
    void Stop(const AudioSource& s) override { Note("stop " + s.object().name()); }
    void Update(const AudioSource&, const AudioParams& p) override {
        Note("update volume " + std::to_string(p.volume) + (p.mute ? " muted" : "") + " pitch " +
             std::to_string(p.pitch) + (p.loop ? " loop" : ""));
    }

private:
    void Note(const std::string& line) { journal_.push_back(name_ + line); }
    std::vector<std::string>& journal_;
    std::string name_;
};

// The journal outlives the engine (bases are destroyed last), so the device can still write
// down the stops of sources that play until the engine goes.
struct Journal {
    std::vector<std::string> journal;
};

// Bases are destroyed in reverse order, so Journal must stay listed before AudioFixture, which
// holds the engine and through it the device.
class AudioSystemTest : public Journal, public AudioFixture, public ::testing::Test {
protected:
    AudioSystemTest() { engine.System<AudioSystem>().SetBackend(std::make_unique<JournalDevice>(journal)); }
    // Empties the journal as it returns it, so the next expectation sees just the calls made
    // since.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

using Lines = std::vector<std::string>;

TEST_F(AudioSystemTest, DeviceHearsStartsAtOnceAndSettingChangesOnceAtTheEndOfTheFrame) {
    auto& s = MakeSource(1.0f);
    s.PlayDelayed(0.25f);
    EXPECT_EQ(Take(), (Lines{"start clip delay 0.250000 at 0.000000"}));
    s.volume = 0.5f;
    s.volume = 0.25f;
    s.mute = true;
    EXPECT_TRUE(Take().empty());
    // One frame. The whole test spans 10 frames, about 0.16 s, inside the 0.25 s delay, so
    // settings reach the device even while a source is waiting.
    Advance(1.0f / 64);
    EXPECT_EQ(Take(), (Lines{"update volume 0.250000 muted pitch 1.000000"}));
    Advance(0.125f);
    EXPECT_TRUE(Take().empty()) << "unchanged settings are not sent again";
    s.loop = true;
    s.pitch = 2;
    Advance(1.0f / 64);
    EXPECT_EQ(Take(), (Lines{"update volume 0.250000 muted pitch 2.000000 loop"}));
}

TEST_F(AudioSystemTest, DeviceIsToldWhenASoundEndsForAnyReason) {
    auto& ran = MakeSource(0.5f);
    auto& stopped = MakeSource(5.0f);
    auto& disabled = MakeSource(5.0f);
    auto& destroyed = MakeSource(5.0f);
    ran.object().SetName("ran-out");
    stopped.object().SetName("stopped");
    disabled.object().SetName("disabled");
    destroyed.object().SetName("destroyed");
    for (AudioSource* s : {&ran, &stopped, &disabled, &destroyed}) s->Play();
    Take();
    stopped.Stop();
    disabled.SetEnabled(false);
    engine.Destroy(destroyed.object());
    Advance(0.75f);
    // The clip that runs out ends during the frames, at 0.5 s, and so comes after the three that
    // were ended by hand.
    EXPECT_EQ(Take(), (Lines{"stop stopped", "stop disabled", "stop destroyed", "stop ran-out"}));
    stopped.Stop();
    Advance(0.25f);
    EXPECT_TRUE(Take().empty()) << "a sound ends once";
}

TEST_F(AudioSystemTest, PlayingWithoutAClipOnlyStops) {
    auto& s = MakeSource(1.0f);
    s.Play();
    s.clip = nullptr;
    s.Play();
    EXPECT_EQ(Take(), (Lines{"start clip delay 0.000000 at 0.000000", "stop speaker"}));
}

TEST_F(AudioSystemTest, NewDeviceTakesOverSoundingSourcesWhereTheyAre) {
    auto& sounding = MakeSource(2.0f);
    auto& waiting = MakeSource(2.0f);
    sounding.Play();
    waiting.PlayDelayed(1);
    Advance(0.5f);
    Take();
    engine.System<AudioSystem>().SetBackend(std::make_unique<JournalDevice>(journal, "new "));
    // The old device is told to stop before the new one starts. The new one gets the current
    // state: 0.5 s into the first clip, and 0.5 s left of the other's 1 s delay.
    EXPECT_EQ(Take(), (Lines{"stop speaker", "stop speaker", "new start clip delay 0.000000 at 0.500000",
                             "new start clip delay 0.500000 at 0.000000"}));
    engine.System<AudioSystem>().SetBackend(nullptr);
    EXPECT_EQ(Take(), (Lines{"new stop speaker", "new stop speaker"}));
    Advance(0.5f);
    EXPECT_TRUE(sounding.isPlaying()) << "without a device the timing goes on";
}

}  // namespace
}  // namespace engine
