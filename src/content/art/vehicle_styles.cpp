/*
 * Holds the constant table from which vehicles are built and named. A row's position is the index
 * used by the garage functions, and their count is the table's size, so a row added at the end
 * needs no other change, while inserting or moving one renumbers vehicles. Extras are bit flags
 * joined with |, and each body's builder reads just those it knows: kRoofRack gives a jeep a rack
 * but a van a raised roof, and kLadder matters to box trucks alone.
 */
#include "content/art/vehicle_styles.h"

#include <array>

namespace content::art::vehicle {

namespace {

using engine::Color;

// Vehicle 0 is the one every player starts with; the order is the garage's.
constexpr std::array kStyles = {
    Style{"Red Hatchback", Body::hatchback, Color::Hex(0xe53935), Color::Hex(0xffffff), kNoExtra},
    Style{"Blue Sedan", Body::sedan, Color::Hex(0x1e88e5), Color::Hex(0xe3f2fd), kNoExtra},
    Style{"Taxi", Body::sedan, Color::Hex(0xfbc02d), Color::Hex(0x212121), kTaxiSign | kStripe},
    Style{"Police Car", Body::sedan, Color::Hex(0xf5f5f5), Color::Hex(0x1a237e), kPoliceLights | kStripe},
    Style{"Ice-Cream Van", Body::van, Color::Hex(0xf8bbd0), Color::Hex(0xfff8e1), kIceCream | kStripe},
    Style{"Pickup Truck", Body::pickup, Color::Hex(0xff7043), Color::Hex(0x5d4037), kNoExtra},
    Style{"School Bus", Body::bus, Color::Hex(0xffb300), Color::Hex(0x212121), kStripe},
    Style{"Tractor", Body::tractor, Color::Hex(0x43a047), Color::Hex(0xfdd835), kNoExtra},
    Style{"Fire Engine", Body::boxTruck, Color::Hex(0xd32f2f), Color::Hex(0xeeeeee), kLadder | kStripe},
    Style{"Delivery Truck", Body::boxTruck, Color::Hex(0x1565c0), Color::Hex(0xfafafa), kNoExtra},
    Style{"Sports Car", Body::sports, Color::Hex(0x8e24aa), Color::Hex(0x212121), kSpoiler},
    Style{"Jeep", Body::jeep, Color::Hex(0x6d8b3a), Color::Hex(0x3e4a2a), kRoofRack},
    Style{"Ambulance", Body::van, Color::Hex(0xfafafa), Color::Hex(0xe53935), kAmbulanceLights | kStripe},
    Style{"Camper Van", Body::van, Color::Hex(0x26a69a), Color::Hex(0xfff3e0), kRoofRack | kStripe},
    Style{"Dump Truck", Body::dumpTruck, Color::Hex(0xfdd835), Color::Hex(0x757575), kNoExtra},
    Style{"Mail Van", Body::van, Color::Hex(0x3949ab), Color::Hex(0xffca28), kStripe},
    Style{"Monster Truck", Body::monster, Color::Hex(0x7cb342), Color::Hex(0xff5722), kStripe},
    Style{"Race Car", Body::racer, Color::Hex(0x00acc1), Color::Hex(0xffffff), kSpoiler | kStripe},
};

}  // namespace

// The span views a constant with static storage, so it and the names in it stay valid for the
// whole run.
std::span<const Style> Styles() {
    return kStyles;
}

}  // namespace content::art::vehicle
