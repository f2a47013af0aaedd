/*
 * Draws particles and world-space labels by turning each into textured quads in a shared batch,
 * then flushing that batch once per kind. Both drawing functions work out corner positions in
 * world space on the CPU, so the flush needs only the view-projection matrix. The GL state for
 * blending is set just around the flush, and only when the recording really draws.
 */
#include "platform/device/desktop/world_overlays.h"

#include <algorithm>
#include <vector>

#include "platform/anim/particle_system.h"
#include "platform/device/desktop/gl_api.h"
#include "platform/device/desktop/text_layout.h"
#include "platform/device/desktop/world_matrix.h"
#include "platform/render/text_mesh.h"

namespace engine {

namespace {

void BeginBlendedOverlay() {
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    // Overlays are tested against the meshes' depth but leave none of their own, so one
    // translucent quad can't hide another behind it.
    gl::DepthMask(GL_FALSE);
    gl::Enable(GL_BLEND);
    // The source is added at full weight, so its colour has to arrive already multiplied by its
    // alpha.
    gl::BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Without culling, a label stays visible from behind or under a mirroring parent.
    gl::Disable(GL_CULL_FACE);
}

void EndBlendedOverlay() {
    // The mask also governs depth clears, so leaving it off would keep the next clear from
    // resetting the depth buffer.
    gl::DepthMask(GL_TRUE);
}

int FlushBlended(OverlayBatch& batch, const Mat4& viewProjection, const GlTextures& textures,
                 FrameRecording& recording) {
    // When nothing is to be drawn, the GL state stays untouched, yet the batch is still flushed
    // and its call count returned.
    if (recording.draw) BeginBlendedOverlay();
    int calls = batch.Flush(viewProjection, textures, recording);
    if (recording.draw) EndBlendedOverlay();
    return calls;
}

Vec3 Transform(const Mat4& m, Vec3 p) {
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
            m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
            m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
}

}  // namespace

int DrawParticles(Engine& engine, const Camera& camera, const Mat4& viewProjection, OverlayBatch& batch,
                  FrameRecording& recording, const GlTextures& textures) {
    Vec3 eye = camera.object().position(), forward = camera.object().forward();
    Quat turn = camera.object().rotation();
    Vec3 right = turn * Vec3::Right(), up = turn * Vec3::Up();
    // Only addresses are gathered, so the particles must stay where they are until the last quad
    // is added.
    std::vector<const Particle*> all;
    for (const ParticleSystem* s : engine.FindObjectsOfType<ParticleSystem>()) {
        if (!s->enabled()) continue;
        for (const Particle& p : s->particles()) all.push_back(&p);
    }
    if (all.empty()) return 0;
    // Far ones first, so nearer smoke blends over them.
    std::sort(all.begin(), all.end(), [&](const Particle* a, const Particle* b) {
        // Depth is measured along the view direction, not as straight distance: a particle 5 ahead
        // and 3 aside counts as 5.
        return Dot(a->position - eye, forward) > Dot(b->position - eye, forward);
    });
    OverlayBatch::Look look{textures.softDisc(), GlTextures::Edges::clamp, OverlayBatch::Mode::picture};
    for (const Particle* p : all) {
        // Half the size goes each way from the centre along the camera's axes: size 2 reaches 1
        // left, right, up and down.
        Vec3 r = right * (p->size / 2), u = up * (p->size / 2);
        Vec3 c = p->position;
        batch.AddQuad(look, {c - r - u, {0, 0}, p->color}, {c + r - u, {1, 0}, p->color}, {c + r + u, {1, 1}, p->color},
                      {c - r + u, {0, 1}, p->color});
    }
    return FlushBlended(batch, viewProjection, textures, recording);
}

int DrawLabels(Engine& engine, const Mat4& viewProjection, FontAtlas& font, OverlayBatch& batch, GlTextures& textures,
               FrameRecording& recording) {
    bool any = false;
    const auto labels = engine.FindObjectsOfType<TextMesh>();
    // A separate first pass puts the glyphs of all enabled labels in the atlas before any label is
    // laid out or the font texture requested.
    for (const TextMesh* label : labels)
        if (label->enabled()) BakeGlyphs(font, label->text);
    for (const TextMesh* label : labels) {
        if (!label->enabled() || label->text.empty()) continue;
        Mat4 world = WorldMatrix(label->object());
        auto quads = LayOutText(font, label->text, label->characterSize, Rect{}, Text::Alignment::MiddleCenter);
        OverlayBatch::Look look{textures.Font(font), GlTextures::Edges::clamp, OverlayBatch::Mode::distanceField};
        for (const GlyphQuad& q : quads) {
            // Glyph corners lie in the label's local z = 0 plane, and the world matrix carries
            // them to their place.
            auto at = [&](float x, float y) { return Transform(world, {x, y, 0}); };
            batch.AddQuad(look, {at(q.min.x, q.min.y), q.uvMin, label->color},
                          {at(q.max.x, q.min.y), {q.uvMax.x, q.uvMin.y}, label->color},
                          {at(q.max.x, q.max.y), q.uvMax, label->color},
                          {at(q.min.x, q.max.y), {q.uvMin.x, q.uvMax.y}, label->color});
            any = true;
        }
    }
    if (!any) return 0;
    return FlushBlended(batch, viewProjection, textures, recording);
}

}  // namespace engine
