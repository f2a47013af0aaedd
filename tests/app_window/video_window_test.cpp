// The game from the boot scene in a (hidden) desktop window: a rewarded video covers the game
// with its clip, its countdown and its close button, and the close button works by the mouse.
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/scenes/scene_list.h"
#include "platform/device/desktop/desktop_device.h"
// After the device's headers, which bring in the OpenGL declarations GLFW must not replace.
#include <GLFW/glfw3.h>

#include "platform/sdk/local_rewarded_video.h"
#include "platform/sdk/services.h"
#include "platform/ui/widget_input.h"
#include "services/ad_manager.h"
#include "picture_pixels.h"
#include "support/shipped_levels.h"
#include "support/open_window.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

using testing_support::PixelAt;
using testing_support::Rgb;

TEST(VideoWindowTest, AShownVideoCoversTheGameAndItsCloseButtonEndsItUnpaid) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display (ctest runs this under xvfb-run)";
    engine::Engine e;
    auto owned = std::make_unique<engine::LocalRewardedVideo>(e.time());
    auto* video = owned.get();
    e.System<engine::Services>().SetRewardedVideo(std::move(owned));
    content::RegisterScenes(e.scenes(), {.levelsDirectory = testing_support::ShippedLevels()});
    e.scenes().LoadNow(0);
    engine::DesktopOptions options;
    options.window = {kWidth, kHeight, "test", false};
    options.offscreen = true;
    options.audio = false;
    auto made = testing_support::OpenWindow(e, options);
    ASSERT_TRUE(made) << made.error();
    auto& device = *made.value();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) device.RunFrame(1.0f / 60.0f);
    };
    frames(30);
    ASSERT_EQ(e.scenes().activeName(), "Menu");
    engine::Picture menu = device.Capture();
    ASSERT_TRUE(AdManager::Instance()->ShowRewarded());
    frames(30);
    engine::Picture shown = device.Capture();
    // The clip's sky fills the top of the screen where the menu was dark.
    Rgb before = PixelAt(menu, {40, kHeight - 300});
    Rgb sky = PixelAt(shown, {40, kHeight - 300});
    EXPECT_LT(before.b, 100);
    EXPECT_GT(sky.b, 200);
    EXPECT_GT(sky.g, 150);

    auto& close = *e.Find("Rewarded video")->FindChild("Screen/Close");
    engine::Vec2 at = e.System<engine::WidgetInput>().ScreenCenterOf(close);
    GLFWwindow* w = device.window().handle();
    engine::DesktopWindow::CursorPosCallback(w, at.x, kHeight - at.y);
    engine::DesktopWindow::MouseButtonCallback(w, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 0);
    frames(1);
    engine::DesktopWindow::MouseButtonCallback(w, GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, 0);
    frames(3);
    EXPECT_FALSE(video->isShowing());
    frames(2);
    Rgb after = PixelAt(device.Capture(), {40, kHeight - 300});
    EXPECT_EQ(after.b, before.b);
}

}  // namespace
