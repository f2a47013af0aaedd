// Trucks: a cab at the front and a load behind it (an open bed, a box, a tipper).
#include "content/art/palette.h"
#include "content/art/vehicle_bodies.h"
#include "content/art/vehicle_parts.h"

namespace content::art::vehicle {

using engine::Quat;

namespace {

// All three truck bodies share these, with z running from -0.43 to 0.43, which is why BuildTruck
// can add wheels and lights once for all of them.
constexpr float kLength = 0.86f, kWidth = 0.44f;
constexpr float kFront = kLength / 2, kBack = -kLength / 2;
constexpr float kBottom = 0.07f;
constexpr float kWheelRadius = 0.085f, kTyreWidth = 0.08f;

// A cab from `rear` to the front bumper, `roof` high, windscreen leaning back by `lean`.
void AddCab(MeshBuilder& b, Color paint, float rear, float belt, float roof, float lean) {
    // The nose slopes over its last 0.03. For a pickup the windscreen then runs from z = 0.4 at
    // the belt to 0.3 at the roof, since its lean is 0.1.
    float screenFoot = kFront - 0.03f;
    AddProfile(b,
               {{rear, kBottom},
                {kFront, kBottom},
                {kFront, belt - 0.02f},
                {screenFoot, belt},
                {screenFoot - lean, roof},
                {rear, roof}},
               kWidth, paint);
    // The glass begins 0.05 ahead of the cab's rear, with an upright edge, so the back wall stays
    // closed and a strip of paint remains behind the side windows.
    AddGlass(b, {belt, roof, rear + 0.05f, rear + 0.05f, screenFoot, screenFoot - lean}, kWidth);
}

// The beam spans heights 0.07 to 0.13; the box of a box truck starts at that same 0.13.
void AddChassis(MeshBuilder& b, float from, float to) {
    b.SetColor(palette::kCharcoal).SetTransform({0, 0.1f, (from + to) / 2}).AddBox({kWidth - 0.08f, 0.06f, to - from});
}

// `front` must be the cab's rear: no front wall is made here, because the cab closes that end.
void AddOpenBed(MeshBuilder& b, const Style& style, float front) {
    float floorY = 0.23f, wall = 0.07f, length = front - kBack;
    AddProfile(b, {{kBack, kBottom}, {front, kBottom}, {front, floorY}, {kBack, floorY}}, kWidth, style.paint);
    // The lining lies on the floor slab and is 0.06 narrower than the truck, exactly the space
    // between the two 0.03 walls.
    b.SetColor(style.accent)
        .SetTransform({0, floorY + 0.003f, (front + kBack) / 2})
        .AddBox({kWidth - 0.06f, 0.006f, length - 0.04f});
    b.SetColor(style.paint);
    for (float side : {-1.0f, 1.0f}) {
        // Moving each wall in by half its thickness keeps its outer face flush with the body.
        b.SetTransform({side * (kWidth / 2 - 0.015f), floorY + wall / 2, (front + kBack) / 2})
            .AddBox({0.03f, wall, length});
    }
    b.SetTransform({0, floorY + wall / 2, kBack + 0.015f}).AddBox({kWidth, wall, 0.03f});
}

void AddLadder(MeshBuilder& b, float top, float from, float to) {
    b.SetColor(palette::kHubcap);
    for (float x : {-0.08f, 0.08f}) b.SetTransform({x, top + 0.03f, (from + to) / 2}).AddBox({0.02f, 0.02f, to - from});
    // Rungs start 0.04 in and repeat every 0.08 while short of `to`. From -0.41 to 0.37 that makes
    // ten, the last at about 0.35.
    for (float z = from + 0.04f; z < to; z += 0.08f)
        b.SetTransform({0, top + 0.03f, z}).AddBox({0.16f, 0.014f, 0.014f});
    for (float x : {-0.08f, 0.08f}) b.SetTransform({x, top + 0.01f, to - 0.05f}).AddBox({0.03f, 0.02f, 0.03f});
}

void AddTipper(MeshBuilder& b, const Style& style, float front) {
    // The bed's side view: deep at the cab, raked up at the tail.
    AddProfile(b, {{kBack, 0.2f}, {front, 0.16f}, {front + 0.02f, 0.44f}, {kBack - 0.01f, 0.4f}}, kWidth, style.accent);
    // The load is a sphere flattened to 0.35 of its height and stretched along z. Its top is at
    // 0.41 + 0.14 * 0.35 = 0.459, above the bed's upper edge of about 0.42 there; the lower part
    // is hidden in the solid bed.
    b.SetColor(palette::kSoilDark).SetTransform({0, 0.41f, (front + kBack) / 2}, Quat::Identity(), {1, 0.35f, 1.6f});
    b.AddSphere(0.14f, 4, 10);
}

}  // namespace

// Each case adds a cab and a load, then the wheels and lights common to all follow. Extras are
// read just in the default branch, so a stripe or ladder flag changes nothing on a pickup or dump
// truck.
Model BuildTruck(const Style& style) {
    MeshBuilder b;
    // The height of this point is used for the lamps below as well, so the beam and the lamps move
    // together.
    Vec3 light{0, 0.17f, kFront + 0.05f};
    switch (style.body) {
        case Body::pickup:
            AddCab(b, style.paint, -0.1f, 0.24f, 0.42f, 0.1f);
            AddOpenBed(b, style, -0.1f);
            break;
        case Body::dumpTruck:
            AddCab(b, style.paint, 0.16f, 0.3f, 0.48f, 0.03f);
            AddChassis(b, kBack, 0.16f);
            // The tipper's upper front corner leans 0.02 forward to 0.15, which leaves 0.01 to the
            // cab's rear at 0.16. Keep that in mind when moving either.
            AddTipper(b, style, 0.13f);
            break;
        default: {
            AddCab(b, style.paint, 0.16f, 0.3f, 0.47f, 0.04f);
            AddChassis(b, kBack, 0.16f);
            // A fire engine's body is its own paint, a delivery truck's box the accent.
            bool ladder = (style.extras & kLadder) != 0;
            // With a ladder the box stops at 0.44, below the cab roof at 0.47, so the ladder's
            // rails, centred at 0.47, can run on over the cab.
            float boxTop = ladder ? 0.44f : 0.52f;
            b.SetColor(ladder ? style.paint : style.accent);
            // The box reaches from the tail to z = 0.14, leaving a 0.02 gap behind the cab, and
            // from 0.13 up to boxTop.
            b.SetTransform({0, (0.13f + boxTop) / 2, (kBack + 0.14f) / 2})
                .AddBox({kWidth, boxTop - 0.13f, 0.14f - kBack});
            if (style.extras & kStripe) {
                b.SetColor(style.accent)
                    .SetTransform({0, 0.25f, (kBack + 0.14f) / 2})
                    .AddBox({kWidth + 0.008f, 0.03f, 0.14f - kBack});
            }
            if (ladder) {
                AddLadder(b, boxTop, kBack + 0.02f, kFront - 0.06f);
                // 0.47 repeats the roof height given to AddCab above; change them together or the
                // bar floats or sinks.
                AddLightBar(b, 0.47f, 0.24f, palette::kSignalRed, palette::kSignalRed);
            }
            break;
        }
    }
    AddAxle(b, kFront - 0.15f, kWheelRadius, kTyreWidth, kWidth / 2 + 0.01f, palette::kHubcap);
    AddAxle(b, kBack + 0.17f, kWheelRadius, kTyreWidth, kWidth / 2 + 0.01f, palette::kHubcap);
    AddLights(b, kFront + 0.004f, kBack - 0.004f, light.y, kWidth / 2 - 0.07f);
    return {b.mesh(), light, {-kWidth / 4, kBottom + 0.015f, kBack - 0.02f}};
}

}  // namespace content::art::vehicle
