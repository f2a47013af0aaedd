// Vans and the bus: one tall box of a body with a short sloping nose.
#include "content/art/palette.h"
#include "content/art/vehicle_bodies.h"
#include "content/art/vehicle_parts.h"

namespace content::art::vehicle {

using engine::Quat;

namespace {

// Vans and buses have their own body sizes but share the wheels. The lengths are halved below, so
// the origin stays under the middle.
constexpr float kVanLength = 0.84f, kVanWidth = 0.44f;
constexpr float kVanBottom = 0.07f, kVanBelt = 0.27f, kVanRoof = 0.47f;
constexpr float kBusLength = 0.9f, kBusWidth = 0.44f;
constexpr float kBusBottom = 0.07f, kBusBelt = 0.3f, kBusRoof = 0.52f;
constexpr float kWheelRadius = 0.085f, kTyreWidth = 0.075f;

void AddIceCream(MeshBuilder& b, float roof, Color scoop) {
    float z = kVanLength / 2 - 0.3f;
    // A cone upside down with its scoop on top, the van's sign.
    b.SetColor(palette::kGoldDeep)
        .SetTransform({0, roof + 0.055f, z}, Quat::Euler(180, 0, 0))
        .AddCone(0.05f, 0.11f, 10);
    // The scoop spans 0.062 to 0.178 above the roof, so the small red ball centred at 0.18 sits
    // half sunk in its top.
    b.SetColor(scoop).SetTransform({0, roof + 0.12f, z}).AddSphere(0.058f, 5, 10);
    b.SetColor(palette::kSignalRed).SetTransform({0, roof + 0.18f, z}).AddSphere(0.018f, 3, 6);
    // The serving hatch on the kerb side.
    b.SetColor(palette::kCharcoal).SetTransform({kVanWidth / 2 + 0.002f, 0.33f, -0.08f}).AddBox({0.004f, 0.1f, 0.26f});
}

// The raised roof is 0.06 high and centred 0.03 up, so it rests on the van's roof. Its front, at z
// = 0.15, stays behind the windscreen's top at 0.2.
void AddPopTop(MeshBuilder& b, float roof, Color color) {
    b.SetColor(color).SetTransform({0, roof + 0.03f, -0.08f}).AddBox({kVanWidth - 0.1f, 0.06f, 0.46f});
    // Equal z values at belt and roof make upright edges. The glass passes right through the body,
    // so one call gives a window on both sides, behind the cab windows that start near z = 0.08.
    AddGlass(b, {kVanBelt, kVanRoof, -0.32f, -0.32f, -0.02f, -0.02f}, kVanWidth);
}

}  // namespace

// Extras are tested one by one, so they can be combined; the accent colours the stripe, the scoop
// and the raised roof alike.
Model BuildVan(const Style& style) {
    const float front = kVanLength / 2, back = -kVanLength / 2;
    const float screenFoot = front - 0.12f, screenTop = front - 0.22f;
    MeshBuilder b;
    AddProfile(b,
               {{back, kVanBottom},
                {front, kVanBottom},
                {front, 0.2f},
                {front - 0.02f, 0.24f},
                {screenFoot, kVanBelt},
                {screenTop, kVanRoof},
                {back, kVanRoof}},
               kVanWidth, style.paint);
    // Cab windows only: the load space behind them is closed.
    AddGlass(b, {kVanBelt, kVanRoof, front - 0.34f, front - 0.34f, screenFoot, screenTop}, kVanWidth);
    for (float z : {front - 0.15f, back + 0.15f})
        AddAxle(b, z, kWheelRadius, kTyreWidth, kVanWidth / 2 + 0.01f, palette::kHubcap);
    AddLights(b, front + 0.004f, back - 0.004f, 0.17f, kVanWidth / 2 - 0.07f);
    if (style.extras & kStripe) {
        // The box is 0.004 proud on each side, while its ends, at z = -0.4 and 0.36, stay inside
        // the body's 0.42, so it shows on the sides alone.
        b.SetColor(style.accent)
            .SetTransform({0, 0.2f, -0.02f})
            .AddBox({kVanWidth + 0.008f, 0.045f, kVanLength - 0.08f});
    }
    if (style.extras & kIceCream) AddIceCream(b, kVanRoof, style.accent);
    if (style.extras & kAmbulanceLights) {
        // The bar is set 0.06 behind the windscreen's top, at z = 0.14, to stand wholly on the
        // flat roof.
        AddLightBar(b, kVanRoof, screenTop - 0.06f, palette::kSignalRed, Color::Hex(0x42a5f5));
        b.SetColor(palette::kSignalRed);
        for (float side : {-1.0f, 1.0f}) {
            // A red cross on each side of the load space.
            b.SetTransform({side * (kVanWidth / 2 + 0.003f), 0.36f, -0.17f}).AddBox({0.006f, 0.12f, 0.04f});
            // The second bar has the same centre with height and length exchanged, which completes
            // the cross.
            b.SetTransform({side * (kVanWidth / 2 + 0.003f), 0.36f, -0.17f}).AddBox({0.006f, 0.04f, 0.12f});
        }
    }
    // On a van this flag means a raised roof with an extra window, not the jeep's rails.
    if (style.extras & kRoofRack) AddPopTop(b, kVanRoof, style.accent);
    return {b.mesh(), {0, 0.17f, front + 0.05f}, {-kVanWidth / 4, kVanBottom + 0.015f, back - 0.02f}};
}

Model BuildBus(const Style& style) {
    const float front = kBusLength / 2, back = -kBusLength / 2;
    MeshBuilder b;
    AddProfile(b,
               {{back, kBusBottom},
                {front, kBusBottom},
                {front, kBusRoof - 0.04f},
                {front - 0.03f, kBusRoof},
                {back + 0.02f, kBusRoof},
                {back, kBusRoof - 0.02f}},
               kBusWidth, style.paint);
    // Edges at the very back and front wrap the band round the whole bus. Its top comes to 0.52 -
    // 0.03 - 0.018 = 0.472, just below 0.48, where the front begins to slope away.
    AddGlass(b, {kBusBelt, kBusRoof - 0.03f, back, back, front, front}, kBusWidth);
    // Pillars between the side windows stand just proud of the glass.
    b.SetColor(style.paint);
    for (float z : {-0.3f, -0.14f, 0.02f, 0.18f}) {
        // One box across the bus makes a pillar on both sides. It reaches 0.23 from the middle,
        // against 0.226 for the glass; a narrower one would vanish behind the windows.
        b.SetTransform({0, (kBusBelt + kBusRoof) / 2, z}).AddBox({kBusWidth + 0.02f, kBusRoof - kBusBelt, 0.025f});
    }
    for (float z : {front - 0.16f, back + 0.18f})
        AddAxle(b, z, kWheelRadius, kTyreWidth, kBusWidth / 2 + 0.01f, palette::kHubcap);
    AddLights(b, front + 0.004f, back - 0.004f, 0.15f, kBusWidth / 2 - 0.07f);
    if (style.extras & kStripe) {
        b.SetColor(style.accent);
        // Two thin lines, the upper ending at 0.287 and so below the belt at 0.3 and the glass.
        for (float y : {0.24f, 0.28f})
            b.SetTransform({0, y, 0}).AddBox({kBusWidth + 0.008f, 0.014f, kBusLength - 0.02f});
    }
    // The stop sign folded against the driver's side.
    b.SetColor(palette::kSignalRed).SetTransform({-kBusWidth / 2 - 0.012f, 0.3f, front - 0.2f}, Quat::Euler(0, 0, 90));
    // An eight-sided plate 0.008 thick. Centred 0.012 outside the body, its inner face is 0.008
    // out and clears the glass, which stands 0.006 proud.
    b.AddPrism(0.04f, 0.008f, 8);
    return {b.mesh(), {0, 0.15f, front + 0.05f}, {-kBusWidth / 4, kBusBottom + 0.015f, back - 0.02f}};
}

}  // namespace content::art::vehicle
