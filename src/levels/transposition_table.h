#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace levels {

// Remembers, for one deepening pass of the solver, the fewest moves at which each layout was
// reached, so a layout reached again by a longer or equal way is not searched twice. Bounded:
// once full, a new layout takes the place of the deepest one it meets, which only costs time
// (a layout forgotten is searched again), and the layouts near the root, whose searches are
// the largest, stay longest.
class TranspositionTable {
 public:
  using Key = std::array<std::uint64_t, 3>;

  explicit TranspositionTable(std::size_t maxEntries);

  // Forgets everything (start of a new pass).
  void clear();
  // True when the layout was already reached with at most `moves` moves in this pass;
  // otherwise records `moves` for it.
  bool seenWithin(const Key& key, int moves);

 private:
  struct Entry {
    Key key{};
    std::uint32_t pass = 0;
    std::uint16_t moves = 0;
  };

  Entry* find(const Key& key);
  void grow();

  std::vector<Entry> entries_;
  std::size_t used_ = 0;
  std::size_t maxSlots_;
  std::uint32_t pass_ = 1;
};

}  // namespace levels
