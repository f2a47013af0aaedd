#pragma once
// The 3D pass: every enabled MeshRenderer on an active object, lit by the scene's first enabled
// directional Light, an ambient term and the enabled point Lights nearest the camera. Objects
// that show the same mesh with equal materials are drawn in one instanced call, opaque ones
// first (near to far, so hidden pixels are skipped early), then the transparent ones one by
// one from far to near.
#include <memory>
#include <optional>

#include "platform/core/engine.h"
#include "platform/device/desktop/frame_fingerprint.h"
#include "platform/device/desktop/gl_meshes.h"
#include "platform/device/desktop/gl_program.h"
#include "platform/device/desktop/gl_textures.h"
#include "platform/render/camera.h"

namespace engine {

class MeshPass {
public:
    static Expected<std::unique_ptr<MeshPass>> Create();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;
    ~MeshPass();

    struct Counts {
        int drawCalls = 0;
        int objects = 0;
        // Of the objects in view.
        int triangles = 0;
    };
    Counts Draw(Engine& engine, const Camera& camera, const Mat4& viewProjection, GlMeshes& meshes,
                GlTextures& textures, FrameRecording& recording);

private:
    struct Shader {
        GlProgram program;
        GLint viewProjection, uvScale, uvOffset, color, texture, unlit;
        GLint ambient, sunDirection, sunColor, pointCount, pointPositionRange, pointColor;
    };
    struct Lights;
    explicit MeshPass(Shader plain);
    static Expected<Shader> Build(bool textured);
    // The textured shader is made the first time a textured material is drawn.
    Shader* TexturedShader();

    Shader plain_;
    std::optional<Shader> textured_;
    bool texturedFailed_ = false;
    GLuint instances_ = 0;
};

}  // namespace engine
