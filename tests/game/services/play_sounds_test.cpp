/*
 * Plays slides and a completion drive on a real board and reads back which clip an effect channel
 * holds. A swipe goes through the fixture's device, the slide it starts uses channel two, and
 * Playing returns the clip name from the audio source. The 1.1 s run in SetUp gets past the first
 * second of a level, when swipes are still closed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "puzzle/drive_car_on_complete.h"
#include "puzzle/puzzle_controller.h"
#include "support/board_fixture.h"
#include "support/sound_rig.h"

namespace {

using testing_support::BoardFixture;
using testing_support::Playing;

// A 3 x 3 board with the last cell empty; the sound manager's slide clips last 0.5 s.
class PlaySoundsTest : public BoardFixture {
protected:
    void SetUp() override {
        AddLevel({.size = 3, .blanks = {8}});
        sound = &testing_support::BuildSoundRig(engine);
        Start();
        device.RunSeconds(1.1f);
    }
    SoundManager* sound = nullptr;
};

TEST_F(PlaySoundsTest, EverySlideStartsARandomSlideClipUnlessOneIsStillPlaying) {
    std::set<std::string> heard;
    // Block 7 steps aside, then block 4 slides down into its cell and back up, over and over,
    // never leaving the board solved.
    Swipe(7, {100, 0});
    FinishSlide();
    device.RunSeconds(0.6f);
    // Even rounds drag block 4 down into cell 7 and odd rounds bring it back, so it stands in cell
    // 4 again after twelve.
    for (int i = 0; i < 12; ++i) {
        Swipe(4, {0, i % 2 ? 100.0f : -100.0f});
        EXPECT_TRUE(sound->SOURCE2->isPlaying()) << i;
        heard.insert(Playing(sound->SOURCE2.get()));
        FinishSlide();
        device.RunSeconds(0.6f);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"fx2 0", "fx2 1", "fx2 2"}));

    // A slide takes 0.2 s and the clip 0.5 s, so the second slide finds channel two still busy.
    Swipe(4, {0, -100});
    std::string first = Playing(sound->SOURCE2.get());
    FinishSlide();
    Swipe(4, {0, 100});
    FinishSlide();
    EXPECT_EQ(CellOf(4), 4);
    EXPECT_EQ(Playing(sound->SOURCE2.get()), first);
}

TEST_F(PlaySoundsTest, NoSlideSoundWhenEffectsAreMuted) {
    sound->DisableSounds();
    Swipe(7, {100, 0});
    FinishSlide();
    EXPECT_EQ(CellOf(7), 8);
    EXPECT_FALSE(sound->SOURCE2->isPlaying());
}

// Clip zero is already 0.3 s in, so its name alone could not show a restart; the time back at 0
// does.
TEST_F(PlaySoundsTest, TheCompletionDriveStartsChannelOneClipZero) {
    auto& car = engine.CreateObject("Car", levels[0]).AddComponent<DriveCarOnComplete>();
    sound->PlaySource1Clip(0, 0);
    device.RunSeconds(0.3f);
    car.FinishTheMove();
    EXPECT_EQ(Playing(sound->SORUCE1.get()), "fx1 0");
    EXPECT_NEAR(sound->SORUCE1->time(), 0, 1e-4f);
}

}  // namespace
