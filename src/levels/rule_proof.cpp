#include "levels/rule_proof.h"

#include <optional>
#include <string>

#include "levels/tile_openings.h"

namespace levels {

namespace {

// Places every block on a cell it counts as solved on, one block a cell (Kuhn's augmenting
// paths). `pinned` fixes one block to one cell; `closed` is a cell no block may take.
class AcceptedLayoutSearch {
 public:
  explicit AcceptedLayoutSearch(const SolutionRule& rule, int cells) : rule_(rule), cells_(cells) {}

  std::optional<std::vector<int>> find(std::optional<std::pair<int, int>> pinned, int closed) {
    ownerOf_.assign(static_cast<std::size_t>(cells_), -1);
    pinned_ = pinned;
    closed_ = closed;
    if (pinned) ownerOf_[static_cast<std::size_t>(pinned->second)] = pinned->first;
    for (int block = 0; block < cells_; ++block) {
      if (rule_.allowedCells(block).empty() || (pinned && pinned->first == block)) continue;
      seen_.assign(static_cast<std::size_t>(cells_), false);
      if (!place(block)) return std::nullopt;
    }
    return ownerOf_;
  }

 private:
  bool place(int block) {
    for (int cell : rule_.allowedCells(block)) {
      const auto c = static_cast<std::size_t>(cell);
      if (cell == closed_ || seen_[c] || (pinned_ && pinned_->second == cell)) continue;
      seen_[c] = true;
      if (ownerOf_[c] < 0 || place(ownerOf_[c])) {
        ownerOf_[c] = block;
        return true;
      }
    }
    return false;
  }

  const SolutionRule& rule_;
  int cells_;
  std::vector<int> ownerOf_;
  std::vector<bool> seen_;
  std::optional<std::pair<int, int>> pinned_;
  int closed_ = -1;
};

std::string layoutText(const std::vector<int>& blockAt) {
  std::string text;
  for (std::size_t cell = 0; cell < blockAt.size(); ++cell) {
    if (!text.empty()) text += ' ';
    text += blockAt[cell] < 0 ? std::string("-") : std::to_string(blockAt[cell]);
  }
  return text;
}

class Proof {
 public:
  Proof(const PuzzleTilesDescription& board, const RoadPath& road)
      : board_(board), road_(road), rule_(SolutionRule::fromDescription(board)),
        cells_(static_cast<int>(board.tiles.size())) {}

  std::vector<LevelError> run() {
    everyWholeRoadIsAccepted();
    if (errors_.empty()) everyAcceptedLayoutHasTheRoadWhole();
    return std::move(errors_);
  }

 private:
  const std::optional<PuzzleTile>& tile(int cell) const { return board_.tiles[static_cast<std::size_t>(cell)]; }

  bool sameTile(int a, int b) const { return tile(a) && tile(b) && equivalentTiles(*tile(a), *tile(b)); }

  // With the road whole, a road block may stand on any road cell of an equal tile and every
  // other block on any cell off the road, empty cells included; each such placement is part of
  // a whole-road layout, so the check must accept it.
  void everyWholeRoadIsAccepted() {
    for (int block = 0; block < cells_; ++block) {
      if (!tile(block)) continue;
      const bool roadBlock = road_.passes(block);
      for (int cell = 0; cell < cells_; ++cell) {
        const bool fits = roadBlock ? road_.passes(cell) && sameTile(block, cell) : !road_.passes(cell);
        if (!fits || rule_.allows(block, cell)) continue;
        errors_.push_back(LevelError{"", "puzzleTiles.tiles[" + std::to_string(block) + "].alterIndexes",
                                     "the road is whole with the block of cell " + std::to_string(block) +
                                         " on cell " + std::to_string(cell) +
                                         ", but the check would not count it as solved"});
      }
    }
  }

  // An accepted layout with a road cell empty, or holding a block of another tile, has a broken
  // road; look for one.
  void everyAcceptedLayoutHasTheRoadWhole() {
    AcceptedLayoutSearch search(rule_, cells_);
    for (const RoadStep& step : road_.steps) {
      if (auto layout = search.find(std::nullopt, step.cell)) {
        brokenButAccepted(step.cell, "is empty", *layout);
        continue;
      }
      for (int block = 0; block < cells_; ++block) {
        if (!tile(block) || !rule_.allows(block, step.cell) || sameTile(block, step.cell)) continue;
        if (auto layout = search.find(std::pair{block, step.cell}, -1)) {
          brokenButAccepted(step.cell, "holds the block of cell " + std::to_string(block), *layout);
        }
      }
    }
  }

  void brokenButAccepted(int cell, const std::string& what, const std::vector<int>& layout) {
    errors_.push_back(LevelError{"", "puzzleTiles.tiles", "the check counts as solved a layout whose road cell " +
                                                              std::to_string(cell) + " " + what + " (blocks by cell: " +
                                                              layoutText(layout) + ")"});
  }

  const PuzzleTilesDescription& board_;
  const RoadPath& road_;
  SolutionRule rule_;
  int cells_;
  std::vector<LevelError> errors_;
};

}  // namespace

std::vector<LevelError> proveSolutionRule(const PuzzleTilesDescription& board, const RoadPath& road) {
  return Proof(board, road).run();
}

}  // namespace levels
