/*
 * Turns library images and font atlases into GL textures on request and keeps them, with a version
 * beside each to tell when it must be sent again. A draw first asks Image or Font for a texture
 * name, then passes it to Bind with the sampler that suits it. Uploads leave their texture bound,
 * so Bind has to come after them. The constructor and destructor call the GL too, so a context
 * must be current for both.
 */
#include "platform/device/desktop/gl_textures.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/device/desktop/mip_chain.h"

namespace engine {

namespace {

GLuint NewTexture() {
    GLuint t = 0;
    gl::GenTextures(1, &t);
    return t;
}

// Level 0 as given, then the chain made on the CPU.
void UploadLevels(int width, int height, GLint internalFormat, GLenum format, int channels,
                  const std::vector<std::uint8_t>& pixels) {
    // Rows are packed without padding. Under the GL's default alignment of 4, a one-channel row 5
    // pixels wide would be read as 8 bytes and the picture would shear.
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, pixels.data());
    GLint level = 1;
    // Levels are numbered in the order the chain yields them, starting at 1 because level 0 has
    // just been sent.
    for (const MipLevel& m : MakeMipChain(width, height, channels, pixels))
        gl::TexImage2D(GL_TEXTURE_2D, level++, internalFormat, m.width, m.height, 0, format, GL_UNSIGNED_BYTE,
                       m.pixels.data());
}

// Uploads straight-alpha RGBA as premultiplied, with mipmaps for drawing it small.
void UploadRgba(GLuint texture, int width, int height, const std::vector<std::uint8_t>& straight) {
    std::vector<std::uint8_t> premultiplied(straight.size());
    // The bound stops before an incomplete last pixel, and an empty vector skips the loop.
    for (std::size_t i = 0; i + 3 < straight.size(); i += 4) {
        // Adding 127 before the division rounds to nearest: 200 at alpha 128 gives 25727 / 255, so
        // 100.
        unsigned a = straight[i + 3];
        for (std::size_t k = 0; k < 3; ++k)
            premultiplied[i + k] = static_cast<std::uint8_t>((straight[i + k] * a + 127) / 255);
        premultiplied[i + 3] = static_cast<std::uint8_t>(a);
    }
    gl::BindTexture(GL_TEXTURE_2D, texture);
    UploadLevels(width, height, GL_RGBA8, GL_RGBA, 4, premultiplied);
}

std::vector<std::uint8_t> SoftDiscPixels(int size) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size * size * 4));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples at the pixel's centre, mapped to -1..1, so the disc is symmetric: at size 64
            // the first and last columns fall at -0.984 and 0.984.
            float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2 - 1;
            float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2 - 1;
            // 1 at the centre, 0 on the rim; the clamp holds the corners, which lie beyond the
            // rim, at 0.
            float t = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            auto i = static_cast<std::size_t>((y * size + x) * 4);
            px[i] = px[i + 1] = px[i + 2] = 255;
            // A smoothstep, level at both ends so neither the centre nor the rim shows a crease.
            // At t = 0.5 it gives 127.5, rounded to 128.
            px[i + 3] = static_cast<std::uint8_t>(std::lround(255 * t * t * (3 - 2 * t)));
        }
    }
    return px;
}

// A bound sampler overrides the texture's own wrap and filter settings, so one texture can be read
// in several ways without being changed.
GLuint NewSampler(GLint wrap, GLint minFilter) {
    GLuint s = 0;
    gl::GenSamplers(1, &s);
    gl::SamplerParameteri(s, GL_TEXTURE_WRAP_S, wrap);
    gl::SamplerParameteri(s, GL_TEXTURE_WRAP_T, wrap);
    gl::SamplerParameteri(s, GL_TEXTURE_MIN_FILTER, minFilter);
    gl::SamplerParameteri(s, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return s;
}

}  // namespace

GlTextures::GlTextures() {
    white_ = NewTexture();
    UploadRgba(white_, 1, 1, {255, 255, 255, 255});
    softDisc_ = NewTexture();
    UploadRgba(softDisc_, 64, 64, SoftDiscPixels(64));
    repeat_ = NewSampler(GL_REPEAT, GL_LINEAR_MIPMAP_LINEAR);
    clamp_ = NewSampler(GL_CLAMP_TO_EDGE, GL_LINEAR_MIPMAP_LINEAR);
    // The index in oneLevel_ is the mip level, so the order of these pushes matters: entry 0 here,
    // then 1 to kMostLevels from the loop.
    oneLevel_.push_back(NewSampler(GL_CLAMP_TO_EDGE, GL_LINEAR));
    for (int level = 1; level <= kMostLevels; ++level) {
        GLuint s = NewSampler(GL_CLAMP_TO_EDGE, GL_LINEAR_MIPMAP_NEAREST);
        // Pinned, so the software rasteriser skips working out a level per pixel.
        gl::SamplerParameterf(s, GL_TEXTURE_MIN_LOD, static_cast<float>(level));
        gl::SamplerParameterf(s, GL_TEXTURE_MAX_LOD, static_cast<float>(level));
        oneLevel_.push_back(s);
    }
}

GlTextures::~GlTextures() {
    // The maps hold plain GL names that nothing else frees.
    for (auto& [id, t] : images_) gl::DeleteTextures(1, &t.texture);
    for (auto& [font, t] : fonts_) gl::DeleteTextures(1, &t.texture);
    gl::DeleteTextures(1, &white_);
    gl::DeleteTextures(1, &softDisc_);
    gl::DeleteSamplers(1, &repeat_);
    gl::DeleteSamplers(1, &clamp_);
    gl::DeleteSamplers(static_cast<GLsizei>(oneLevel_.size()), oneLevel_.data());
}

// An id the library lacks returns 0 and leaves no entry behind. A new entry starts at version 0,
// so any other source version triggers the first upload.
GLuint GlTextures::Image(const TextureLibrary& library, std::string_view id) {
    const Texture* source = library.Find(id);
    if (!source) return 0;
    auto it = images_.find(std::string(id));
    if (it == images_.end()) it = images_.emplace(std::string(id), Uploaded{NewTexture(), 0}).first;
    if (it->second.version != source->version) {
        // The upload and the ramp both read the pixels, so both must be done before they are
        // released. A new version whose rows are no longer single colours drops the old ramp.
        UploadRgba(it->second.texture, source->width, source->height, source->Pixels());
        if (auto ramp = VerticalRamp(source->width, source->height, source->Pixels()))
            ramps_[std::string(id)] = std::move(*ramp);
        else
            ramps_.erase(std::string(id));
        // The driver keeps its own copy; a painted image is painted again if it is ever needed.
        source->ReleasePixels();
        it->second.version = source->version;
        ++uploadCount_;
    }
    return it->second.texture;
}

bool GlTextures::UploadAhead(const TextureLibrary& library) {
    // Equal sizes are taken to mean that every image was sent, which spares the walk over the ids.
    if (library.size() == images_.size()) return false;
    for (const std::string& id : library.Ids()) {
        // An image sent earlier in an older version is passed over here; Image sends the new one
        // when next asked for it.
        if (images_.contains(id)) continue;
        // Image raises the count itself, so the old value is put back after the call.
        std::uint64_t counted = uploadCount_;
        Image(library, id);
        uploadCount_ = counted;
        return true;
    }
    return false;
}

// The pointer leads into ramps_, so a later Image call that sends this id again may change or end
// what it points to.
const std::vector<RampStop>* GlTextures::Ramp(std::string_view id) const {
    auto it = ramps_.find(std::string(id));
    return it != ramps_.end() ? &it->second : nullptr;
}

GLuint GlTextures::Font(const FontAtlas& font) {
    // Creates an empty entry for an atlas seen for the first time, keyed by its address rather
    // than its contents.
    Uploaded& u = fonts_[&font];
    if (!u.texture) u.texture = NewTexture();
    if (u.version != font.version() + 1) {
        gl::BindTexture(GL_TEXTURE_2D, u.texture);
        UploadLevels(font.width(), font.height(), GL_R8, GL_RED, 1, font.pixels());
        ++uploadCount_;
        // Kept one ahead so a fresh atlas (version 0) still counts as not uploaded.
        u.version = font.version() + 1;
    }
    return u.texture;
}

void GlTextures::Bind(GLuint texture, Edges edges, int level) const {
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, texture);
    // `level` matters only for Edges::oneLevel. The clamp keeps the index within the kMostLevels +
    // 1 samplers: 20 becomes 15, and -1 becomes 0.
    const auto pinned = static_cast<std::size_t>(std::clamp(level, 0, kMostLevels));
    gl::BindSampler(0, edges == Edges::repeat ? repeat_ : edges == Edges::clamp ? clamp_ : oneLevel_[pinned]);
}

}  // namespace engine
