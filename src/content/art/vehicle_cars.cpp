// Cars: a low body with a narrower cabin on it, from a small hatchback to a monster truck.
#include "content/art/palette.h"
#include "content/art/vehicle_bodies.h"
#include "content/art/vehicle_parts.h"

namespace content::art::vehicle {

namespace {

// ShapeOf fills this by position, so a new or moved field means changing each row there. Heights
// rise from bottom through belt to roof, and z falls from screenFoot through roofFront and
// roofBack to rearFoot.
struct CarShape {
    float length, width;
    float bottom, belt, roof;
    // Along z: the foot of the windscreen, the roof's front and back, the foot of the rear window.
    float screenFoot, roofFront, roofBack, rearFoot;
    float wheelRadius, tyreWidth;
};

// The sedan has no case of its own and takes the default row.
CarShape ShapeOf(Body body) {
    switch (body) {
        case Body::hatchback:
            return {0.72f, 0.42f, 0.06f, 0.22f, 0.37f, 0.16f, 0.05f, -0.29f, -0.35f, 0.08f, 0.07f};
        case Body::sports:
            return {0.82f, 0.44f, 0.05f, 0.17f, 0.29f, 0.1f, -0.03f, -0.17f, -0.31f, 0.075f, 0.08f};
        case Body::racer:
            return {0.84f, 0.44f, 0.04f, 0.14f, 0.24f, 0.03f, -0.06f, -0.14f, -0.23f, 0.075f, 0.09f};
        case Body::monster:
            return {0.72f, 0.4f, 0.2f, 0.34f, 0.47f, 0.14f, 0.04f, -0.18f, -0.27f, 0.14f, 0.1f};
        default:
            return {0.8f, 0.42f, 0.06f, 0.22f, 0.35f, 0.17f, 0.06f, -0.17f, -0.27f, 0.08f, 0.07f};
    }
}

// The struts are 0.07 high and centred 0.035 above the belt, so they reach from the bodywork to
// the middle of the wing.
void AddSpoiler(MeshBuilder& b, const CarShape& s, Color color) {
    float z = -s.length / 2 + 0.06f, wingY = s.belt + 0.07f;
    b.SetColor(palette::kCharcoal);
    for (float x : {-0.12f, 0.12f}) b.SetTransform({x, s.belt + 0.035f, z}).AddBox({0.02f, 0.07f, 0.03f});
    b.SetColor(color).SetTransform({0, wingY, z}).AddBox({s.width - 0.04f, 0.018f, 0.09f});
}

// Each post starts at axle height and runs 0.04 into the body so that no gap shows: with radius
// 0.14 and bottom 0.2 it spans 0.14 to 0.24.
void AddMonsterSuspension(MeshBuilder& b, const CarShape& s, float frontAxle, float rearAxle) {
    b.SetColor(palette::kCharcoal);
    b.SetTransform({0, s.wheelRadius, 0}).AddBox({0.08f, 0.05f, frontAxle - rearAxle});
    for (float z : {frontAxle, rearAxle}) {
        b.SetTransform({0, s.wheelRadius, z}).AddBox({s.width, 0.035f, 0.035f});
        b.SetTransform({0, (s.wheelRadius + s.bottom) / 2 + 0.02f, z})
            .AddBox({0.05f, s.bottom - s.wheelRadius + 0.04f, 0.05f});
    }
}

}  // namespace

Model BuildCar(const Style& style) {
    const CarShape s = ShapeOf(style.body);
    const float front = s.length / 2, back = -s.length / 2;
    const float cabinWidth = s.width - 0.06f;
    MeshBuilder b;
    AddProfile(b,
               {{back, s.bottom},
                {front, s.bottom},
                {front, s.belt - 0.035f},
                {front - 0.04f, s.belt},
                {back + 0.02f, s.belt},
                {back, s.belt - 0.03f}},
               s.width, style.paint);
    // The cabin's foot lies 0.01 below the belt, inside the lower body, so the two solids overlap
    // instead of merely touching.
    AddProfile(
        b, {{s.rearFoot, s.belt - 0.01f}, {s.screenFoot, s.belt - 0.01f}, {s.roofFront, s.roof}, {s.roofBack, s.roof}},
        cabinWidth, style.paint);
    // The same edges as the cabin profile above, in GlassBand's order (rear before front, belt
    // before roof). Change both together or the glass leaves the cabin's slopes.
    AddGlass(b, {s.belt, s.roof, s.rearFoot, s.roofBack, s.screenFoot, s.roofFront}, cabinWidth);

    float frontAxle = front - 0.16f, rearAxle = back + 0.16f;
    // Monster wheels stand out further: 0.2 + 0.04 puts their outer faces at 0.24, against 0.22
    // for a sedan.
    float halfTrack = s.width / 2 + (style.body == Body::monster ? 0.04f : 0.01f);
    for (float z : {frontAxle, rearAxle}) AddAxle(b, z, s.wheelRadius, s.tyreWidth, halfTrack, palette::kHubcap);
    if (style.body == Body::monster) AddMonsterSuspension(b, s, frontAxle, rearAxle);
    float lightY = s.belt - 0.05f;
    // Lamp boxes are 0.016 deep and centred 0.004 outside the body, so 0.012 shows and the rest is
    // sunk in.
    AddLights(b, front + 0.004f, back - 0.004f, lightY, s.width / 2 - 0.07f);

    if (style.extras & kStripe) {
        // A racer wears its stripe over the top, the others along the sides.
        b.SetColor(style.accent);
        // The side stripe is one box right through the body: 0.008 wider, so 0.004 shows on each
        // side, and 0.06 shorter, so its ends stay hidden inside.
        if (style.body == Body::racer)
            b.SetTransform({0, s.belt + 0.002f, 0}).AddBox({0.08f, 0.006f, s.length - 0.02f});
        else
            b.SetTransform({0, s.belt - 0.08f, 0}).AddBox({s.width + 0.008f, 0.03f, s.length - 0.06f});
    }
    float roofMiddle = (s.roofFront + s.roofBack) / 2;
    if (style.extras & kTaxiSign) {
        b.SetColor(palette::kLaneWhite).SetTransform({0, s.roof + 0.025f, roofMiddle}).AddBox({0.15f, 0.05f, 0.06f});
        // The accent band is 0.002 larger than the sign in width and depth, which keeps their
        // faces from coinciding.
        b.SetColor(style.accent).SetTransform({0, s.roof + 0.025f, roofMiddle}).AddBox({0.152f, 0.012f, 0.062f});
    }
    if (style.extras & kPoliceLights) AddLightBar(b, s.roof, roofMiddle, palette::kSignalRed, Color::Hex(0x1e63e9));
    if (style.extras & kSpoiler) AddSpoiler(b, s, style.accent);
    // Both points lie clear of the body, the light 0.05 ahead of the front and the exhaust 0.02
    // behind the tail. A sedan gives (0, 0.17, 0.45) and (-0.105, 0.075, -0.42).
    return {b.mesh(), {0, lightY, front + 0.05f}, {-s.width / 4, s.bottom + 0.015f, back - 0.02f}};
}

}  // namespace content::art::vehicle
