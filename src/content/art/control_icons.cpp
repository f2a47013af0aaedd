// Icons of the page controls, painted white so each button can tint them.
#include "content/art/sdf.h"
#include "content/art/sprite_painters.h"

namespace content::art::paint {

using engine::Color;
using engine::Vec2;

namespace {

// The box ends at x = -0.5, just past the cone's narrow side at -0.52, so the two merge without a
// seam.
Sdf Speaker() {
    Sdf cone = sdf::Polygon({{-0.52f, -0.26f}, {-0.12f, -0.64f}, {-0.12f, 0.64f}, {-0.52f, 0.26f}});
    return sdf::Offset(sdf::Union(sdf::Box({-0.66f, 0}, {0.16f, 0.26f}), cone), 0.04f);
}

// A mark of two strokes crossing, as in a close button.
Sdf Cross(Vec2 center, float reach, float thickness) {
    return sdf::Union(sdf::Capsule(center + Vec2{-reach, -reach}, center + Vec2{reach, reach}, thickness),
                      sdf::Capsule(center + Vec2{-reach, reach}, center + Vec2{reach, -reach}, thickness));
}

// The corners draw an arrow pointing left; a direction of -1 mirrors it to point right. Mirroring
// also reverses the order of the corners, so the shape must not depend on their winding.
Sdf Arrow(float direction) {
    std::vector<Vec2> corners = {{0.78f, 0.17f},   {-0.08f, 0.17f},  {-0.08f, 0.56f}, {-0.8f, 0},
                                 {-0.08f, -0.56f}, {-0.08f, -0.17f}, {0.78f, -0.17f}};
    for (Vec2& p : corners) p.x *= direction;
    return sdf::Offset(sdf::Polygon(corners), 0.05f);
}

// Fills add up on the raster, so overlapping white parts may be painted one by one, but a hole has
// to be subtracted from its shape before the fill.
void Paint(Raster& r, const Sdf& shape) {
    r.Fill(shape, Color::White());
}

}  // namespace

void Pause(Raster& r) {
    Paint(r, sdf::Union(sdf::RoundedBox({-0.32f, 0}, {0.17f, 0.72f}, 0.1f),
                        sdf::RoundedBox({0.32f, 0}, {0.17f, 0.72f}, 0.1f)));
}

void Play(Raster& r) {
    Paint(r, sdf::Offset(sdf::Polygon({{-0.42f, -0.7f}, {0.74f, 0}, {-0.42f, 0.7f}}), 0.08f));
}

void SoundOn(Raster& r) {
    Paint(r, Speaker());
    // The second argument points to the side that is cut away, so x > 0.02 stays. Without the cut
    // the rings around the cone's mouth would run across the speaker.
    Sdf rightOfSpeaker = sdf::HalfPlane({0.02f, 0}, {-1, 0});
    for (float radius : {0.38f, 0.7f}) {
        Paint(r, sdf::Intersect(sdf::Outline(sdf::Circle({-0.12f, 0}, radius), 0.13f), rightOfSpeaker));
    }
}

void SoundOff(Raster& r) {
    Paint(r, Speaker());
    Paint(r, Cross({0.5f, 0}, 0.27f, 0.08f));
}

void Music(Raster& r) {
    for (Vec2 head : {Vec2{-0.44f, -0.56f}, Vec2{0.46f, -0.4f}}) {
        Paint(r, sdf::Rotate(sdf::Ellipse(head, {0.26f, 0.19f}), head, 20));
        // The stem starts at the height of the head's centre and rises 1.2. Its outer edge lies
        // 0.26 right of the centre, at x = -0.3 and 0.72, which are the ends of the beam below;
        // move a head and the beam must follow.
        Paint(r, sdf::Box(head + Vec2{0.2f, 0.6f}, {0.06f, 0.6f}));
    }
    Paint(r, sdf::Polygon({{-0.3f, 0.5f}, {0.72f, 0.74f}, {0.72f, 0.96f}, {-0.3f, 0.72f}}));
}

void Vibration(Raster& r) {
    Paint(r, sdf::Outline(sdf::RoundedBox({0, 0}, {0.3f, 0.6f}, 0.1f), 0.1f));
    Paint(r, sdf::Circle({0, -0.42f}, 0.06f));
    for (float side : {-1.0f, 1.0f}) {
        Vec2 last{side * 0.56f, -0.4f};
        for (int i = 1; i <= 4; ++i) {
            // Odd steps swing out to 0.72 and even ones back to 0.56 while y climbs by 0.2, so
            // each side gets a zigzag from y = -0.4 to 0.4, mirrored by the sign of side.
            Vec2 next{side * (i % 2 ? 0.72f : 0.56f), -0.4f + 0.2f * static_cast<float>(i)};
            Paint(r, sdf::Capsule(last, next, 0.05f));
            last = next;
        }
    }
}

void ArrowLeft(Raster& r) {
    Paint(r, Arrow(1));
}

void ArrowRight(Raster& r) {
    Paint(r, Arrow(-1));
}

void Settings(Raster& r) {
    Sdf gear = sdf::Circle({0, 0}, 0.6f);
    for (int i = 0; i < 8; ++i) {
        // A tooth spans 0.52 to 0.92 from the centre, so its foot is sunk in the disc of radius
        // 0.6. Eight turns of 45 degrees close the circle.
        gear = sdf::Union(gear, sdf::Rotate(sdf::RoundedBox({0, 0.72f}, {0.15f, 0.2f}, 0.04f), {0, 0},
                                            45.0f * static_cast<float>(i)));
    }
    Paint(r, sdf::Subtract(gear, sdf::Circle({0, 0}, 0.26f)));
}

void Home(Raster& r) {
    Sdf house = sdf::Polygon({{-0.58f, -0.84f}, {0.58f, -0.84f}, {0.58f, 0.12f}, {0, 0.62f}, {-0.58f, 0.12f}});
    // The door reaches down to y = -0.86, below the wall's -0.84, so the cut opens through the
    // bottom edge instead of leaving a sill.
    Sdf door = sdf::RoundedBox({0, -0.56f}, {0.17f, 0.3f}, 0.08f);
    Sdf roof =
        sdf::Union(sdf::Capsule({-0.82f, 0.06f}, {0, 0.82f}, 0.1f), sdf::Capsule({0, 0.82f}, {0.82f, 0.06f}, 0.1f));
    Paint(r, sdf::Union(sdf::Subtract(house, door), roof));
}

void Retry(Raster& r) {
    Sdf ring = sdf::Outline(sdf::Circle({0, 0}, 0.58f), 0.2f);
    // A wedge from the centre that removes the ring from just left of the top round to about 27
    // degrees above the right. The arrow head takes up the start of this gap, centred on the
    // ring's radius of 0.58.
    Sdf gap = sdf::Polygon({{0, 0}, {-0.1f, 1.2f}, {1.2f, 1.2f}, {1.2f, 0.62f}});
    Paint(r, sdf::Subtract(ring, gap));
    // The arrow head at the top end of the ring, pointing on round the circle.
    Paint(r, sdf::Offset(sdf::Polygon({{-0.1f, 0.92f}, {-0.1f, 0.24f}, {0.32f, 0.58f}}), 0.03f));
}

void Video(Raster& r) {
    Sdf body = sdf::RoundedBox({-0.2f, 0}, {0.56f, 0.44f}, 0.12f);
    Sdf lens = sdf::Offset(sdf::Polygon({{0.4f, 0}, {0.88f, 0.38f}, {0.88f, -0.38f}}), 0.04f);
    Sdf play = sdf::Polygon({{-0.36f, -0.2f}, {-0.36f, 0.2f}, {-0.02f, 0}});
    // The triangle is cut out, not painted, because a white mark on the white body would not show.
    Paint(r, sdf::Union(sdf::Subtract(body, play), lens));
}

void Check(Raster& r) {
    Paint(r, sdf::Union(sdf::Capsule({-0.6f, 0.02f}, {-0.18f, -0.44f}, 0.13f),
                        sdf::Capsule({-0.18f, -0.44f}, {0.64f, 0.5f}, 0.13f)));
}

void Close(Raster& r) {
    Paint(r, Cross({0, 0}, 0.52f, 0.13f));
}

void Undo(Raster& r) {
    // The upper half of a ring, open at the bottom, its left end an arrow head pointing down.
    Sdf ring = sdf::Outline(sdf::Circle({0.12f, -0.1f}, 0.5f), 0.16f);
    // Keeps the part above y = -0.1, the ring's centre line. Its left end is then at x = 0.12 -
    // 0.5 = -0.38, where the arrow head is centred.
    Paint(r, sdf::Intersect(ring, sdf::HalfPlane({0, -0.1f}, {0, -1})));
    Paint(r, sdf::Offset(sdf::Polygon({{-0.76f, -0.1f}, {-0.0f, -0.1f}, {-0.38f, -0.62f}}), 0.04f));
}

void Hint(Raster& r) {
    Sdf glass = sdf::Circle({0, 0.22f}, 0.5f);
    Sdf neck = sdf::RoundedBox({0, -0.28f}, {0.24f, 0.2f}, 0.06f);
    // The base's top at y = -0.56 stays below the neck's bottom at -0.48, and the gap sets the cap
    // off from the bulb.
    Sdf base = sdf::RoundedBox({0, -0.66f}, {0.2f, 0.1f}, 0.05f);
    Paint(r, sdf::Union(sdf::Union(glass, neck), base));
}

}  // namespace content::art::paint
