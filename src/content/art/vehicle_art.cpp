/*
 * Serves vehicles by index. The light, exhaust and mesh getters share one static list built from
 * the style table, while names and the count come straight from the table and build nothing.
 */
#include "content/art/vehicle_art.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "content/art/vehicle_bodies.h"
#include "content/art/vehicle_styles.h"

namespace content::art {

namespace {

struct Built {
    std::shared_ptr<const engine::Mesh> mesh;
    engine::Vec3 light, exhaust;
};

// Both ends are tested before the cast, because -1 would otherwise become a huge std::size_t.
std::size_t Checked(int index) {
    if (index < 0 || index >= VehicleCount())
        throw std::out_of_range("no vehicle " + std::to_string(index) + " (there are " +
                                std::to_string(VehicleCount()) + ")");
    return static_cast<std::size_t>(index);
}

// Built on first use, all at once: the garage shows them side by side anyway.
const Built& At(int index) {
    // A function-local static is initialised once, even with several threads. It comes before the
    // index check, so a bad index on the first call still builds every vehicle and then throws.
    static const std::vector<Built> built = [] {
        std::vector<Built> all;
        for (const vehicle::Style& style : vehicle::Styles()) {
            vehicle::Model model = vehicle::BuildVehicle(style);
            all.push_back({std::make_shared<const engine::Mesh>(std::move(model.mesh)), model.light, model.exhaust});
        }
        return all;
    }();
    return built[Checked(index)];
}

}  // namespace

int VehicleCount() {
    return static_cast<int>(vehicle::Styles().size());
}

std::shared_ptr<const engine::Mesh> VehicleMesh(int index) {
    return At(index).mesh;
}

std::string_view VehicleName(int index) {
    return vehicle::Styles()[Checked(index)].name;
}

engine::Vec3 VehicleLightOffset(int index) {
    return At(index).light;
}

engine::Vec3 VehicleExhaustOffset(int index) {
    return At(index).exhaust;
}

}  // namespace content::art
