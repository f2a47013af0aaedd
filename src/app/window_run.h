#pragma once
// Playing in a desktop window, and pictures of the game drawn offscreen.
#include <functional>
#include <ostream>

#include "app/app_options.h"
#include "platform/core/engine.h"

namespace app {

// Whether this build has the desktop device.
bool HasWindow();
// Plays in a window until it is closed. Returns the exit status, or -1 when no window could
// be opened (the reason is written to `err`).
int PlayInWindow(engine::Engine& engine, const AppOptions& options, std::ostream& err);
// Renders the game offscreen; `before` runs first (the autoplay bot), then
// options.screenshotFrames frames are drawn and the last one written to options.screenshotFile.
int TakeScreenshot(engine::Engine& engine, const AppOptions& options, const std::function<void()>& before,
                   std::ostream& out, std::ostream& err);

}  // namespace app
