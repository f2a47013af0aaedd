#include <gtest/gtest.h>

#include <deque>
#include <unordered_map>
#include <vector>

#include "levels/pattern_databases.h"
#include "levels/slide_model.h"

namespace levels {
namespace {

constexpr int E = BoardState::kEmpty;

// The eight-puzzle (block b on cell b, the empty cell last) gets a table of seven tiles and one
// of the eighth. The seven-tile table must hold, for every placement of its tiles, the fewest
// slides of those tiles alone that bring them home while the eighth tile moves for free: found
// here by a search over whole layouts, slides of the free tile costing nothing. Counting a slide
// into any cell the table's tiles leave free, wherever the empty cell is, gives less.
TEST(PatternDatabases, AGroupTableHoldsItsTilesFewestSlidesWithTheEmptyCellTracked) {
  std::vector<std::vector<int>> allowed(9);
  for (int cell = 0; cell < 8; ++cell) allowed[static_cast<std::size_t>(cell)] = {cell};
  const SolutionRule rule(3, allowed);
  const SlideModel model(rule, BoardState(3, {0, 1, 2, 3, 4, 5, 6, 7, E}));
  const PatternDatabases tables(model);
  ASSERT_EQ(tables.groups().size(), 2u);
  const auto& group = tables.groups()[0];
  ASSERT_EQ(group.kinds.size(), 7u);
  std::vector<bool> inGroup(8, false);
  for (int block = 0; block < 8; ++block) inGroup[static_cast<std::size_t>(block)] = tables.covers(model.kindOf(block)) && tables.groupOf(model.kindOf(block)) == 0;

  // Layouts as the cell of each block and of the empty cell, one base-9 digit each.
  using Layout = std::vector<int>;  // cell of block 0..7, then the empty cell
  const auto code = [](const Layout& at) {
    std::uint32_t c = 0;
    for (int cell : at) c = c * 9 + static_cast<std::uint32_t>(cell);
    return c;
  };
  std::unordered_map<std::uint32_t, int> distance;
  std::deque<Layout> queue;
  int freeBlock = 0;
  while (inGroup[static_cast<std::size_t>(freeBlock)]) ++freeBlock;
  // Solved: the table's tiles home, the free tile and the empty cell on the two cells left.
  for (int freeCell : {freeBlock, 8}) {
    Layout at = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    at[static_cast<std::size_t>(freeBlock)] = freeCell;
    at[8] = freeCell == 8 ? freeBlock : 8;
    distance.emplace(code(at), 0);
    queue.push_back(at);
  }
  while (!queue.empty()) {
    const Layout at = queue.front();
    queue.pop_front();
    const int d = distance[code(at)];
    const int empty = at[8];
    for (int block = 0; block < 8; ++block) {
      const int cell = at[static_cast<std::size_t>(block)];
      if (std::abs(cell / 3 - empty / 3) + std::abs(cell % 3 - empty % 3) != 1) continue;
      Layout next = at;
      next[static_cast<std::size_t>(block)] = empty;
      next[8] = cell;
      const int cost = inGroup[static_cast<std::size_t>(block)] ? 1 : 0;
      const auto [it, fresh] = distance.emplace(code(next), d + cost);
      if (!fresh && it->second <= d + cost) continue;
      it->second = d + cost;
      if (cost == 0) queue.push_front(next); else queue.push_back(next);
    }
  }

  std::unordered_map<std::uint32_t, int> fewest;  // by table index
  for (const auto& [c, d] : distance) {
    std::uint32_t rest = c;
    Layout at(9);
    for (int k = 8; k >= 0; --k) {
      at[static_cast<std::size_t>(k)] = static_cast<int>(rest % 9);
      rest /= 9;
    }
    std::uint32_t index = 0;
    for (int block = 0; block < 8; ++block) {
      if (!inGroup[static_cast<std::size_t>(block)]) continue;
      index += static_cast<std::uint32_t>(at[static_cast<std::size_t>(block)]) * tables.weightOf(model.kindOf(block));
    }
    const auto [it, fresh] = fewest.emplace(index, d);
    if (!fresh) it->second = std::min(it->second, d);
  }
  std::size_t reached = 0;
  for (std::uint8_t v : group.distance) reached += v == PatternDatabases::kUnreached ? 0 : 1;
  EXPECT_EQ(reached, fewest.size());
  int wrong = 0;
  for (const auto& [index, d] : fewest) wrong += group.distance[index] == d ? 0 : 1;
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace levels
