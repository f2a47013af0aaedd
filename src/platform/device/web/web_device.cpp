#include "platform/device/web/web_device.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/device/web/web_file_offer.h"
#include "platform/device/web/web_url_opener.h"
#include "platform/sdk/services.h"

namespace engine {
namespace {

WebDevice*& Active() {
    static WebDevice* device = nullptr;
    return device;
}

// The canvas's drawing size: the box the page gives it, in device pixels.
EM_JS(void, rb_canvas_pixels, (int* size), {
    const canvas = Module["canvas"];
    const ratio = window.devicePixelRatio || 1;
    HEAP32[size >> 2] = Math.max(1, Math.round(canvas.clientWidth * ratio));
    HEAP32[(size >> 2) + 1] = Math.max(1, Math.round(canvas.clientHeight * ratio));
});

// The page's safe-area insets (env(safe-area-inset-*), read through a hidden probe) where they
// reach into the canvas's box, in canvas pixels: top, bottom, left, right.
EM_JS(void, rb_safe_insets, (float* insets), {
    const canvas = Module["canvas"];
    let probe = Module["safeAreaProbe"];
    if (!probe) {
        probe = document.createElement("div");
        probe.style.cssText = "position: fixed; top: 0; left: 0; width: 0; height: 0; visibility: hidden;" +
            "pointer-events: none; padding: env(safe-area-inset-top, 0px) env(safe-area-inset-right, 0px)" +
            " env(safe-area-inset-bottom, 0px) env(safe-area-inset-left, 0px);";
        document.body.appendChild(probe);
        Module["safeAreaProbe"] = probe;
    }
    const style = getComputedStyle(probe);
    const box = canvas.getBoundingClientRect();
    const scale = box.width > 0 ? canvas.width / box.width : 1;
    const reach = (inset, gap) => Math.max(0, (parseFloat(inset) || 0) - gap) * scale;
    HEAPF32[insets >> 2] = reach(style.paddingTop, box.top);
    HEAPF32[(insets >> 2) + 1] = reach(style.paddingBottom, window.innerHeight - box.bottom);
    HEAPF32[(insets >> 2) + 2] = reach(style.paddingLeft, box.left);
    HEAPF32[(insets >> 2) + 3] = reach(style.paddingRight, window.innerWidth - box.right);
});

// Touches are taken before GLFW sees them (it has no notion of fingers), on the way down to
// the canvas: only the first finger counts, and the page neither scrolls nor zooms under it.
// Sound may only start from a user's gesture, so the first touch also wakes the audio.
EM_JS(void, rb_listen_to_page, (), {
    const canvas = Module["canvas"];
    let finger = null;
    const wakeAudio = () => {
        const context = typeof AL !== "undefined" && AL.currentCtx ? AL.currentCtx.audioCtx : null;
        if (context && context.state === "suspended") context.resume();
    };
    const onTouch = (phase) => (event) => {
        if (event.target !== canvas) return;
        event.preventDefault();
        event.stopPropagation();
        wakeAudio();
        const box = canvas.getBoundingClientRect();
        for (const touch of event.changedTouches) {
            if (phase === 0) {
                if (finger !== null) continue;
                finger = touch.identifier;
            } else if (touch.identifier !== finger) {
                continue;
            }
            if (phase === 2) finger = null;
            _rb_web_touch(phase, (touch.clientX - box.left) * canvas.width / box.width,
                          (touch.clientY - box.top) * canvas.height / box.height);
        }
    };
    const options = {capture: true, passive: false};
    document.body.addEventListener("touchstart", onTouch(0), options);
    document.body.addEventListener("touchmove", onTouch(1), options);
    document.body.addEventListener("touchend", onTouch(2), options);
    document.body.addEventListener("touchcancel", onTouch(2), options);
    // Heard last, after GLFW has passed the release on.
    window.addEventListener("mouseup", () => _rb_web_released());
    window.addEventListener("mousedown", wakeAudio);
    window.addEventListener("keydown", wakeAudio);
    document.addEventListener("visibilitychange", () => _rb_web_visibility(document.hidden ? 1 : 0));
});

// The page shows its loading bar until the first frame; tests and measurements read these
// (the frame's work in milliseconds, without the browser's own compositing).
EM_JS(void, rb_frame_shown, (int count, double workMs), {
    Module["frames"] = count;
    Module["frameWorkMs"] = workMs;
    if (count !== 1) return;
    Module["firstFrameAt"] = performance.now();
    if (Module["onFirstFrame"]) Module["onFirstFrame"]();
});

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void rb_web_touch(int phase, double x, double y) {
    if (Active()) Active()->Touched(static_cast<WebDevice::Touch>(phase), x, y);
}
EMSCRIPTEN_KEEPALIVE void rb_web_released() {
    if (Active()) Active()->PointerReleased();
}
EMSCRIPTEN_KEEPALIVE void rb_web_visibility(int hidden) {
    if (Active()) Active()->VisibilityChanged(hidden != 0);
}
}

Expected<std::unique_ptr<WebDevice>> WebDevice::Create(Engine& engine, const RendererFonts& fonts) {
    int size[2] = {1, 1};
    rb_canvas_pixels(size);
    DesktopOptions options;
    options.window.width = size[0];
    options.window.height = size[1];
    options.window.title = "Road Blocks";
    options.fonts = fonts;
    auto desktop = DesktopDevice::Create(engine, options);
    if (!desktop) return DeviceError{desktop.error()};
    engine.System<Services>().SetUrlOpener(std::make_unique<WebUrlOpener>(engine.log()));
    engine.System<Services>().SetFileOffer(std::make_unique<WebFileOffer>(engine.log()));
    std::unique_ptr<WebDevice> device(new WebDevice(std::move(desktop.value())));
    device->FitCanvas();
    return device;
}

WebDevice::WebDevice(std::unique_ptr<DesktopDevice> desktop) : desktop_(std::move(desktop)) {
    Active() = this;
    rb_listen_to_page();
}

WebDevice::~WebDevice() {
    if (Active() == this) Active() = nullptr;
}

void WebDevice::Run() {
    emscripten_set_main_loop_arg([](void* device) { static_cast<WebDevice*>(device)->Frame(); }, this, 0, true);
    // Not reached: the browser runs the frames from here on.
    __builtin_unreachable();
}

void WebDevice::FitCanvas() {
    int size[2] = {1, 1};
    rb_canvas_pixels(size);
    if (size[0] == width_ && size[1] == height_) return;
    width_ = size[0];
    height_ = size[1];
    emscripten_set_canvas_element_size("#canvas", width_, height_);
    // GLFW reports the pointer in canvas pixels, so the window and its framebuffer are the
    // same size here.
    GLFWwindow* window = desktop_->window().handle();
    DesktopWindow::WindowSizeCallback(window, width_, height_);
    DesktopWindow::FramebufferSizeCallback(window, width_, height_);
}

void WebDevice::FollowSafeArea() {
    float insets[4] = {0, 0, 0, 0};
    rb_safe_insets(insets);
    desktop_->engine().screen().safeArea = {insets[0], insets[1], insets[2], insets[3]};
}

void WebDevice::Frame() {
    FitCanvas();
    FollowSafeArea();
    if (!desktop_->paused()) Step();
}

void WebDevice::Step() {
    double start = emscripten_get_now();
    desktop_->RunFrame(desktop_->NextFrameTime());
    rb_frame_shown(++frames_, emscripten_get_now() - start);
}

void WebDevice::Touched(Touch phase, double x, double y) {
    InputBridge& input = desktop_->window().input();
    input.CursorMoved(x, y);
    if (phase == Touch::down) input.LeftButton(true);
    if (phase == Touch::up) {
        input.LeftButton(false);
        PointerReleased();
    }
}

void WebDevice::PointerReleased() {
    if (!desktop_->paused()) Step();
}

void WebDevice::VisibilityChanged(bool hidden) {
    desktop_->SetPaused(hidden);
}

}  // namespace engine
