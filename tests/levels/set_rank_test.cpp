#include <gtest/gtest.h>

#include <cstdint>

#include "levels/pattern_databases.h"

namespace levels {
namespace {

// The ranks of every set of k of the 25 cells, taken in increasing order of their bits, are
// 0, 1, 2, ... with no gap: the tables index by them. The sizes chosen put cells on both sides
// of the split between the low and the high cells, and fill the board.
TEST(SetRank, CountsTheSetsOfAsManyCellsInOrder) {
  for (int count : {1, 2, 3, 6, 12, 13, 14, 24, 25}) {
    SCOPED_TRACE(count);
    const std::uint32_t end = 1u << 25;
    std::uint32_t expected = 0;
    for (std::uint32_t set = (1u << count) - 1; set < end && expected < 300000; ++expected) {
      ASSERT_EQ(PatternDatabases::setRank(set), expected) << "set " << set;
      const std::uint32_t lowest = set & (~set + 1);
      const std::uint32_t ripple = set + lowest;
      set = ripple | (((set ^ ripple) >> 2) / lowest);
    }
  }
}

}  // namespace
}  // namespace levels
