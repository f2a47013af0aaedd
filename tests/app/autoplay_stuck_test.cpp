#include <gtest/gtest.h>

#include <sstream>

#include "app/autoplay_bot.h"
#include "content/scenes/game_scene.h"
#include "platform/physics/collider.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/puzzle_tiles.h"
#include "support/shipped_levels.h"

namespace {

// A box between the camera and the board takes every press, as a too tall trigger box did:
// the bot's swipes move nothing, and it must neither print nor count them as slides.
TEST(AutoplayStuckTest, ASwipeThatMovesNothingIsNotASlide) {
    engine::Engine e(7);
    e.scenes().Add("GameScene 1", [](engine::Engine& en) {
        content::BuildGameScene(en, {.levelsDirectory = testing_support::ShippedLevels(), .testingLevel = 6});
    });
    e.scenes().LoadNow(0);
    engine::HeadlessDevice device(e);
    ASSERT_TRUE(device.RunUntil([] { return PuzzleTiles::Instance && PuzzleController::movingActive; }, 600));
    auto& wall = e.CreateObject("Wall");
    wall.SetPosition({0, 3, 0});
    wall.AddComponent<engine::BoxCollider>().size = {40, 0.5f, 40};
    std::ostringstream out;
    app::BotResult result = app::AutoplayBot(device, out).Play(1);
    EXPECT_EQ(result.slides, 0);
    EXPECT_EQ(result.levelsSolved, 0);
    EXPECT_EQ(out.str().find("slide "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("swipe did not move"), std::string::npos) << out.str();
}

}  // namespace
