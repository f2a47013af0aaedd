#pragma once
// The level's gate: two posts standing either side of the road at the gate's origin and a
// striped barrier arm across the road, facing +z (the car drives through along +z).
//
// The arm is its own object so it can swing: put it at GateArmPivot() under the gate and turn
// it about its z axis; kGateOpenDegrees lifts it clear of the road.
#include <memory>

#include "platform/core/vec.h"
#include "platform/render/mesh.h"

namespace content::art {

// A positive turn about z lifts the arm's free end (+x) upwards.
inline constexpr float kGateOpenDegrees = 85.0f;
// From the left post's axis to the right one's.
inline constexpr float kGateSpan = 0.84f;

std::shared_ptr<const engine::Mesh> GatePostsMesh();
// The arm lies along +x from its origin, the hinge on the left post.
std::shared_ptr<const engine::Mesh> GateArmMesh();
// Where the arm's origin sits in the gate's frame.
engine::Vec3 GateArmPivot();

}  // namespace content::art
