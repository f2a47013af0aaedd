#pragma once

#include <optional>

#include "levels/rng.h"
#include "levels/road_trace.h"

namespace levels {

// A random road of exactly `length` cells on a size x size board: it comes in through a side
// on the board's edge, visits each cell once and leaves through another edge side. None when
// the search gives up.
std::optional<RoadPath> generateRoad(int size, int length, Rng& rng);

}  // namespace levels
