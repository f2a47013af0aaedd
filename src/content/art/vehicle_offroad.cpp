// Off-road vehicles: the tractor with its big rear wheels and the boxy jeep.
#include "content/art/palette.h"
#include "content/art/vehicle_bodies.h"
#include "content/art/vehicle_parts.h"

namespace content::art::vehicle {

namespace {

// `from` is the rear end and must be below `to`, since their difference is the rail length. The
// crossbars are 0.3 wide and so end on the rails' centre lines at x = -0.15 and 0.15.
void AddRoofRack(MeshBuilder& b, float roof, float from, float to) {
    b.SetColor(palette::kCharcoal);
    for (float x : {-0.15f, 0.15f})
        b.SetTransform({x, roof + 0.02f, (from + to) / 2}).AddBox({0.015f, 0.015f, to - from});
    for (float z : {from, (from + to) / 2, to}) b.SetTransform({0, roof + 0.02f, z}).AddBox({0.3f, 0.012f, 0.015f});
}

}  // namespace

// Fixed dimensions throughout: of the style just the paint and accent are read, so extras have no
// effect on a tractor.
Model BuildTractor(const Style& style) {
    MeshBuilder b;
    constexpr float kRearAxle = -0.19f, kFrontAxle = 0.25f;
    // AddAxle centres each wheel at its own radius, so the 0.17 rear and 0.09 front wheels both
    // touch the road.
    AddAxle(b, kRearAxle, 0.17f, 0.1f, 0.24f, style.accent);
    AddAxle(b, kFrontAxle, 0.09f, 0.07f, 0.2f, style.accent);
    b.SetColor(palette::kCharcoal).SetTransform({0, 0.14f, 0.02f}).AddBox({0.16f, 0.08f, 0.56f});
    // Bonnet with its grille, mudguards over the big wheels.
    b.SetColor(style.paint).SetTransform({0, 0.24f, 0.19f}).AddBox({0.2f, 0.16f, 0.34f});
    // The bonnet ends at z = 0.19 + 0.17 = 0.36; the grille reaches 0.365 and so stands just in
    // front of it.
    b.SetColor(palette::kCharcoal).SetTransform({0, 0.23f, 0.362f}).AddBox({0.16f, 0.12f, 0.006f});
    b.SetColor(style.paint);
    // The guards' undersides are at 0.35, leaving 0.01 above the rear tyres, whose tops are at
    // 0.34.
    for (float side : {-1.0f, 1.0f}) b.SetTransform({side * 0.19f, 0.36f, kRearAxle}).AddBox({0.11f, 0.02f, 0.32f});
    // The cab: a floor, glass all round, a roof on four posts.
    b.SetTransform({0, 0.27f, -0.15f}).AddBox({0.3f, 0.04f, 0.3f});
    // A solid block 0.25 wide. The posts reach 0.1425 from the middle against its 0.125, so they
    // stand out from the glass.
    b.SetColor(palette::kGlass).SetTransform({0, 0.42f, -0.15f}).AddBox({0.25f, 0.24f, 0.25f});
    b.SetColor(style.paint);
    for (float x : {-0.13f, 0.13f}) {
        for (float z : {-0.28f, -0.02f}) b.SetTransform({x, 0.43f, z}).AddBox({0.025f, 0.3f, 0.025f});
    }
    b.SetTransform({0, 0.59f, -0.15f}).AddBox({0.32f, 0.03f, 0.34f});
    // The pipe's tip is also the smoke point returned below. The cylinder is centred half its 0.18
    // length lower, so it runs from the bonnet's top at 0.32 up to 0.5; a new length needs a new
    // offset.
    Vec3 exhaustTop{0.06f, 0.5f, 0.28f};
    b.SetColor(palette::kCharcoal).SetTransform(exhaustTop - Vec3{0, 0.09f, 0}).AddCylinder(0.015f, 0.18f, 8);
    for (float side : {-1.0f, 1.0f}) {
        b.SetColor(palette::kHeadlight).SetTransform({side * 0.07f, 0.3f, 0.362f}).AddBox({0.04f, 0.03f, 0.01f});
    }
    return {b.mesh(), {0, 0.3f, 0.41f}, exhaustTop};
}

Model BuildJeep(const Style& style) {
    constexpr float kLength = 0.74f, kWidth = 0.44f;
    constexpr float kFront = kLength / 2, kBack = -kLength / 2;
    constexpr float kBottom = 0.1f, kBelt = 0.28f, kRoof = 0.46f;
    MeshBuilder b;
    AddProfile(b,
               {{kBack, kBottom}, {kFront, kBottom}, {kFront, kBelt - 0.02f}, {kFront - 0.04f, kBelt}, {kBack, kBelt}},
               kWidth, style.paint);
    // Both rear points share one z, so the cabin's back is upright. The glass repeats that by
    // giving its rear edge the same z at belt and roof.
    AddProfile(b, {{kBack + 0.03f, kBelt - 0.01f}, {0.12f, kBelt - 0.01f}, {0.09f, kRoof}, {kBack + 0.03f, kRoof}},
               kWidth - 0.04f, style.paint);
    AddGlass(b, {kBelt, kRoof, kBack + 0.03f, kBack + 0.03f, 0.12f, 0.09f}, kWidth - 0.04f);
    for (float z : {kFront - 0.14f, kBack + 0.15f}) AddAxle(b, z, 0.1f, 0.09f, kWidth / 2 + 0.015f, style.accent);
    // Centred half its depth ahead of the front, the bumper sits against the body and reaches
    // kFront + 0.024.
    b.SetColor(style.accent).SetTransform({0, kBottom + 0.02f, kFront + 0.012f}).AddBox({kWidth, 0.05f, 0.024f});
    b.SetColor(palette::kCharcoal).SetTransform({0, 0.21f, kFront + 0.003f}).AddBox({0.2f, 0.08f, 0.006f});
    AddLights(b, kFront + 0.004f, kBack - 0.004f, 0.22f, kWidth / 2 - 0.06f);
    // Half of the 0.05 tyre thickness is 0.025, so a centre 0.028 behind the body leaves 0.003
    // between wheel and back.
    AddSpareWheel(b, {0, 0.3f, kBack - 0.028f}, 0.085f);
    // The rack runs from z = -0.29 to 0.04, inside the roof's -0.34 to 0.09.
    if (style.extras & kRoofRack) AddRoofRack(b, kRoof, kBack + 0.08f, 0.04f);
    return {b.mesh(), {0, 0.22f, kFront + 0.05f}, {-kWidth / 4, kBottom + 0.015f, kBack - 0.02f}};
}

}  // namespace content::art::vehicle
