#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/device/desktop/desktop_device.h"

namespace engine {
namespace {

// Each test runs in its own process, so the window system starts here without a display.
TEST(NoDisplay, IsAClearErrorInsteadOfACrash) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    Engine engine;
    auto device = DesktopDevice::Create(engine, {});
    ASSERT_FALSE(device);
    EXPECT_EQ(device.error().rfind("no display: ", 0), 0u) << device.error();
    EXPECT_EQ(engine.FindSystem<GlRenderer>(), nullptr) << "nothing half made is left behind";
}

}  // namespace
}  // namespace engine
