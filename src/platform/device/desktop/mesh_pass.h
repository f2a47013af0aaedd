#pragma once
// The 3D pass: every enabled MeshRenderer on an active object, opaque ones first, then the
// transparent ones from far to near, lit by the scene's first enabled directional Light, an
// ambient term and the enabled point Lights nearest the camera.
#include <memory>

#include "platform/core/engine.h"
#include "platform/device/desktop/gl_meshes.h"
#include "platform/device/desktop/gl_program.h"
#include "platform/device/desktop/gl_textures.h"
#include "platform/render/camera.h"

namespace engine {

class MeshPass {
public:
    static Expected<std::unique_ptr<MeshPass>> Create();

    // Returns the draw calls made.
    int Draw(Engine& engine, const Camera& camera, const Mat4& viewProjection, GlMeshes& meshes, GlTextures& textures);

private:
    explicit MeshPass(GlProgram program);
    struct Uniforms {
        GLint model, normalMatrix, viewProjection, uvScale, uvOffset;
        GLint color, textured, texture, unlit;
        GLint ambient, sunDirection, sunColor, pointCount, pointPositionRange, pointColor;
    };
    void SetLights(Engine& engine, const Camera& camera);

    GlProgram program_;
    Uniforms u_;
};

}  // namespace engine
