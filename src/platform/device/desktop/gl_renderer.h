#pragma once
// Draws the active scene with OpenGL 3.3 core at the drawing step of every frame: the 3D pass
// (meshes, particles, world labels) through the main camera, on its background colour, then
// the widget pass. The scene is read only in Draw().
//
// The renderer draws nothing until Start() has succeeded, which needs the GL context current;
// Stop() releases what it holds on the GPU (the desktop device calls it while its context
// still exists).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/device/desktop/expected.h"
#include "platform/device/desktop/frame_fingerprint.h"

namespace engine {

class RenderTarget;

struct RendererFonts {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

struct FrameStats {
    int drawCalls = 0;
    // Objects with a mesh drawn (several of them may share one call).
    int meshesDrawn = 0;
    // Triangles of those meshes: objects out of the camera's view are not sent at all.
    int trianglesDrawn = 0;
    // False when the frame would have drawn the same picture as the last one, so the last
    // picture still stands and need not be shown again; the counts are then the last drawn
    // frame's.
    bool redrawn = true;
    // Of the screen's pixels, those drawn again: all of them, or the boxes around the few
    // small things that changed, drawn over the last picture; and those boxes (the whole
    // screen's when drawn in full).
    long long pixelsDrawn = 0;
    std::vector<PixelBox> boxes;
};

class GlRenderer : public EngineSystem {
public:
    explicit GlRenderer(Engine& engine);
    ~GlRenderer() override;

    // Compiles the shaders and loads the fonts; an error says which part failed.
    std::optional<DeviceError> Start(const RendererFonts& fonts);
    void Stop();
    bool started() const { return impl_ != nullptr; }
    // Where the frames go; not owned. Nothing is drawn without one.
    void SetTarget(RenderTarget* target) {
        target_ = target;
        shown_.reset();
        lastChangeWide_ = true;
    }
    RenderTarget* target() const { return target_; }

    void Draw() override;
    const FrameStats& lastFrame() const { return stats_; }
    // Draw every frame, even one that would repeat the last picture.
    void SetAlwaysRedraw(bool always) { alwaysRedraw_ = always; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    RenderTarget* target_ = nullptr;
    FrameStats stats_;
    bool alwaysRedraw_ = false;
    // What the picture standing in the target shows.
    std::optional<FrameRecording> shown_;
    // Whether the last frame drawn changed more than a few small boxes of the picture.
    bool lastChangeWide_ = true;

    FrameStats RunPasses(FrameRecording& recording);
    // The passes drawn only inside `boxes`, over the picture standing.
    void DrawPasses(const std::vector<PixelBox>& boxes);
    FrameRecording NewRecording(bool draw) const;
    // Whether drawing `boxes` again is worth it rather than the whole screen.
    bool Narrow(const std::vector<PixelBox>& boxes) const;
};

}  // namespace engine
