#include "platform/device/desktop/gl_warmup.h"

namespace engine {
namespace {
// The printable ASCII characters: every label, number and formatted line the game writes.
constexpr char32_t kLastPrintable = U'~';
}  // namespace

bool GlWarmup::Step(FontAtlas& regular, FontAtlas& bold, GlTextures& textures, const TextureLibrary& library) {
    if (next_ <= kLastPrintable) {
        for (int i = 0; i < kGlyphsPerStep && next_ <= kLastPrintable; ++i, ++next_) {
            regular.Get(next_);
            bold.Get(next_);
        }
        return true;
    }
    return textures.UploadAhead(library);
}

}  // namespace engine
