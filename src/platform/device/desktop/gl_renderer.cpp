#include "platform/device/desktop/gl_renderer.h"

#include "platform/core/engine.h"
#include "platform/device/desktop/font_atlas.h"
#include "platform/device/desktop/gl_meshes.h"
#include "platform/device/desktop/gl_textures.h"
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
// A frame is drawn only in the boxes where it changed while they are this few and cover at
// most this share (one in so many) of the screen: each box draws every piece again (the
// rasteriser then skips the pixels outside it), and beyond that the whole screen is cheaper.
constexpr std::size_t kMostBoxes = 3;
constexpr long long kNarrowShare = 3;

}  // namespace

struct GlRenderer::Impl {
    std::unique_ptr<FontAtlas> regular, bold;
    std::unique_ptr<MeshPass> meshPass;
    std::unique_ptr<OverlayBatch> overlay;
    GlMeshes meshes;
    GlTextures textures;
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

void GlRenderer::Stop() {
    impl_.reset();
}

FrameRecording GlRenderer::NewRecording(bool draw) const {
    FrameRecording r;
    r.draw = draw;
    r.pieces.SetScreen(target_->width(), target_->height());
    return r;
}

bool GlRenderer::Narrow(const std::vector<PixelBox>& boxes) const {
    const long long screen = static_cast<long long>(target_->width()) * target_->height();
    return boxes.size() <= kMostBoxes && TotalArea(boxes) * kNarrowShare <= screen;
}

void GlRenderer::Draw() {
    if (!impl_ || !target_) {
        stats_ = {};
        shown_.reset();
        return;
    }
    // A frame is worked out without drawing first: on a software rasteriser drawing is nearly
    // all of a frame's cost, so a frame that repeats the picture is not drawn at all, and one
    // where a few small things changed (a star turning, a button's pulse) is drawn only around
    // them. While much moves, working each frame out twice would only add to its cost, so a
    // frame after a wide change is drawn in full at once.
    std::vector<PixelBox> changed{{0, 0, target_->width(), target_->height()}};
    if (!alwaysRedraw_ && shown_ && !lastChangeWide_) {
        FrameRecording look = NewRecording(false);
        const FrameStats seen = RunPasses(look);
        if (look.fingerprint.value() == shown_->fingerprint.value())
            changed = MergeBoxes(FramePieces::Changed(shown_->pieces, look.pieces), kMostBoxes);
        if (changed.empty()) {
            stats_.redrawn = false;
            stats_.pixelsDrawn = 0;
            stats_.boxes.clear();
            return;
        }
        if (target_->keepsPicture() && Narrow(changed)) {
            DrawPasses(changed);
            stats_ = seen;
            stats_.pixelsDrawn = TotalArea(changed);
            stats_.boxes = changed;
            shown_ = std::move(look);
            lastChangeWide_ = false;
            return;
        }
    }
    FrameRecording drawing = NewRecording(true);
    stats_ = RunPasses(drawing);
    stats_.pixelsDrawn = static_cast<long long>(target_->width()) * target_->height();
    stats_.boxes = {{0, 0, target_->width(), target_->height()}};
    if (alwaysRedraw_ || !shown_) {
        lastChangeWide_ = true;
    } else if (drawing.fingerprint.value() != shown_->fingerprint.value()) {
        lastChangeWide_ = true;
    } else {
        changed = MergeBoxes(FramePieces::Changed(shown_->pieces, drawing.pieces), kMostBoxes);
        // The same picture drawn again: drawn, but not changed.
        stats_.redrawn = !changed.empty();
        lastChangeWide_ = !changed.empty() && !Narrow(changed);
    }
    shown_ = std::move(drawing);
    if (engine().time().frameCount() % kSweepFrames == 0) impl_->meshes.ReleaseUnused();
}

void GlRenderer::DrawPasses(const std::vector<PixelBox>& boxes) {
    gl::Enable(GL_SCISSOR_TEST);
    for (const PixelBox& b : boxes) {
        gl::Scissor(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
        FrameRecording drawing = NewRecording(true);
        drawing.clip = b;
        RunPasses(drawing);
    }
    gl::Disable(GL_SCISSOR_TEST);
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
