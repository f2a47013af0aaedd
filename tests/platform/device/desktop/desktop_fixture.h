#pragma once
// Tests that need a real window: each opens a desktop device on its own engine. Without a
// display the test is skipped only when there is also no xvfb-run to make one (ctest runs
// these tests under xvfb-run).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/core/engine.h"
#include "platform/device/desktop/desktop_device.h"
#include "support/open_window.h"

namespace engine::test {

inline bool CanMakeDisplay() {
    return std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
}

inline bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

class DesktopTest : public ::testing::Test {
protected:
    static DesktopOptions Offscreen(int width, int height) {
        DesktopOptions o;
        o.window.width = width;
        o.window.height = height;
        o.offscreen = true;
        o.audio = false;
        return o;
    }

    // Leaves device_ empty when the test cannot go on: it is then skipped or has failed, as
    // fits. Tests go on only with a device: `Open(); if (!device_) return;`.
    void Open(const DesktopOptions& options = Offscreen(270, 480)) {
        if (!HasDisplay() && !CanMakeDisplay())
            GTEST_SKIP() << "no display, and no xvfb-run to make one: the desktop device cannot be tried here";
        auto made = testing_support::OpenWindow(engine_, options);
        ASSERT_TRUE(made) << made.error() << " (run under xvfb-run -a when there is no screen)";
        device_ = std::move(made.value());
    }

    Engine engine_;
    // Declared after the engine, so it goes first.
    std::unique_ptr<DesktopDevice> device_;
};

}  // namespace engine::test
