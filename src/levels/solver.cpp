#include "levels/solver.h"

#include <algorithm>
#include <limits>
#include <map>

#include "levels/board_geometry.h"
#include "levels/transposition_table.h"

namespace levels {

std::string_view statusName(SolveStatus status) {
  switch (status) {
    case SolveStatus::solved: return "solved";
    case SolveStatus::unsolvable: return "unsolvable";
    case SolveStatus::limitReached: return "limit reached";
    case SolveStatus::invalidBoard: return "invalid board";
  }
  return "unknown";
}

namespace {

constexpr int kMaxCells = 25;
constexpr int kBitsPerCell = 5;
constexpr int kCellsPerWord = 64 / kBitsPerCell;
constexpr int kNotFound = std::numeric_limits<int>::max();

class IdaSearch {
 public:
  IdaSearch(const SolutionRule& rule, const BoardState& start, const SolveOptions& options)
      : options_(options), size_(start.size()), cells_(start.cellCount()), table_(options.tableEntries) {
    prepareClasses(rule, start);
    const BoardGeometry geometry(size_, 1.0f);
    for (int c = 0; c < cells_; ++c) {
      for (Direction d : kAllDirections) {
        neighbour_[c][static_cast<int>(d)] = geometry.neighbour(c, d).value_or(-1);
      }
    }
    for (int c = 0; c < cells_; ++c) {
      block_[c] = start.blockAt(c);
      kind_[c] = block_[c] == BoardState::kEmpty ? 0 : classOf_[block_[c]];
      setKey(c, kind_[c]);
      if (kind_[c] == 0) blanks_.push_back(c);
      else estimate_ += cost_[kind_[c]][c];
    }
  }

  SolveResult run() {
    SolveResult result;
    if (estimate_ == 0) {
      result.status = SolveStatus::solved;
      return result;
    }
    if (blanks_.empty()) {
      result.status = SolveStatus::unsolvable;
      return result;
    }
    for (int bound = estimate_;;) {
      if (bound > options_.maxMoves) break;
      table_.clear();
      nextBound_ = kNotFound;
      if (dfs(0, bound, -1, -1)) {
        result.status = SolveStatus::solved;
        result.moves = path_;
        result.nodes = nodes_;
        return result;
      }
      if (aborted_) break;
      if (nextBound_ == kNotFound) {
        result.status = SolveStatus::unsolvable;
        result.nodes = nodes_;
        return result;
      }
      bound = nextBound_;
    }
    result.status = SolveStatus::limitReached;
    result.nodes = nodes_;
    return result;
  }

 private:
  // Blocks with the same set of allowed cells behave alike; each such set is one kind (1..).
  void prepareClasses(const SolutionRule& rule, const BoardState& start) {
    const BoardGeometry geometry(size_, 1.0f);
    std::map<std::vector<int>, int> kindOfSet;
    classOf_.assign(static_cast<std::size_t>(cells_), 0);
    cost_.assign(1, std::array<int, kMaxCells>{});
    for (int cell = 0; cell < cells_; ++cell) {
      const int block = start.blockAt(cell);
      if (block == BoardState::kEmpty) continue;
      std::vector<int> allowed = rule.allowedCells(block);
      std::sort(allowed.begin(), allowed.end());
      auto [it, isNew] = kindOfSet.emplace(allowed, static_cast<int>(cost_.size()));
      if (isNew) {
        std::array<int, kMaxCells> cost{};
        for (int c = 0; c < cells_; ++c) {
          int best = kNotFound;
          for (int a : allowed) best = std::min(best, geometry.manhattan(c, a));
          cost[c] = best;
        }
        cost_.push_back(cost);
      }
      classOf_[block] = it->second;
    }
  }

  void setKey(int cell, int kind) {
    const int word = cell / kCellsPerWord;
    const int shift = (cell % kCellsPerWord) * kBitsPerCell;
    key_[word] &= ~(std::uint64_t{31} << shift);
    key_[word] |= static_cast<std::uint64_t>(kind) << shift;
  }

  bool mayMoveFirst(int block) const {
    const auto& allowed = *options_.firstMoveBlocks;
    return std::find(allowed.begin(), allowed.end(), block) != allowed.end();
  }

  // Slides the block on `from` into the empty cell `blanks_[slot]` and back again around the
  // recursive search. lastFrom/lastTo: the previous slide, so it is not undone at once.
  bool dfs(int moves, int bound, int lastFrom, int lastTo) {
    const int f = moves + estimate_;
    if (f > bound) {
      nextBound_ = std::min(nextBound_, f);
      return false;
    }
    if (estimate_ == 0) return true;
    if (++nodes_ > options_.nodeLimit) {
      aborted_ = true;
      return false;
    }
    if (table_.seenWithin(key_, moves)) return false;
    for (std::size_t slot = 0; slot < blanks_.size(); ++slot) {
      const int to = blanks_[slot];
      for (Direction side : kAllDirections) {
        const int from = neighbour_[to][static_cast<int>(side)];
        if (from < 0 || kind_[from] == 0) continue;
        if (from == lastTo && to == lastFrom) continue;
        const int block = block_[from];
        if (moves == 0 && options_.firstMoveBlocks && !mayMoveFirst(block)) continue;
        const int kind = kind_[from];
        const int delta = cost_[kind][to] - cost_[kind][from];
        slide(from, to, slot, kind, block, delta);
        path_.push_back(Move{block, opposite(side)});
        if (dfs(moves + 1, bound, from, to)) return true;
        path_.pop_back();
        slide(to, from, slot, kind, block, -delta);
        if (aborted_) return false;
      }
    }
    return false;
  }

  void slide(int from, int to, std::size_t slot, int kind, int block, int delta) {
    kind_[to] = kind;
    block_[to] = block;
    kind_[from] = 0;
    block_[from] = BoardState::kEmpty;
    setKey(to, kind);
    setKey(from, 0);
    blanks_[slot] = from;
    estimate_ += delta;
  }

  const SolveOptions& options_;
  int size_;
  int cells_;
  std::vector<int> classOf_;                     // kind of each block
  std::vector<std::array<int, kMaxCells>> cost_;  // per kind: distance from a cell to its nearest goal
  std::array<std::array<int, 4>, kMaxCells> neighbour_{};
  std::array<int, kMaxCells> kind_{};
  std::array<int, kMaxCells> block_{};
  std::vector<int> blanks_;
  TranspositionTable::Key key_{};
  int estimate_ = 0;
  TranspositionTable table_;
  std::vector<Move> path_;
  std::uint64_t nodes_ = 0;
  int nextBound_ = kNotFound;
  bool aborted_ = false;
};

// The search indexes fixed-size arrays by cell and block: refuse anything that does not fit.
bool fitsSearch(const SolutionRule& rule, const BoardState& start) {
  const int cells = start.cellCount();
  if (start.size() < 1 || start.size() > 5 || rule.size() != start.size()) return false;
  if (static_cast<int>(start.cells().size()) != cells) return false;
  std::vector<bool> seen(static_cast<std::size_t>(cells), false);
  for (int block : start.cells()) {
    if (block == BoardState::kEmpty) continue;
    if (block < 0 || block >= cells || seen[static_cast<std::size_t>(block)]) return false;
    seen[static_cast<std::size_t>(block)] = true;
    const auto& allowed = rule.allowedCells(block);
    if (allowed.empty()) return false;
    for (int cell : allowed) {
      if (cell < 0 || cell >= cells) return false;
    }
  }
  return true;
}

}  // namespace

SolveResult solve(const SolutionRule& rule, const BoardState& start, const SolveOptions& options) {
  if (!fitsSearch(rule, start)) return SolveResult{SolveStatus::invalidBoard, {}, 0};
  return IdaSearch(rule, start, options).run();
}

}  // namespace levels
