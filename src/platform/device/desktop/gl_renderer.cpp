#include "platform/device/desktop/gl_renderer.h"

#include "platform/core/engine.h"
#include "platform/device/desktop/font_atlas.h"
#include "platform/device/desktop/gl_meshes.h"
#include "platform/device/desktop/gl_textures.h"
#include "platform/device/desktop/gl_warmup.h"
#include "platform/device/desktop/mesh_pass.h"
#include "platform/device/desktop/overlay_batch.h"
#include "platform/device/desktop/render_target.h"
#include "platform/device/desktop/widget_pass.h"
#include "platform/device/desktop/world_overlays.h"
#include "platform/render/camera.h"

namespace engine {

namespace {

// Uploads of meshes that are gone are freed this often.
constexpr unsigned long long kSweepFrames = 120;

}  // namespace

struct GlRenderer::Impl {
    std::unique_ptr<FontAtlas> regular, bold;
    std::unique_ptr<MeshPass> meshPass;
    std::unique_ptr<OverlayBatch> overlay;
    GlMeshes meshes;
    GlTextures textures;
    GlWarmup warmup;
};

GlRenderer::GlRenderer(Engine& engine) : EngineSystem(engine) {}

GlRenderer::~GlRenderer() = default;

std::optional<DeviceError> GlRenderer::Start(const RendererFonts& fonts) {
    auto regular = FontAtlas::Load(fonts.regular);
    if (!regular) return DeviceError{regular.error()};
    auto bold = FontAtlas::Load(fonts.bold);
    if (!bold) return DeviceError{bold.error()};
    auto meshPass = MeshPass::Create();
    if (!meshPass) return DeviceError{meshPass.error()};
    auto overlay = OverlayBatch::Create();
    if (!overlay) return DeviceError{overlay.error()};
    impl_ = std::make_unique<Impl>();
    impl_->regular = std::move(regular.value());
    impl_->bold = std::move(bold.value());
    impl_->meshPass = std::move(meshPass.value());
    impl_->overlay = std::move(overlay.value());
    return std::nullopt;
}

bool GlRenderer::MakeAhead() {
    return impl_ && impl_->warmup.Step(*impl_->regular, *impl_->bold, impl_->textures, engine().System<TextureLibrary>());
}

void GlRenderer::Stop() {
    impl_.reset();
}

void GlRenderer::Draw() {
    if (!impl_ || !target_) {
        stats_ = {};
        shown_.reset();
        return;
    }
    // A frame where nothing moved is worked out without drawing first: on a software
    // rasteriser drawing is nearly all of a frame's cost. While things move, working each
    // frame out twice would only add to it, so a frame after a changed one is drawn at once,
    // and one that turns out the same as the picture standing counts as not redrawn.
    if (!alwaysRedraw_ && shown_ && !lastFrameChanged_) {
        FrameRecording look{false, {}};
        RunPasses(look);
        if (look.fingerprint.value() == *shown_) {
            stats_.redrawn = false;
            return;
        }
    }
    FrameRecording drawing;
    stats_ = RunPasses(drawing);
    lastFrameChanged_ = alwaysRedraw_ || !shown_ || drawing.fingerprint.value() != *shown_;
    stats_.redrawn = lastFrameChanged_;
    shown_ = drawing.fingerprint.value();
    if (engine().time().frameCount() % kSweepFrames == 0) impl_->meshes.ReleaseUnused();
}

FrameStats GlRenderer::RunPasses(FrameRecording& recording) {
    FrameStats stats;
    Impl& r = *impl_;
    FrameFingerprint& f = recording.fingerprint;
    Camera* camera = Camera::Main();
    Color background = camera ? camera->background : Color::Black();
    int width = target_->width(), height = target_->height();
    f.Add(background);
    f.Add(width);
    f.Add(height);
    if (recording.draw) {
        target_->Bind();
        gl::ClearColor(background.r, background.g, background.b, 1);
        gl::DepthMask(GL_TRUE);
        // Depth and stencil share their words: clearing the depth alone would make the
        // software rasteriser keep each pixel's stencil bits, a read and a write per pixel
        // instead of a plain fill.
        gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    // A minimised window has nothing to draw into.
    if (width <= 0 || height <= 0) return stats;
    if (camera) {
        Mat4 viewProjection =
            camera->ProjectionMatrix(static_cast<float>(width) / static_cast<float>(height)) * camera->ViewMatrix();
        MeshPass::Counts meshes = r.meshPass->Draw(engine(), *camera, viewProjection, r.meshes, r.textures, recording);
        stats.meshesDrawn = meshes.objects;
        stats.trianglesDrawn = meshes.triangles;
        stats.drawCalls += meshes.drawCalls;
        stats.drawCalls += DrawParticles(engine(), *camera, viewProjection, *r.overlay, recording, r.textures);
        stats.drawCalls += DrawLabels(engine(), viewProjection, *r.regular, *r.overlay, r.textures, recording);
    }
    stats.drawCalls += DrawWidgets(engine(), width, height, {*r.regular, *r.bold}, *r.overlay, r.textures, recording);
    // What was uploaded while the passes ran changes the picture too.
    f.Add(r.meshes.uploadCount());
    f.Add(r.textures.uploadCount());
    return stats;
}

}  // namespace engine
