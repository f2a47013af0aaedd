#pragma once
// Opens a desktop device for a window test. A virtual X server resets when its last client
// leaves, and a window opened while it does finds no display: when a test program runs all its
// tests in one process under xvfb-run, the window of one test can close just as the next one
// opens. That failure is tried again for a moment; any other is returned at once.
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/device/desktop/desktop_device.h"

namespace testing_support {

inline engine::Expected<std::unique_ptr<engine::DesktopDevice>> OpenWindow(engine::Engine& engine,
                                                                           const engine::DesktopOptions& options) {
    const char* display = std::getenv("DISPLAY");
    auto made = engine::DesktopDevice::Create(engine, options);
    for (int attempt = 0; attempt < 40 && !made && display && *display && made.error().rfind("no display", 0) == 0;
         ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        made = engine::DesktopDevice::Create(engine, options);
    }
    return made;
}

}  // namespace testing_support
