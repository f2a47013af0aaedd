#pragma once
// Looks at what the canvases draw and take the pointer in right now, as a player's eye and
// finger would: every control a finger can reach stays inside the screen's safe area, is at
// least `minTouch` pixels on each side, is not covered at its centre and overlaps no other
// control; every text fits its own box (and its button's), measured with the window's fonts,
// and stays inside the safe area. Controls under a full-screen veil drawn over them (a page
// behind a popup) are out of reach and not counted.
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/device/desktop/font_atlas.h"

namespace testing_support {

struct ScreenFonts {
    engine::FontAtlas& regular;
    engine::FontAtlas& bold;
};

// One line per fault found, naming the widgets by their path.
std::vector<std::string> CheckScreen(engine::Engine& engine, ScreenFonts fonts, float minTouch);

}  // namespace testing_support
