#pragma once
// Collects textured, coloured triangles (particles, labels, widgets) and draws them in as few
// calls as the changes of texture allow, in the order they were added.
#include <vector>

#include "platform/core/vec.h"
#include "platform/device/desktop/frame_fingerprint.h"
#include "platform/device/desktop/gl_program.h"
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
    enum class Mode { picture = 0, distanceField = 1 };
    struct Look {
        GLuint texture;
        GlTextures::Edges edges;
        Mode mode;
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
    OverlayBatch(GlProgram picture, GlProgram distanceField);
    struct Run {
        Look look;
        GLint first;
        GLsizei count;
    };
    // By Mode.
    Program programs_[2];
    GLuint vao_ = 0, buffer_ = 0;
    std::vector<OverlayVertex> vertices_;
    std::vector<Run> runs_;
};

}  // namespace engine
