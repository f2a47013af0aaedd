#pragma once
// Builds a vehicle of the garage from its style. Each family of bodies has its own builder.
#include "content/art/vehicle_styles.h"
#include "platform/render/mesh.h"

namespace content::art::vehicle {

struct Model {
    engine::Mesh mesh;
    // Where the head light shines from, just in front of the bonnet.
    engine::Vec3 light;
    // The end of the exhaust pipe, where smoke leaves.
    engine::Vec3 exhaust;
};

Model BuildVehicle(const Style& style);

// One per family; BuildVehicle picks.
Model BuildCar(const Style& style);
Model BuildVan(const Style& style);
Model BuildBus(const Style& style);
Model BuildTruck(const Style& style);
Model BuildTractor(const Style& style);
Model BuildJeep(const Style& style);

}  // namespace content::art::vehicle
