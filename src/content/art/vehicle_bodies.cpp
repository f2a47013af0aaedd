/*
 * Picks the builder for a style's body; bodies that differ just in proportions or load share one,
 * which tells them apart itself.
 */
#include "content/art/vehicle_bodies.h"

namespace content::art::vehicle {

Model BuildVehicle(const Style& style) {
    switch (style.body) {
        case Body::hatchback:
        case Body::sedan:
        case Body::sports:
        case Body::racer:
        case Body::monster:
            return BuildCar(style);
        case Body::van:
            return BuildVan(style);
        case Body::bus:
            return BuildBus(style);
        case Body::pickup:
        case Body::boxTruck:
        case Body::dumpTruck:
            return BuildTruck(style);
        case Body::tractor:
            return BuildTractor(style);
        case Body::jeep:
            return BuildJeep(style);
    }
    // Every enumerator returns above, so this serves just a value outside the enum.
    return BuildCar(style);
}

}  // namespace content::art::vehicle
