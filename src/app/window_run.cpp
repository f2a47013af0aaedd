/*
 * Connects the engine to a desktop device, either as a visible window with sound that plays the
 * game or as a hidden, silent one that draws frames to a file. RB_HAVE_DESKTOP selects these
 * functions or versions that only report a failure, so callers link against the same names in both
 * builds.
 */
#include "app/window_run.h"

#include "app/shutdown_signals.h"

#ifdef RB_HAVE_DESKTOP
#include "platform/device/desktop/desktop_device.h"
#endif

namespace app {

#ifdef RB_HAVE_DESKTOP
namespace {
engine::DesktopOptions DeviceOptions(const AppOptions& options, bool offscreen) {
    engine::DesktopOptions d;
    d.window.width = options.width;
    d.window.height = options.height;
    d.window.title = "Road Blocks";
    d.window.visible = !offscreen;
    d.offscreen = offscreen;
    // Pictures are made silently.
    d.audio = !offscreen;
    return d;
}
}  // namespace

bool HasWindow() { return true; }

int PlayInWindow(engine::Engine& engine, const AppOptions& options, std::ostream& err) {
    auto device = engine::DesktopDevice::Create(engine, DeviceOptions(options, false));
    if (!device) {
        err << "roadblocks: " << device.error() << "\n";
        // Kept apart from the 0 of a finished game, so the caller can tell that no window ever
        // opened.
        return -1;
    }
    if (options.fullscreen) device.value()->window().SetFullscreen(true);
    // The function itself is passed, not its result, so the device can ask again while it runs and
    // see a signal that arrives mid-game.
    device.value()->Run(ShutdownRequested);
    return 0;
}

int TakeScreenshot(engine::Engine& engine, const AppOptions& options, const std::function<void()>& before,
                   std::ostream& out, std::ostream& err) {
    auto device = engine::DesktopDevice::Create(engine, DeviceOptions(options, true));
    if (!device) {
        err << "roadblocks: cannot draw the screenshot: " << device.error() << "\n";
        return 1;
    }
    // An empty function is skipped, as calling one would throw. The device is created first, so a
    // failure there returns before this work is run.
    if (before) before();
    if (auto error = device.value()->RenderFrames(options.screenshotFrames, options.screenshotFile)) {
        err << "roadblocks: " << error->message << "\n";
        return 1;
    }
    out << "screenshot written to " << options.screenshotFile << "\n";
    return 0;
}
#else
bool HasWindow() { return false; }

int PlayInWindow(engine::Engine&, const AppOptions&, std::ostream& err) {
    err << "roadblocks: this build has no desktop window (GLFW, OpenGL or OpenAL were missing)\n";
    return -1;
}

int TakeScreenshot(engine::Engine&, const AppOptions&, const std::function<void()>&, std::ostream&,
                   std::ostream& err) {
    err << "roadblocks: this build cannot draw (GLFW, OpenGL or OpenAL were missing)\n";
    return 1;
}
#endif

}  // namespace app
