// The real game scene drawn in a (hidden) desktop window, and played through the window's
// own input callbacks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/swipe_gesture.h"
#include "content/scenes/game_scene.h"
#include "levels/level_reader.h"
#include "levels/tutorial_replay.h"
#include "platform/device/desktop/desktop_device.h"
// After the device's headers, which bring in the OpenGL declarations GLFW must not replace.
#include <GLFW/glfw3.h>

#include "economy/store_manager.h"
#include "flow/game_manager.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/camera.h"
#include "platform/ui/widget_input.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/puzzle_tiles.h"
#include "picture_pixels.h"
#include "support/shipped_levels.h"
#include "ui/ui_handler_base.h"
#include "support/open_window.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

using testing_support::PixelAt;
using testing_support::Rgb;
using testing_support::Difference;

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display (ctest runs this under xvfb-run)";
        auto levels = testing_support::ShippedLevels();
        engine_.scenes().Add("GameScene 1", [levels](engine::Engine& e) {
            content::BuildGameScene(e, {.levelsDirectory = levels});
        });
        engine_.scenes().LoadNow(0);
        engine::DesktopOptions options;
        options.window = {kWidth, kHeight, "test", false};
        options.offscreen = true;
        options.audio = false;
        auto made = testing_support::OpenWindow(engine_, options);
        ASSERT_TRUE(made) << made.error();
        device_ = std::move(made.value());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) device_->RunFrame(1.0f / 60.0f);
    }
    engine::Vec2 ScreenPointOf(const engine::SceneObject& o) const {
        engine::Vec3 p = engine::Camera::Main()->WorldToScreenPoint(o.position());
        return {p.x, p.y};
    }
    // Level 1 is one slide from solved: its tutorial's one move, dragged through the window's
    // own callbacks. Returns the move.
    levels::Move SolveLevelOne() {
        const auto level = levels::readLevelFile(testing_support::ShippedLevels() / "001.json");
        EXPECT_TRUE(level.ok());
        const auto replay = levels::replayTutorial(level.value());
        EXPECT_EQ(replay.moves.size(), 1u);
        const levels::Move move = replay.moves.front();
        const auto& block = *PuzzleTiles::Instance->blocksList[static_cast<std::size_t>(move.block)];
        EXPECT_NE(block.localPosition(), PuzzleTiles::Instance->posList[static_cast<std::size_t>(move.block)]);
        engine::Vec2 at = ScreenPointOf(block);
        const engine::Vec2 drag = app::ScreenDrag(move.direction);
        GLFWwindow* w = device_->window().handle();
        // Window coordinates run down from the top.
        engine::DesktopWindow::CursorPosCallback(w, at.x, kHeight - at.y);
        engine::DesktopWindow::MouseButtonCallback(w, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 0);
        Frames(1);
        engine::DesktopWindow::CursorPosCallback(w, at.x + drag.x, kHeight - at.y - drag.y);
        engine::DesktopWindow::MouseButtonCallback(w, GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, 0);
        return move;
    }

    engine::Engine engine_;
    std::unique_ptr<engine::DesktopDevice> device_;
};

TEST_F(GameWindowTest, TheBoardAndTheLevelLabelAreDrawn) {
    Frames(120);  // past the fade-in
    engine::Picture picture = device_->Capture();
    ASSERT_EQ(picture.width, kWidth);
    ASSERT_EQ(picture.height, kHeight);

    // Road blocks stand out from the land around the board.
    Rgb land = PixelAt(picture, {20, 300});
    int roads = 0;
    for (const auto& block : PuzzleTiles::Instance->blocksList) {
        if (!block || block->GetComponent<engine::MeshRenderer>() == nullptr) continue;
        engine::Vec2 at = ScreenPointOf(*block);
        ASSERT_GT(at.x, 0);
        ASSERT_LT(at.x, kWidth);
        ASSERT_GT(at.y, 0);
        ASSERT_LT(at.y, kHeight);
        if (PixelAt(picture, at).r == land.r && PixelAt(picture, at).g == land.g) continue;
        ++roads;
    }
    EXPECT_GE(roads, 6) << "road blocks of level 1 drawn apart from the land";

    // "LEVEL 1" is light text on the land: some pixels inside its label are near white.
    auto& label = BaseGame::UIHandlerBase::Instance->levelTxt->object();
    engine::Vec2 centre = engine_.System<engine::WidgetInput>().ScreenCenterOf(label);
    int light = 0;
    for (int dx = -120; dx <= 120; dx += 2)
        for (int dy = -20; dy <= 20; dy += 2) {
            Rgb p = PixelAt(picture, {centre.x + static_cast<float>(dx), centre.y + static_cast<float>(dy)});
            if (p.r > 220 && p.g > 220 && p.b > 220) ++light;
        }
    EXPECT_GT(light, 40);
    EXPECT_GT(Difference(PixelAt(picture, centre), land), 0);
}

TEST_F(GameWindowTest, ASwipeThroughTheWindowSlidesTheBlock) {
    Frames(75);
    ASSERT_TRUE(PuzzleController::movingActive);
    auto& board = *PuzzleTiles::Instance;
    const levels::Move move = SolveLevelOne();
    auto& block = *board.blocksList[static_cast<std::size_t>(move.block)];
    Frames(20);
    EXPECT_EQ(block.localPosition(), board.posList[static_cast<std::size_t>(move.block)]);
    EXPECT_FALSE(PuzzleController::movingActive);  // solved: the car drives
}

// Solved in the window, the level ends on the level-complete page, drawn after it has paid.
TEST_F(GameWindowTest, SolvingLevelOneEndsOnTheLevelCompletePageThatPays) {
    Frames(75);
    SolveLevelOne();
    Frames(60 * 9);
    auto& ui = *BaseGame::UIHandlerBase::Instance;
    ASSERT_TRUE(ui.pages[2]->activeSelf());
    EXPECT_GT(BaseGame::GameManager::coinsCollected, 0);
    EXPECT_EQ(StoreManager::GetCoins(), BaseGame::GameManager::coinsCollected);
    EXPECT_EQ(ui.textfields[2]->text, std::to_string(BaseGame::GameManager::coinsCollected));
    engine::Picture picture = device_->Capture();
    // The page's white title shows over the dimmed game.
    engine::Vec2 title = engine_.System<engine::WidgetInput>().ScreenCenterOf(*ui.pages[2]->FindChild("Title"));
    int light = 0;
    for (int dx = -200; dx <= 200; dx += 2) {
        Rgb p = PixelAt(picture, {title.x + static_cast<float>(dx), title.y});
        if (p.r > 220 && p.g > 220 && p.b > 220) ++light;
    }
    EXPECT_GT(light, 20);
}

}  // namespace
