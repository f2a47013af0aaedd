// The game's very first frame in a (hidden) window, from the boot scene as the game starts.
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/scenes/scene_list.h"
#include "picture_pixels.h"
#include "platform/device/desktop/desktop_device.h"
#include "platform/store/memory_prefs.h"
#include "platform/store/prefs_service.h"
#include "support/open_window.h"
#include "support/shipped_levels.h"

namespace {

using testing_support::Difference;
using testing_support::PixelAt;
using testing_support::Rgb;

// Just one frame is run before the capture, so the colour must already be there when that frame is
// drawn; a background that came up a frame later would fail.
TEST(FirstFrameTest, TheBootSceneShowsTheLoadingColourOnTheFirstFrame) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display (ctest runs this under xvfb-run)";
    engine::Engine engine;
    // Installed before the scenes load, so that scene code asking for preferences finds the store
    // in memory.
    engine.System<engine::PrefsService>().Install(std::make_unique<engine::MemoryPrefs>());
    content::RegisterScenes(engine.scenes(), {.levelsDirectory = testing_support::ShippedLevels()});
    engine.scenes().LoadNow(0);
    engine::DesktopOptions options;
    options.window = {270, 480, "test", false};
    options.offscreen = true;
    options.audio = false;
    auto device = testing_support::OpenWindow(engine, options);
    ASSERT_TRUE(device) << device.error();
    device.value()->RunFrame(1.0f / 60);
    const engine::Picture frame = device.value()->Capture();
    // The loading screens' dark blue.
    const Rgb expected{0x1e, 0x2a, 0x38};
    // Two opposite corners and the centre of the 270 by 480 window. The three channel differences
    // are summed, so a pixel of 0x1f, 0x2b, 0x39 still passes with 1 + 1 + 1 = 3.
    for (engine::Vec2 at : {engine::Vec2{5, 5}, engine::Vec2{135, 240}, engine::Vec2{265, 475}})
        EXPECT_LE(Difference(PixelAt(frame, at), expected), 3) << "at " << at.x << ", " << at.y;
}

}  // namespace
