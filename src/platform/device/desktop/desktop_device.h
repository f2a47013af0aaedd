#pragma once
// The desktop device: runs an engine in a window with OpenGL drawing and OpenAL sound.
//
//   engine::Engine engine;
//   auto device = engine::DesktopDevice::Create(engine, {});
//   if (!device) { std::fprintf(stderr, "%s\n", device.error().c_str()); return 1; }
//   device.value()->Run();
//
// With `offscreen` set the window stays hidden and frames are drawn into an offscreen
// framebuffer of the window's size: pictures (RenderFrames, Capture) then work without a
// visible window, under a virtual X server for example. Destroy the device before its engine.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/device/desktop/desktop_window.h"
#include "platform/device/desktop/expected.h"
#include "platform/device/desktop/frame_clock.h"
#include "platform/device/desktop/freed_memory_return.h"
#include "platform/device/desktop/gl_renderer.h"
#include "platform/device/desktop/render_target.h"

namespace engine {

class OpenAlAudio;

struct DesktopOptions {
    WindowOptions window;
    bool offscreen = false;
    // Wait for the screen's refresh between frames (ignored offscreen).
    bool vsync = true;
    bool audio = true;
    RendererFonts fonts;
};

class DesktopDevice {
public:
    static constexpr float kPictureFrameTime = 1.0f / 60;
    // How long a window waits for input after a frame that changed nothing on the screen.
    static constexpr double kIdleFrameSeconds = 1.0 / 60;

    // Opens the window, loads GL, starts the renderer (shaders, fonts) and the audio device,
    // and makes the engine's screen the size of what is drawn. Errors are ordinary outcomes:
    // "no display: ...", "no OpenGL 3.3: ...", "missing font: ...".
    static Expected<std::unique_ptr<DesktopDevice>> Create(Engine& engine, const DesktopOptions& options);
    DesktopDevice(const DesktopDevice&) = delete;
    DesktopDevice& operator=(const DesktopDevice&) = delete;
    ~DesktopDevice();

    // Runs frames until the window is closed or `endRequested` holds (looked at between
    // frames), each as long as the time since the last one (capped, see FrameClock).
    void Run(const std::function<bool()>& endRequested = {});
    // One frame of `seconds`: window events, the engine's frame (which draws), then the
    // picture is shown. False once the window wants to close.
    bool RunFrame(float seconds);
    // The length of the frame that starts now, on the window system's clock (capped).
    float NextFrameTime() { return clock_.Tick(window_->Now()); }
    // A paused game runs no frames (its clock stands still) and its sounds are held; it
    // carries on from the same moment when unpaused. Minimising the window pauses it.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    // Runs `frames` frames of kPictureFrameTime, then writes the last one as a PNG.
    std::optional<DeviceError> RenderFrames(int frames, const std::string& pngPath);
    // The last frame drawn, read back from the GPU (offscreen devices; a visible window's
    // picture is gone once shown, so RenderFrames reads it just before).
    Picture Capture() const;

    Engine& engine() { return engine_; }
    DesktopWindow& window() { return *window_; }
    GlRenderer& renderer() { return renderer_; }
    // Null when the engine's audio device was replaced by someone else.
    OpenAlAudio* audio() const;

private:
    DesktopDevice(Engine& engine, std::unique_ptr<DesktopWindow> window, std::unique_ptr<RenderTarget> target,
                  GlRenderer& renderer);
    void Resized(int width, int height);
    // One frame; with `picture` set, the frame is read back before it is shown.
    bool Step(float seconds, Picture* picture);
    // Puts the boxes of the picture drawn on the screen.
    void Show(const std::vector<PixelBox>& boxes);

    Engine& engine_;
    std::unique_ptr<DesktopWindow> window_;
    std::unique_ptr<RenderTarget> target_;
    GlRenderer& renderer_;
    OpenAlAudio* audio_ = nullptr;
    FrameClock clock_;
    FreedMemoryReturn freedMemory_;
    bool paused_ = false;
};

}  // namespace engine
