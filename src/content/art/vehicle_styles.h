#pragma once
// The garage's vehicles as a table: which body each one has, its colours and its extras.
#include <span>
#include <string_view>

#include "platform/core/vec.h"

namespace content::art::vehicle {

enum class Body { hatchback, sedan, sports, racer, monster, van, pickup, boxTruck, dumpTruck, bus, tractor, jeep };

enum Extra : unsigned {
    kNoExtra = 0,
    kTaxiSign = 1u << 0,
    kPoliceLights = 1u << 1,
    kAmbulanceLights = 1u << 2,
    kSpoiler = 1u << 3,
    kIceCream = 1u << 4,
    kLadder = 1u << 5,
    kRoofRack = 1u << 6,
    kStripe = 1u << 7,
};

struct Style {
    std::string_view name;
    Body body;
    engine::Color paint;
    // Second colour: stripes, doors, a truck's box, a tractor's hubs.
    engine::Color accent;
    unsigned extras;
};

std::span<const Style> Styles();

}  // namespace content::art::vehicle
