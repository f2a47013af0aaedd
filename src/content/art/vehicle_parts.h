#pragma once
// The parts every vehicle is put together from. Vehicles face +z with their origin at road
// level under their middle; profiles are side views given as (z, y) points.
#include <vector>

#include "platform/core/vec.h"
#include "platform/render/mesh_builder.h"

namespace content::art::vehicle {

using engine::Color;
using engine::MeshBuilder;
using engine::Vec2;
using engine::Vec3;

// A side view (z along the vehicle, y up) made solid across the vehicle, `width` wide and
// centred on x = `centerX`.
void AddProfile(MeshBuilder& b, const std::vector<Vec2>& zy, float width, Color color, float centerX = 0);
// Windows: a band of glass standing slightly proud of the body on every side, between the
// rear and front edges of a cabin given at the belt (bottom) and the roof (top).
struct GlassBand {
    float belt, top;
    float rearAtBelt, rearAtTop;
    float frontAtBelt, frontAtTop;
};
void AddGlass(MeshBuilder& b, const GlassBand& glass, float cabinWidth);
// A pair of wheels on an axle at `z`, standing on the road, their outer faces `halfTrack` from
// the middle.
void AddAxle(MeshBuilder& b, float z, float radius, float tyreWidth, float halfTrack, Color hub);
// Head lights at the front face `z`, tail lights at the back face, both at height `y`.
void AddLights(MeshBuilder& b, float frontZ, float backZ, float y, float halfSpacing);
// A flashing bar on a roof at height `roof`, centred at `z`, in the two given colours.
void AddLightBar(MeshBuilder& b, float roof, float z, Color left, Color right);
// A wheel standing upright facing along z (a spare on a back door).
void AddSpareWheel(MeshBuilder& b, Vec3 center, float radius);

}  // namespace content::art::vehicle
