#pragma once

#include <optional>
#include <vector>

#include "levels/board_geometry.h"
#include "levels/direction.h"
#include "levels/level_description.h"

namespace levels {

// One slide: the block (named by the cell it belongs to in the solved board) moves one cell.
struct Move {
  int block = 0;
  Direction direction = Direction::forward;

  friend bool operator==(const Move&, const Move&) = default;
};

// Which block stands on each cell; -1 for an empty cell.
class BoardState {
 public:
  static constexpr int kEmpty = -1;

  BoardState(int size, std::vector<int> blockAt);
  // Both expect a description that passed checkStructure.
  static BoardState solved(const PuzzleTilesDescription& board);
  // The layout the player starts from: the scatter by randomOrder, or the solved board when
  // the level does not ask for one.
  static BoardState scattered(const PuzzleTilesDescription& board);

  int size() const { return size_; }
  int cellCount() const { return size_ * size_; }
  int blockAt(int cell) const { return blockAt_[static_cast<std::size_t>(cell)]; }
  const std::vector<int>& cells() const { return blockAt_; }
  std::optional<int> cellOf(int block) const;
  // The empty neighbouring cell the block would slide into, if that way is free.
  std::optional<int> slideTarget(int block, Direction d) const;
  int emptyNeighbourCount(int block) const;
  // Slides the block; false (and no change) when the move is not legal.
  bool apply(const Move& move);

  friend bool operator==(const BoardState&, const BoardState&) = default;

 private:
  BoardGeometry geometry() const { return BoardGeometry(size_, 1.0f); }
  int size_;
  std::vector<int> blockAt_;
};

}  // namespace levels
