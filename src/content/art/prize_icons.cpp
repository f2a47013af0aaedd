// Icons of the things the player collects or unlocks: stars, keys, coins, chests ...
#include "content/art/palette.h"
#include "content/art/sdf.h"
#include "content/art/sprite_painters.h"

namespace content::art::paint {

using engine::Color;

namespace {

constexpr Color kGoldLight = Color::Hex(0xffe27a);
constexpr Color kWood = Color::Hex(0x9a5b2c);
constexpr Color kWoodLight = Color::Hex(0xb87440);
constexpr Color kWoodDark = Color::Hex(0x5e3418);
constexpr Color kSteel = Color::Hex(0xb4bec8);
constexpr Color kInk = Color::Hex(0x3a2a10);

// A shape in golden colours: a deep-gold rim around a shaded face.
void Golden(Raster& r, const Sdf& shape) {
    // The grown shape goes down first, so only its outer 0.07 stays visible as the rim once the
    // face covers the rest. Growing also narrows holes: the 0.14 hole in Key gets a deep-gold ring
    // inside it and stays open to a radius of 0.07.
    r.Fill(sdf::Offset(shape, 0.07f), palette::kGoldDeep);
    // The gradient runs over the raster's whole height, not the shape's, so a low shape such as
    // the body in Lock takes mostly the darker half.
    r.FillGradient(shape, palette::kGold, kGoldLight);
}

}  // namespace

void Star(Raster& r) {
    Sdf star = sdf::Star({0, -0.04f}, 0.86f, 0.4f, 5);
    Golden(r, star);
    // Light from the top left.
    r.Fill(sdf::Intersect(sdf::Offset(star, -0.12f), sdf::HalfPlane({-0.1f, 0.1f}, {1, -1})), Color{1, 1, 1, 0.25f});
}

// Uses the same star geometry as Star, so the two line up when drawn at the same size.
void StarOutline(Raster& r) {
    Sdf star = sdf::Star({0, -0.04f}, 0.86f, 0.4f, 5);
    r.Fill(star, Color{1, 1, 1, 0.22f});
    r.Fill(sdf::Outline(star, 0.12f), Color::White());
}

void Key(Raster& r) {
    Sdf head = sdf::Circle({-0.5f, 0}, 0.34f);
    Sdf shaft = sdf::Capsule({-0.2f, 0}, {0.82f, 0}, 0.09f);
    // The teeth start at y = -0.03, inside the shaft whose lower edge is at -0.09, so the union
    // leaves no gap.
    Sdf teeth = sdf::Union(sdf::Box({0.7f, -0.16f}, {0.07f, 0.13f}), sdf::Box({0.48f, -0.13f}, {0.06f, 0.1f}));
    Sdf key = sdf::Subtract(sdf::Union(sdf::Union(head, shaft), teeth), sdf::Circle({-0.5f, 0}, 0.14f));
    Golden(r, sdf::Rotate(key, {0, 0}, 40));
}

void Coin(Raster& r) {
    r.Fill(sdf::Circle({0, 0}, 0.94f), palette::kGoldDeep);
    // Raising the face by 0.03 leaves the rim 0.15 wide at the bottom but 0.09 at the top.
    r.FillGradient(sdf::Circle({0, 0.03f}, 0.82f), palette::kGold, kGoldLight);
    r.Fill(sdf::Outline(sdf::Circle({0, 0.03f}, 0.6f), 0.07f), palette::kGoldDeep);
    r.Fill(sdf::Star({0, 0}, 0.38f, 0.17f, 5), palette::kGoldDeep);
}

void Chest(Raster& r) {
    Sdf body = sdf::RoundedBox({0, -0.32f}, {0.86f, 0.48f}, 0.08f);
    Sdf lid = sdf::RoundedBox({0, 0.32f}, {0.86f, 0.3f}, 0.28f);
    r.Fill(sdf::Offset(sdf::Union(body, lid), 0.06f), kWoodDark);
    r.FillGradient(body, kWood, kWoodLight);
    r.FillGradient(lid, kWoodLight, Color::Hex(0xcf8a52));
    // Covers the lid's lower edge at y = 0.02, where it overlaps the body, so it must follow both
    // fills.
    r.Fill(sdf::Box({0, 0.07f}, {0.86f, 0.05f}), kWoodDark);
    for (float x : {-0.55f, 0.55f}) r.Fill(sdf::Box({x, -0.05f}, {0.08f, 0.72f}), palette::kGold);
    r.Fill(sdf::RoundedBox({0, 0.02f}, {0.17f, 0.2f}, 0.05f), palette::kGold);
    r.Fill(sdf::Union(sdf::Circle({0, 0.06f}, 0.06f), sdf::Box({0, -0.04f}, {0.025f, 0.08f})), kInk);
}

void Lock(Raster& r) {
    Sdf shackle = sdf::Subtract(sdf::RoundedBox({0, 0.32f}, {0.46f, 0.56f}, 0.46f),
                                sdf::RoundedBox({0, 0.32f}, {0.28f, 0.4f}, 0.28f));
    // The shackle is a closed ring whose lower bar, y = -0.24 to -0.08, is hidden by the body
    // reaching up to 0.16. Painting the body earlier would expose that bar.
    r.Fill(sdf::Offset(shackle, 0.04f), Color::Hex(0x6b7580));
    r.FillGradient(shackle, Color::Hex(0x8e99a4), kSteel);
    Sdf body = sdf::RoundedBox({0, -0.38f}, {0.66f, 0.54f}, 0.16f);
    Golden(r, body);
    r.Fill(sdf::Union(sdf::Circle({0, -0.26f}, 0.13f), sdf::Box({0, -0.46f}, {0.05f, 0.16f})), kInk);
}

void Crown(Raster& r) {
    Sdf crown = sdf::Polygon(
        {{-0.76f, -0.6f}, {0.76f, -0.6f}, {0.84f, 0.42f}, {0.42f, 0.0f}, {0, 0.62f}, {-0.42f, 0.0f}, {-0.84f, 0.42f}});
    Golden(r, crown);
    r.Fill(sdf::Box({0, -0.48f}, {0.76f, 0.12f}), palette::kGoldDeep);
    // The exact comparison with 0 holds because x comes straight from the literals in the list;
    // the middle ball sits higher to match its taller point.
    for (float x : {-0.84f, 0.0f, 0.84f}) r.Fill(sdf::Circle({x, x == 0 ? 0.66f : 0.48f}, 0.1f), palette::kSignalRed);
    r.Fill(sdf::Circle({0, -0.48f}, 0.08f), Color::Hex(0x42a5f5));
}

void Gift(Raster& r) {
    r.Fill(sdf::Offset(sdf::Union(sdf::Box({0, -0.32f}, {0.76f, 0.56f}), sdf::Box({0, 0.36f}, {0.88f, 0.16f})), 0.05f),
           Color::Hex(0x7f1d1d));
    r.FillGradient(sdf::Box({0, -0.32f}, {0.76f, 0.56f}), Color::Hex(0xc62828), palette::kSignalRed);
    r.Fill(sdf::Box({0, 0.36f}, {0.88f, 0.16f}), Color::Hex(0xef5350));
    r.Fill(sdf::Box({0, -0.1f}, {0.13f, 0.62f}), palette::kGold);
    for (float side : {-1.0f, 1.0f}) {
        // Each loop turns about its own centre, and the sign of the angle mirrors them so both
        // outer ends rise. The inner ends meet near (0, 0.55), under the knot painted next.
        r.Fill(sdf::Rotate(sdf::Ellipse({side * 0.28f, 0.68f}, {0.3f, 0.14f}), {side * 0.28f, 0.68f}, side * 25),
               palette::kGold);
    }
    r.Fill(sdf::Circle({0, 0.6f}, 0.1f), palette::kGoldDeep);
}

// A red car seen from the side, for the button into the garage.
void Car(Raster& r) {
    Sdf body = sdf::RoundedBox({0, -0.16f}, {0.9f, 0.26f}, 0.14f);
    // The cabin's base at y = 0.08 dips under the body's top at 0.10, so they join into one
    // silhouette.
    Sdf cabin = sdf::Polygon({{-0.5f, 0.08f}, {0.42f, 0.08f}, {0.22f, 0.5f}, {-0.34f, 0.5f}});
    r.Fill(sdf::Offset(sdf::Union(body, cabin), 0.06f), Color::Hex(0x7f1d1d));
    r.FillGradient(sdf::Union(body, cabin), Color::Hex(0xc62828), palette::kSignalRed);
    for (float x : {-0.32f, 0.12f}) r.Fill(sdf::Box({x + 0.06f, 0.3f}, {0.17f, 0.13f}), Color::Hex(0xbfe3f5));
    for (float x : {-0.52f, 0.52f}) {
        r.Fill(sdf::Circle({x, -0.42f}, 0.25f), kInk);
        r.Fill(sdf::Circle({x, -0.42f}, 0.11f), kSteel);
    }
    r.Fill(sdf::Box({0.86f, -0.1f}, {0.05f, 0.06f}), palette::kGold);
}

// A page of a calendar with its rings, for the daily bonus.
void Calendar(Raster& r) {
    Sdf page = sdf::RoundedBox({0, -0.08f}, {0.8f, 0.78f}, 0.12f);
    r.Fill(sdf::Offset(page, 0.06f), Color::Hex(0x37474f));
    r.Fill(page, Color::Hex(0xfafafa));
    // Intersecting with the page gives the header its rounded top corners and trims the box from
    // 0.74 to the page's top at 0.70.
    r.Fill(sdf::Intersect(page, sdf::Box({0, 0.52f}, {0.8f, 0.22f})), palette::kSignalRed);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            r.Fill(sdf::RoundedBox({-0.51f + 0.34f * static_cast<float>(column), 0.08f - 0.3f * static_cast<float>(row)},
                                   {0.11f, 0.09f}, 0.03f),
                   row == 1 && column == 2 ? palette::kGold : Color::Hex(0x90a4ae));
    for (float x : {-0.42f, 0.42f}) r.Fill(sdf::Capsule({x, 0.62f}, {x, 0.9f}, 0.07f), Color::Hex(0x546e7a));
}

}  // namespace content::art::paint
