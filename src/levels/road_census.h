#pragma once

#include <cstdint>
#include <map>

namespace levels {

// How many roads a board size offers that are the only whole road their own pieces lay (with
// some of the pieces or all), from every road there is: the supply of levels under that rule.
struct RoadCensus {
  std::uint64_t roads = 0;      // every road from an edge to an edge, each driving way counted
  std::uint64_t soleRoads = 0;  // of those, the ones whose pieces lay no other whole road
  std::map<int, int> soleShapesByLength;  // distinct shapes (up to rotation and mirroring)

  int soleShapes() const;
};

// Every self-avoiding road of at least `minLength` cells on a size x size board.
RoadCensus takeRoadCensus(int size, int minLength);

}  // namespace levels
