/*
 * Adds shared vehicle parts to the caller's mesh builder. Colour and transform are builder state
 * that each part overwrites, so callers must set their own again after using one. Profiles are
 * extruded across the vehicle, and the glass band is itself such a profile; the other parts are
 * boxes and cylinders placed directly.
 */
#include "content/art/vehicle_parts.h"

#include "content/art/palette.h"

namespace content::art::vehicle {

using engine::Quat;

namespace {

// A quarter turn about z stands an extrusion's outline up in the y-z plane: the outline's x
// becomes height and its z stays along the vehicle.
const Quat kSideways = Quat::Euler(0, 0, 90);
constexpr float kGlassProud = 0.006f;
constexpr int kWheelSegments = 12;

}  // namespace

// Each (z, y) point is swapped to (y, z) because kSideways turns the outline's x into height.
// Callers list points from the rear bottom forwards, then up and back.
void AddProfile(MeshBuilder& b, const std::vector<Vec2>& zy, float width, Color color, float centerX) {
    std::vector<Vec2> outline;
    outline.reserve(zy.size());
    for (Vec2 p : zy) outline.push_back({p.y, p.x});
    b.SetColor(color).SetTransform({centerX, 0, 0}, kSideways).AddExtrusion(outline, width);
}

// The band is one solid block through the cabin, so it shows on all four sides at once. `top` must
// differ from `belt`, as their difference is a divisor.
void AddGlass(MeshBuilder& b, const GlassBand& g, float cabinWidth) {
    // Inset from the belt and roof so body colour frames the glass.
    float bottom = g.belt + 0.015f, top = g.top - 0.018f;
    // Finds a sloping edge's z at height y. For a hatchback's windscreen, belt 0.22 and roof 0.37
    // give t = 0.1 at y = 0.235, so z = 0.16 - 0.11 * 0.1 = 0.149 before the glass is pushed out.
    auto along = [&](float atBelt, float atTop, float y) {
        float t = (y - g.belt) / (g.top - g.belt);
        return atBelt + (atTop - atBelt) * t;
    };
    AddProfile(b,
               {{along(g.rearAtBelt, g.rearAtTop, bottom) - kGlassProud, bottom},
                {along(g.frontAtBelt, g.frontAtTop, bottom) + kGlassProud, bottom},
                {along(g.frontAtBelt, g.frontAtTop, top) + kGlassProud, top},
                {along(g.rearAtBelt, g.rearAtTop, top) - kGlassProud, top}},
               cabinWidth + 2 * kGlassProud, palette::kGlass);
}

void AddAxle(MeshBuilder& b, float z, float radius, float tyreWidth, float halfTrack, Color hub) {
    for (float side : {-1.0f, 1.0f}) {
        // Cylinders are placed by their centre, so half the tyre width comes off: a track of 0.22
        // and a tyre of 0.07 give x = 0.185.
        float x = side * (halfTrack - tyreWidth / 2);
        b.SetColor(palette::kTyre)
            .SetTransform({x, radius, z}, kSideways)
            .AddCylinder(radius, tyreWidth, kWheelSegments);
        // The hub is as wide as the tyre, so the 0.004 shift outwards makes it show on the outer
        // face.
        b.SetColor(hub).SetTransform({x + side * 0.004f, radius, z}, kSideways);
        b.AddCylinder(radius * 0.5f, tyreWidth, kWheelSegments);
    }
}

void AddLights(MeshBuilder& b, float frontZ, float backZ, float y, float halfSpacing) {
    for (float side : {-1.0f, 1.0f}) {
        b.SetColor(palette::kHeadlight).SetTransform({side * halfSpacing, y, frontZ}).AddBox({0.07f, 0.04f, 0.016f});
        b.SetColor(palette::kTailLight).SetTransform({side * halfSpacing, y, backZ}).AddBox({0.06f, 0.035f, 0.016f});
    }
}

void AddLightBar(MeshBuilder& b, float roof, float z, Color left, Color right) {
    b.SetColor(palette::kCharcoal).SetTransform({0, roof + 0.01f, z}).AddBox({0.2f, 0.02f, 0.06f});
    b.SetColor(left).SetTransform({-0.05f, roof + 0.032f, z}).AddBox({0.09f, 0.028f, 0.05f});
    b.SetColor(right).SetTransform({0.05f, roof + 0.032f, z}).AddBox({0.09f, 0.028f, 0.05f});
}

void AddSpareWheel(MeshBuilder& b, Vec3 center, float radius) {
    const Quat facingBack = Quat::Euler(90, 0, 0);
    b.SetColor(palette::kTyre).SetTransform(center, facingBack).AddCylinder(radius, 0.05f, kWheelSegments);
    // Shifted towards -z, so the hub shows from behind the vehicle.
    b.SetColor(palette::kHubcap).SetTransform(center + Vec3{0, 0, -0.005f}, facingBack);
    b.AddCylinder(radius * 0.5f, 0.05f, kWheelSegments);
}

}  // namespace content::art::vehicle
