#pragma once
// The widget pass: every graphic of the active canvases in drawing order, over the 3D picture.
// Images show their sprite (or a plain colour) through their fill; texts are laid out in their
// rectangles at their font size scaled to the screen.
#include "platform/core/engine.h"
#include "platform/device/desktop/font_atlas.h"
#include "platform/device/desktop/overlay_batch.h"

namespace engine {

struct WidgetFonts {
    FontAtlas& regular;
    FontAtlas& bold;
};

// Returns the draw calls made.
int DrawWidgets(Engine& engine, int width, int height, WidgetFonts fonts, OverlayBatch& batch, GlTextures& textures,
                FrameRecording& recording);

}  // namespace engine
