/*
 * Paints the icon from back to front with signed distance shapes, later fills covering earlier
 * ones.
 */
#include "content/art/app_icon.h"

#include "content/art/palette.h"
#include "content/art/sdf.h"

namespace content::art::paint {

using engine::Color;

void AppIcon(Raster& r) {
    r.FillGradient(sdf::Box({0, 0}, {r.aspect(), 1}), palette::kGrassDark, palette::kGrass);
    Sdf tile = sdf::RoundedBox({0, -0.08f}, {0.52f, 0.52f}, 0.12f);
    // The tile grown by 0.06 goes down first, so only a soil rim shows around it; the star's deep
    // gold edge works the same way.
    r.Fill(sdf::Offset(tile, 0.06f), palette::kSoilDark);
    r.Fill(tile, palette::kPavement);
    // The road reaches 0.6 sideways but the tile only 0.52, so the intersection cuts it flush with
    // the tile's edge.
    Sdf road = sdf::Intersect(sdf::Box({0, -0.08f}, {0.6f, 0.24f}), tile);
    r.Fill(road, palette::kAsphalt);
    for (float x : {-0.34f, 0.0f, 0.34f}) r.Fill(sdf::Box({x, -0.08f}, {0.09f, 0.03f}), palette::kLaneYellow);
    Sdf star = sdf::Star({0.36f, 0.4f}, 0.26f, 0.12f, 5);
    r.Fill(sdf::Offset(star, 0.04f), palette::kGoldDeep);
    r.FillGradient(star, palette::kGold, Color::Hex(0xffe27a));
}

}  // namespace content::art::paint
