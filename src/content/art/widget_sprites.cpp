// Panels, buttons, bars and backgrounds of the pages.
#include <algorithm>
#include <cmath>

#include "content/art/sdf.h"
#include "content/art/sprite_painters.h"

namespace content::art::paint {

using engine::Color;
using engine::Vec2;

namespace {

Color Shaded(Color c, float by) {
    return {c.r * by, c.g * by, c.b * by, c.a};
}
Color Lighter(Color c, float towardsWhite) {
    return {c.r + (1 - c.r) * towardsWhite, c.g + (1 - c.g) * towardsWhite, c.b + (1 - c.b) * towardsWhite, c.a};
}

// The pill or rounded slab that fills the raster, `inset` units in from its edges.
Sdf Slab(const Raster& r, float inset, float cornerRadius) {
    return sdf::RoundedBox({0, 0}, {r.aspect() - inset, 1 - inset}, cornerRadius);
}

}  // namespace

void Panel(Raster& r) {
    // A darker rim along the bottom reads as thickness once the panel is tinted.
    r.Fill(Slab(r, 0.02f, 0.36f), Color{0.8f, 0.8f, 0.82f});
    // The base spans y from -0.98 to 0.98 and this face from -0.88 to 0.98. Their tops meet, and a
    // strip 0.1 high stays bare below as the rim.
    r.FillGradient(sdf::RoundedBox({0, 0.05f}, {r.aspect() - 0.02f, 0.93f}, 0.34f), Color{0.93f, 0.93f, 0.95f},
                   Color::White());
}

void Card(Raster& r) {
    // Small corners stay small however far the card is stretched; a lighter top edge catches
    // the light.
    r.Fill(Slab(r, 0.01f, 0.14f), Color{0.86f, 0.87f, 0.9f});
    r.FillGradient(sdf::RoundedBox({0, -0.01f}, {r.aspect() - 0.03f, 0.96f}, 0.12f), Color{0.9f, 0.9f, 0.92f},
                   Color::White());
}

void Button(Raster& r, Color face) {
    r.Fill(Slab(r, 0.03f, 0.5f), Shaded(face, 0.68f));
    // The face spans -0.77 to 0.97 over a slab of -0.97 to 0.97, which leaves a shaded lip 0.2
    // high at the bottom.
    r.FillGradient(sdf::RoundedBox({0, 0.1f}, {r.aspect() - 0.03f, 0.87f}, 0.46f), face, Lighter(face, 0.25f));
    r.Fill(sdf::RoundedBox({0, 0.55f}, {r.aspect() - 0.35f, 0.16f}, 0.16f), Color{1, 1, 1, 0.28f});
}

void Circle(Raster& r) {
    r.Fill(sdf::Circle({0, 0}, 0.97f), Color::White());
}

void ProgressBack(Raster& r) {
    r.Fill(Slab(r, 0.04f, 0.96f), Color{0.08f, 0.09f, 0.13f, 0.55f});
    r.Fill(Slab(r, 0.2f, 0.8f), Color{0.0f, 0.0f, 0.0f, 0.25f});
}

void ProgressFill(Raster& r) {
    // Same inset and radius as the inner trough in ProgressBack, so the fill covers it exactly;
    // change both together.
    r.FillGradient(Slab(r, 0.2f, 0.8f), Color{0.82f, 0.82f, 0.85f}, Color::White());
    r.Fill(sdf::RoundedBox({0, 0.35f}, {r.aspect() - 0.6f, 0.18f}, 0.18f), Color{1, 1, 1, 0.5f});
}

void White(Raster& r) {
    // A constant negative distance counts as inside everywhere, so the whole raster is filled.
    r.Fill([](Vec2) { return -1.0f; }, Color::White());
}

void TopShade(Raster& r) {
    r.FillWith([](Vec2) { return -1.0f; },
               [](Vec2 p) {
                   // p.y runs from -1 at the bottom to 1 at the top.
                   float t = std::clamp((p.y + 1) / 2, 0.0f, 1.0f);
                   return Color{0, 0, 0, 0.55f * t * t * (3 - 2 * t)};
               });
}

void Vignette(Raster& r) {
    float aspect = r.aspect();
    r.FillWith([](Vec2) { return -1.0f; },
               [aspect](Vec2 p) {
                   // Dividing x by the aspect makes the falloff follow the raster's shape. Alpha
                   // is 0 up to d = 0.6, about 0.32 at the middle of an edge (d = 1) and nearly
                   // 0.7 in a corner (d = 1.41).
                   float d = Vec2{p.x / aspect, p.y}.Length();
                   float t = std::clamp((d - 0.6f) / 0.85f, 0.0f, 1.0f);
                   return Color{0, 0, 0, 0.7f * t * t * (3 - 2 * t)};
               });
}

}  // namespace content::art::paint
