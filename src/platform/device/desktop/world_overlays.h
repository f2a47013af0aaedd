#pragma once
// What the 3D pass draws after the meshes, blended and without writing depth: the particles of
// active particle systems as quads facing the camera, and text labels standing in the world.
#include "platform/core/engine.h"
#include "platform/device/desktop/font_atlas.h"
#include "platform/device/desktop/overlay_batch.h"
#include "platform/render/camera.h"

namespace engine {

// Both return the draw calls made.
int DrawParticles(Engine& engine, const Camera& camera, const Mat4& viewProjection, OverlayBatch& batch, FrameRecording& recording,
                  const GlTextures& textures);
int DrawLabels(Engine& engine, const Mat4& viewProjection, FontAtlas& font, OverlayBatch& batch, GlTextures& textures,
               FrameRecording& recording);

}  // namespace engine
