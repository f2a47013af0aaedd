#pragma once
// The browser's device: the desktop device on the page's canvas (GLFW and WebGL 2 through
// emscripten), its frames run by the browser's animation frames.
//
// - The canvas fills the viewport's height in a portrait box (the full viewport on a phone held
//   upright; bars at the sides when it is turned) at the device pixel ratio, and follows both.
// - The page's safe-area insets reach the game as the screen's safe area.
// - The first finger on the screen is the pointer (press, drag, release); a second is ignored
//   until the first is lifted. The mouse reaches the game through GLFW as on the desktop.
// - A hidden page (another tab, a phone asleep) pauses the game: no frames, sounds held.
// - A release runs the game's frame at once, inside the browser's event, so what the click
//   does (opening a link in a new tab) happens in the click itself.
// - The store is the browser's local storage and links open in new tabs.
#include <memory>

#include "platform/core/engine.h"
#include "platform/device/desktop/desktop_device.h"

namespace engine {

class WebDevice {
public:
    static Expected<std::unique_ptr<WebDevice>> Create(Engine& engine, const RendererFonts& fonts);
    WebDevice(const WebDevice&) = delete;
    WebDevice& operator=(const WebDevice&) = delete;
    ~WebDevice();

    // Hands the frames to the browser for good: it never returns, and the page plays on.
    [[noreturn]] void Run();

    DesktopDevice& desktop() { return *desktop_; }

    // What the page's event listeners report (canvas pixels, y down).
    enum class Touch { down, move, up };
    void Touched(Touch phase, double x, double y);
    void PointerReleased();
    void VisibilityChanged(bool hidden);

private:
    explicit WebDevice(std::unique_ptr<DesktopDevice> desktop);
    void Frame();
    void Step();
    void FitCanvas();
    // The phone's notch and home bar, where they reach into the canvas, keep the game's
    // controls away (Screen::safeArea); read every frame, as turning the phone moves them.
    void FollowSafeArea();

    std::unique_ptr<DesktopDevice> desktop_;
    int width_ = 0, height_ = 0;
    int frames_ = 0;
};

}  // namespace engine
