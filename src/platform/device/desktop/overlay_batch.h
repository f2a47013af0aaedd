#pragma once
// Collects coloured triangles (particles, labels, widgets), textured or flat, and draws them in
// as few calls as the changes of texture allow, in the order they were added.
#include <vector>

#include "platform/core/vec.h"
#include "platform/device/desktop/frame_fingerprint.h"
#include "platform/device/desktop/gl_program.h"
#include "platform/device/desktop/gl_shaders.h"
#include "platform/device/desktop/gl_textures.h"
#include "platform/render/mat4.h"

namespace engine {

struct OverlayVertex {
    Vec3 position;
    Vec2 uv;
    // Straight (not premultiplied) colour.
    Color color;
};

class OverlayBatch {
public:
    using Mode = shaders::OverlayShading;
    struct Look {
        // None for Mode::flat.
        GLuint texture;
        GlTextures::Edges edges;
        Mode mode;
        // The mip level read with Edges::oneLevel.
        int level = 0;
        bool operator==(const Look&) const = default;
    };

    static Expected<std::unique_ptr<OverlayBatch>> Create();
    OverlayBatch(const OverlayBatch&) = delete;
    OverlayBatch& operator=(const OverlayBatch&) = delete;
    ~OverlayBatch();

    void Add(const Look& look, const OverlayVertex& a, const OverlayVertex& b, const OverlayVertex& c);
    // Two triangles a b c and a c d.
    void AddQuad(const Look& look, const OverlayVertex& a, const OverlayVertex& b, const OverlayVertex& c,
                 const OverlayVertex& d);
    // Draws what was added under `transform` (when the recording draws), then starts empty.
    // Returns the draw calls it takes.
    int Flush(const Mat4& transform, const GlTextures& textures, FrameRecording& recording);

private:
    struct Program {
        GlProgram program;
        GLint transform, texture;
    };
    explicit OverlayBatch(std::vector<GlProgram> programs);
    struct Run {
        Look look;
        GLint first;
        GLsizei count;
    };
    // By Mode.
    std::vector<Program> programs_;
    GLuint vao_ = 0, buffer_ = 0;
    std::vector<OverlayVertex> vertices_;
    std::vector<Run> runs_;
};

}  // namespace engine
