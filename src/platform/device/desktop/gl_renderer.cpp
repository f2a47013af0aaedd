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

void GlRenderer::Draw() {
    stats_ = {};
    if (!impl_ || !target_) return;
    Impl& r = *impl_;
    target_->Bind();
    Camera* camera = Camera::Main();
    Color background = camera ? camera->background : Color::Black();
    gl::ClearColor(background.r, background.g, background.b, 1);
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    int width = target_->width(), height = target_->height();
    // A minimised window has nothing to draw into.
    if (width <= 0 || height <= 0) return;
    if (camera) {
        Mat4 viewProjection =
            camera->ProjectionMatrix(static_cast<float>(width) / static_cast<float>(height)) * camera->ViewMatrix();
        MeshPass::Counts meshes = r.meshPass->Draw(engine(), *camera, viewProjection, r.meshes, r.textures);
        stats_.meshesDrawn = meshes.objects;
        stats_.trianglesDrawn = meshes.triangles;
        stats_.drawCalls += meshes.drawCalls;
        stats_.drawCalls += DrawParticles(engine(), *camera, viewProjection, *r.overlay, r.textures);
        stats_.drawCalls += DrawLabels(engine(), viewProjection, *r.regular, *r.overlay, r.textures);
    }
    stats_.drawCalls += DrawWidgets(engine(), width, height, {*r.regular, *r.bold}, *r.overlay, r.textures);
    if (engine().time().frameCount() % kSweepFrames == 0) r.meshes.ReleaseUnused();
}

}  // namespace engine
