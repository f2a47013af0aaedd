#pragma once

#include <span>
#include <string_view>

#include "levels/level_description.h"
#include "levels/openings.h"

namespace levels {

enum class TemplateKind { road, filler, decoration };

// Bit set of the themes a template suits: the generator dresses a level only with these.
enum ThemeMask : unsigned { kGreen = 1u, kDesert = 2u, kSnow = 4u, kAnyTheme = 7u };

// A template the content layer knows how to build. Road openings are given at rotation 0.
struct TileTemplate {
  std::string_view name;
  TemplateKind kind;
  Openings openings;
  unsigned themes;
  std::string_view look;
};

// Every template name a level file may use; the content layer draws a mesh for each.
std::span<const TileTemplate> tileCatalogue();
const TileTemplate* findTemplate(std::string_view name);
bool suitsTheme(const TileTemplate& t, LevelInfo::theme theme);

}  // namespace levels
