#pragma once
// Textures on the GPU: the library's images (uploaded again when their version changes), font
// atlases, and the renderer's own white and soft-disc textures. Samplers choose between
// repeating (mesh materials scroll their textures) and clamped (widgets) edges.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/device/desktop/colour_ramp.h"
#include "platform/device/desktop/font_atlas.h"
#include "platform/device/desktop/gl_api.h"
#include "platform/render/texture_library.h"

namespace engine {

class GlTextures {
public:
    GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;
    ~GlTextures();

    // The library's image `id`, or 0 when there is none.
    GLuint Image(const TextureLibrary& library, std::string_view id);
    // The colours down image `id` when each of its rows is one colour (see VerticalRamp), for
    // drawing it without its texture; null otherwise, or when it was never sent.
    const std::vector<RampStop>* Ramp(std::string_view id) const;
    GLuint Font(const FontAtlas& font);
    // Sends one of the library's images that was never sent, so that its first drawing does
    // not wait for it; false when all have been. Not counted in uploadCount(): a picture not
    // drawn yet changes no frame.
    bool UploadAhead(const TextureLibrary& library);
    // Grows with every picture sent to the GL, so a frame knows its textures changed.
    std::uint64_t uploadCount() const { return uploadCount_; }
    GLuint white() const { return white_; }
    GLuint softDisc() const { return softDisc_; }

    // `oneLevel`: clamped, read from the one mip level `level` (0 the full size), for a picture
    // drawn at one size all over (a widget): the level at least as large as the picture on the
    // screen, chosen once for the draw. The GL then neither works out a level per pixel nor
    // blends two: the same picture, a little sharper, for much less work per pixel on a
    // software rasteriser. The level is the sampler's (its least and greatest level of detail
    // pinned to it), so the texture itself is left as it is. `level` must be one the texture
    // has (see LevelToRead), at most kMostLevels.
    static constexpr int kMostLevels = 15;
    enum class Edges { repeat, clamp, oneLevel };
    void Bind(GLuint texture, Edges edges, int level = 0) const;

private:
    struct Uploaded {
        GLuint texture = 0;
        std::uint64_t version = 0;
    };
    std::unordered_map<std::string, Uploaded> images_;
    // By image id, for the images sent whose rows are each one colour.
    std::unordered_map<std::string, std::vector<RampStop>> ramps_;
    std::unordered_map<const FontAtlas*, Uploaded> fonts_;
    std::uint64_t uploadCount_ = 0;
    GLuint white_ = 0, softDisc_ = 0;
    GLuint repeat_ = 0, clamp_ = 0;
    // By level: the full size read without mipmaps, then each smaller level alone.
    std::vector<GLuint> oneLevel_;
};

}  // namespace engine
