#pragma once
// The garage's vehicles: cars, vans, trucks, a bus, a tractor ... each about 0.45 wide and
// 0.8 long, facing +z, standing on their wheels at road level under their origin. Vehicle 0
// is the one every player starts with.
#include <memory>
#include <string_view>

#include "platform/core/vec.h"
#include "platform/render/mesh.h"

namespace content::art {

int VehicleCount();
// Each of the following throws std::out_of_range for an index outside 0 .. VehicleCount() - 1.
std::shared_ptr<const engine::Mesh> VehicleMesh(int index);
std::string_view VehicleName(int index);
// In the vehicle's own frame: where its head light shines from (in front of the bonnet) and
// where its exhaust smoke leaves.
engine::Vec3 VehicleLightOffset(int index);
engine::Vec3 VehicleExhaustOffset(int index);

}  // namespace content::art
