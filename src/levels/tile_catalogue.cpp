/*
 * Holds the fixed table of block and decoration templates and answers lookups on it. The table has
 * static storage, so the span and pointers handed out stay valid for the program's whole run.
 * Names are compared exactly, and themes by bit mask.
 */
#include "levels/tile_catalogue.h"

#include <array>

namespace levels {

namespace {

using D = Direction;

// Keep this list short: each entry is a mesh the content layer has to draw.
constexpr std::array kCatalogue = {
    TileTemplate{"road_straight", TemplateKind::road, Openings{D::forward, D::back}, kAnyTheme,
                 "straight road from the forward side to the back side"},
    TileTemplate{"road_curve", TemplateKind::road, Openings{D::forward, D::right}, kAnyTheme,
                 "quarter-circle road joining the forward side and the right side"},
    TileTemplate{"ground_grass", TemplateKind::filler, Openings{}, kGreen, "grass block, no road"},
    TileTemplate{"ground_sand", TemplateKind::filler, Openings{}, kDesert, "sand block, no road"},
    TileTemplate{"ground_snow", TemplateKind::filler, Openings{}, kSnow, "snow block, no road"},
    TileTemplate{"tree", TemplateKind::decoration, Openings{}, kGreen, "round leafy tree"},
    TileTemplate{"bush", TemplateKind::decoration, Openings{}, kGreen, "low bush"},
    TileTemplate{"pine", TemplateKind::decoration, Openings{}, kGreen | kSnow, "pine tree"},
    TileTemplate{"rock", TemplateKind::decoration, Openings{}, kAnyTheme, "grey rock"},
    TileTemplate{"cone", TemplateKind::decoration, Openings{}, kGreen | kDesert, "traffic cone"},
    TileTemplate{"cactus", TemplateKind::decoration, Openings{}, kDesert, "cactus"},
    TileTemplate{"snowman", TemplateKind::decoration, Openings{}, kSnow, "snowman"},
};

}  // namespace

std::span<const TileTemplate> tileCatalogue() { return kCatalogue; }

// One template may suit several themes: pine has the mask 1 | 4 = 5, so snow gives 5 & 4 = 4 and
// passes, while desert gives 5 & 2 = 0 and fails.
bool suitsTheme(const TileTemplate& t, LevelInfo::theme theme) {
  switch (theme) {
    case LevelInfo::theme::desert: return (t.themes & kDesert) != 0;
    case LevelInfo::theme::snow: return (t.themes & kSnow) != 0;
    // Green leaves the switch and shares the last test with any value outside the enum.
    case LevelInfo::theme::green: break;
  }
  return (t.themes & kGreen) != 0;
}

// Returns null for a name not in the table; the structure check relies on that to report unknown
// templates.
const TileTemplate* findTemplate(std::string_view name) {
  for (const TileTemplate& t : kCatalogue) {
    if (t.name == name) return &t;
  }
  return nullptr;
}

}  // namespace levels
