#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "puzzle/puzzle_block.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/puzzle_tiles.h"
#include "scenes/played_scene.h"

namespace {

class LockedBlockTest : public testing_support::PlayedSceneTest {};

// A tap on a locked block turns it a little and back with a soft knock; it stays on its cell.
// An open block is left alone by the tap.
TEST_F(LockedBlockTest, ALockedBlockShakesWhenTappedAndKeepsItsCell) {
    Load(1);
    WaitForPlay();
    // The level's curtain is gone after two seconds.
    device.RunSeconds(1.2f);
    ASSERT_NE(PuzzleTiles::Instance.get(), nullptr);
    engine::SceneObject& block = *PuzzleTiles::Instance->blocksList.at(0);
    auto& locked = *block.GetComponent<PuzzleBlock>();
    locked.isLocked = true;
    const engine::Vec3 cell = block.position();
    const engine::Quat turn = block.rotation();
    auto* knock = engine.FindObjectOfType<PuzzleController>()->object().GetComponent<engine::AudioSource>();
    ASSERT_NE(knock, nullptr);
    const engine::Vec3 onScreen = engine::Camera::Main()->WorldToScreenPoint(cell);
    device.Tap({onScreen.x, onScreen.y});
    device.RunFrames(2);
    EXPECT_TRUE(knock->isPlaying());
    float leastAlike = 1;
    for (int frame = 0; frame < 15; ++frame) {
        device.RunFrames(1);
        leastAlike = std::min(leastAlike, engine::Dot(block.forward(), turn * engine::Vec3::Forward()));
    }
    EXPECT_LT(leastAlike, 0.999f) << "it turns, by a few degrees";
    device.RunSeconds(0.5f);
    EXPECT_EQ(block.position(), cell);
    EXPECT_GT(engine::Dot(block.forward(), turn * engine::Vec3::Forward()), 0.99999f) << "and back";

    locked.isLocked = false;
    device.PressAt({onScreen.x, onScreen.y});
    device.RunFrames(4);
    EXPECT_GT(engine::Dot(block.forward(), turn * engine::Vec3::Forward()), 0.99999f) << "an open block does not shake";
}

}  // namespace
