#include "platform/device/desktop/desktop_device.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "platform/audio/audio_system.h"
#include "platform/device/desktop/frame_clock.h"
#include "platform/device/desktop/gl_api.h"
#include "platform/device/desktop/openal_audio.h"
#include "platform/device/desktop/png_file.h"
#include "platform/device/desktop/software_raster_threads.h"

namespace engine {
namespace {

constexpr double kMinimisedWaitSeconds = 0.1;

bool SoftwareRasteriser() {
    const auto* name = reinterpret_cast<const char*>(gl::GetString(GL_RENDERER));
    const std::string renderer = name ? name : "";
    return renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos;
}

}  // namespace

Expected<std::unique_ptr<DesktopDevice>> DesktopDevice::Create(Engine& engine, const DesktopOptions& options) {
    WindowOptions windowOptions = options.window;
    windowOptions.visible = windowOptions.visible && !options.offscreen;
    // Offscreen frames, and the browser's (which has no copy of part of its back buffer), go
    // to a framebuffer of the renderer's own with its own depth.
#ifdef __EMSCRIPTEN__
    windowOptions.depth = false;
#else
    windowOptions.depth = !options.offscreen;
#endif
    LimitSoftwareRasterThreads();
    auto window = DesktopWindow::Open(engine.input(), windowOptions);
    if (!window) return DeviceError{window.error()};
    std::string missing;
    if (!gl::LoadGl(glfwGetProcAddress, missing)) return DeviceError{"no OpenGL 3.3: the driver lacks " + missing};

    // A software rasteriser copies a framebuffer to the window at the cost of drawing it, so
    // there a window's back buffer keeps the picture instead, shown by copying boxes of it;
    // a GPU copies for next to nothing and keeps the swap's pacing to the screen.
    if (!options.offscreen && SoftwareRasteriser()) window.value()->ShowByCopies();
    std::unique_ptr<RenderTarget> target;
    if (options.offscreen) {
        // Pictures come out at the size asked for, whatever the screen's pixel density.
        auto offscreen = RenderTarget::Offscreen(options.window.width, options.window.height);
        if (!offscreen) return DeviceError{offscreen.error()};
        target = std::move(offscreen.value());
    } else {
        Vec2 size = window.value()->framebufferSize();
        auto canvas = RenderTarget::Window(static_cast<int>(size.x), static_cast<int>(size.y),
                                           window.value()->backBufferCopy() != nullptr);
        if (!canvas) return DeviceError{canvas.error()};
        target = std::move(canvas.value());
    }
    GlRenderer& renderer = engine.System<GlRenderer>();
    if (auto error = renderer.Start(options.fonts)) return *error;
#ifndef __EMSCRIPTEN__
    // The browser paces frames itself.
    window.value()->SetSwapInterval(options.vsync && !options.offscreen ? 1 : 0);
#endif

    std::unique_ptr<DesktopDevice> device(
        new DesktopDevice(engine, std::move(window.value()), std::move(target), renderer));
    if (options.audio) {
        auto audio = OpenAlAudio::Open(engine.log());
        device->audio_ = audio.get();
        engine.System<AudioSystem>().SetBackend(std::move(audio));
    }
    return device;
}

DesktopDevice::DesktopDevice(Engine& engine, std::unique_ptr<DesktopWindow> window,
                             std::unique_ptr<RenderTarget> target, GlRenderer& renderer)
    : engine_(engine), window_(std::move(window)), target_(std::move(target)), renderer_(renderer), freedMemory_(engine) {
    renderer_.SetTarget(target_.get());
    engine_.screen() = {target_->width(), target_->height()};
    window_->OnFramebufferResized([this](int w, int h) { Resized(w, h); });
    window_->OnIconified([this](bool iconified) { SetPaused(iconified); });
    window_->OnRefresh([this] {
        if (!target_->offscreen() && renderer_.lastFrame().drawCalls > 0)
            Show({{0, 0, target_->width(), target_->height()}});
    });
}

DesktopDevice::~DesktopDevice() {
    // A backend that someone else put in place is left alone.
    if (audio()) engine_.System<AudioSystem>().SetBackend(nullptr);
    // GPU resources go while their context still exists.
    renderer_.Stop();
    renderer_.SetTarget(nullptr);
    target_.reset();
    window_.reset();
}

OpenAlAudio* DesktopDevice::audio() const {
    AudioSystem* system = engine_.FindSystem<AudioSystem>();
    // audio_ may outlive the object it points to, so it is only compared with the current backend
    // and handed out if they match.
    return system && audio_ && system->backend() == audio_ ? audio_ : nullptr;
}

void DesktopDevice::Resized(int width, int height) {
    if (target_->offscreen()) return;
    target_->Resize(width, height);
    renderer_.SetTarget(target_.get());
    engine_.screen() = {width, height};
}

void DesktopDevice::SetPaused(bool paused) {
    // Without this, a repeated unpause would restart the clock in the middle of play and lose
    // time.
    if (paused == paused_) return;
    paused_ = paused;
    if (OpenAlAudio* audio = this->audio()) audio->SetPaused(paused);
    if (!paused) clock_.Restart();
}

bool DesktopDevice::Step(float seconds, Picture* picture) {
    window_->PollEvents();
    if (paused_) return !window_->ShouldClose();
    engine_.Frame(seconds);
    if (OpenAlAudio* audio = this->audio()) audio->Pump();
    if (picture) *picture = target_->Read();
    if (target_->offscreen()) {
        // Nothing paces offscreen frames as showing them would, and a software rasteriser
        // queues them up (and the memory they hold) without end: wait for each one.
        gl::Finish();
    } else if (renderer_.lastFrame().redrawn) {
        Show(renderer_.lastFrame().boxes);
    } else {
        // The last picture still stands; without a swap to wait on, wait for input or for
        // the next frame's time instead of spinning.
        window_->WaitEvents(kIdleFrameSeconds);
    }
    freedMemory_.FrameDone();
    return !window_->ShouldClose();
}

void DesktopDevice::Show(const std::vector<PixelBox>& boxes) {
    // A whole picture is swapped in, which follows the window's size as the GL last saw it
    // (a copy of a box the window system's buffer no longer has is an X error that ends the
    // program); boxes of a picture drawn over the last one are copied.
    const BackBufferCopy* copy = window_->backBufferCopy();
    const PixelBox whole{0, 0, target_->width(), target_->height()};
    if (copy && !(boxes.size() == 1 && boxes.front() == whole)) {
        for (const PixelBox& box : boxes) copy->Show(box.Intersect(whole));
        return;
    }
    target_->Present();
    window_->SwapBuffers();
}

bool DesktopDevice::RunFrame(float seconds) {
    return Step(seconds, nullptr);
}

void DesktopDevice::Run(const std::function<bool()>& endRequested) {
    while (!window_->ShouldClose() && !(endRequested && endRequested())) {
        // Minimised, it still looks at the request a few times a second.
        if (paused_) window_->WaitEvents(kMinimisedWaitSeconds);
        const double start = window_->Now();
        const bool running = !paused_;
        Step(NextFrameTime(), nullptr);
        // A picture shown by copying waits on no screen refresh as a swap does: the rest of
        // the frame's time is spent waiting for input instead of drawing more frames.
        const double left = kIdleFrameSeconds - (window_->Now() - start);
        if (running && renderer_.lastFrame().redrawn && window_->backBufferCopy() && left > 0)
            window_->WaitEvents(left);
    }
}

std::optional<DeviceError> DesktopDevice::RenderFrames(int frames, const std::string& pngPath) {
    if (frames < 1) return DeviceError{"at least one frame must be drawn for a picture"};
    Picture picture;
    // The fixed step makes game time independent of drawing speed: 60 frames are one second. Just
    // the last frame is read back; with 3 frames that is i = 2.
    for (int i = 0; i < frames; ++i) Step(kPictureFrameTime, i + 1 == frames ? &picture : nullptr);
    return WritePng(picture, pngPath);
}

Picture DesktopDevice::Capture() const {
    return target_->Read();
}

}  // namespace engine
