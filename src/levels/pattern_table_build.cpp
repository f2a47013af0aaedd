#include "levels/pattern_table_build.h"

#include <bit>
#include <limits>

#include "levels/binomial.h"

namespace levels {

namespace {

// Division by a number fixed for the whole build as a multiplication: the build splits every
// index it visits into its kinds' ranks, and a hardware division per kind was most of its time.
// Exact for any 32-bit numerator: the rounding error stays below 2^-32.
class Divisor {
 public:
  explicit Divisor(std::uint32_t d) : d_(d), m_(d > 1 ? ~std::uint64_t{0} / d + 1 : 0) {}
  std::uint32_t quotient(std::uint32_t n) const {
    __extension__ using Wide = unsigned __int128;
    return d_ > 1 ? static_cast<std::uint32_t>((static_cast<Wide>(n) * m_) >> 64) : n;
  }
  std::uint32_t divisor() const { return d_; }

 private:
  std::uint32_t d_;
  std::uint64_t m_;
};

// Every set of `count` of the first `cells` cells, by rank: in increasing order of their bits,
// which is the order of their ranks.
std::vector<std::uint32_t> setsByRank(int count, int cells) {
  std::vector<std::uint32_t> sets;
  sets.reserve(binomial(cells, count));
  const std::uint32_t end = 1u << cells;
  for (std::uint32_t set = (1u << count) - 1; set < end;) {
    sets.push_back(set);
    // The next larger number with as many bits set.
    const std::uint32_t lowest = set & (~set + 1);
    const std::uint32_t ripple = set + lowest;
    set = ripple | (((set ^ ripple) >> 2) / lowest);
  }
  return sets;
}

// A group table's index taken apart: for each of the group's kinds the rank of its placement
// and the cells its blocks hold.
class GroupIndex {
 public:
  GroupIndex(const SlideModel& model, const PatternDatabases::Group& group) : weights_(group.weights) {
    const int cells = model.cellCount();
    for (int kind : group.kinds) {
      count_.push_back(model.countOf(kind));
      sets_.emplace_back(binomial(cells, count_.back()));
      cellsOfRank_.push_back(count_.back() > 1 ? setsByRank(count_.back(), cells) : std::vector<std::uint32_t>{});
    }
    at_.resize(count_.size());
    rank_.resize(count_.size());
  }

  std::size_t kinds() const { return count_.size(); }
  // Takes the index apart; returns the cells the group's blocks hold.
  std::uint32_t read(std::uint32_t index) {
    std::uint32_t occupied = 0;
    for (std::size_t j = 0; j < count_.size(); ++j) {
      const std::uint32_t higher = sets_[j].quotient(index);
      rank_[j] = index - higher * sets_[j].divisor();
      index = higher;
      at_[j] = count_[j] == 1 ? 1u << rank_[j] : cellsOfRank_[j][rank_[j]];
      occupied |= at_[j];
    }
    return occupied;
  }
  std::uint32_t cellsOf(std::size_t j) const { return at_[j]; }
  // The index the read one becomes when a block of kind j slides from one cell to another.
  std::uint32_t moved(std::uint32_t index, std::size_t j, int from, int to) const {
    const std::uint32_t rank =
        count_[j] == 1 ? static_cast<std::uint32_t>(to) : PatternDatabases::setRank(at_[j] ^ (1u << from) ^ (1u << to));
    return index + (rank - rank_[j]) * weights_[j];
  }

 private:
  std::vector<std::uint32_t> weights_;
  std::vector<int> count_;
  std::vector<Divisor> sets_;
  std::vector<std::vector<std::uint32_t>> cellsOfRank_;
  std::vector<std::uint32_t> at_;
  std::vector<std::uint32_t> rank_;
};

// The cells of an n x n board reachable from `seed` through `open` cells, as bits.
class Flood {
 public:
  explicit Flood(int cells) : all_((1u << cells) - 1) {
    while (size_ * size_ < cells) ++size_;
    for (int r = 0; r < size_; ++r) {
      firstColumn_ |= 1u << (r * size_);
      lastColumn_ |= 1u << (r * size_ + size_ - 1);
    }
  }
  std::uint32_t fill(std::uint32_t seed, std::uint32_t open) const {
    std::uint32_t region = seed;
    for (;;) {
      const std::uint32_t grown = (region | ((region << 1) & ~firstColumn_) | ((region >> 1) & ~lastColumn_) |
                                   (region << size_) | (region >> size_)) &
                                  open & all_;
      if ((grown | seed) == region) return region;
      region = grown | seed;
    }
  }

 private:
  std::uint32_t all_;
  int size_ = 1;
  std::uint32_t firstColumn_ = 0;
  std::uint32_t lastColumn_ = 0;
};

}  // namespace

// Breadth-first from the solved placement of the group, counting only the group's own slides.
// With one empty cell (and when asked) the empty cell is part of what the search tracks: a group
// block slides only into it, and the other blocks move it about for free, so what matters is the
// region of cells outside the group it can reach. With more empty cells any cell outside the
// group counts as free (weaker, but still never more than the slides needed).
class PatternTableBuild::GroupSearch {
 public:
  GroupSearch(const SlideModel& model, PatternDatabases::Group& group, bool followEmptyCell)
      : model_(model),
        group_(group),
        decode_(model, group),
        board_((1u << model.cellCount()) - 1),
        trackEmpty_(followEmptyCell && model.countOf(0) == 1),
        flood_(model.cellCount()),
        searched_(trackEmpty_ ? group.distance.size() : 0, 0) {
    std::uint32_t solved = 0;
    std::uint32_t home = 0;
    for (std::size_t j = 0; j < group.kinds.size(); ++j) {
      std::uint32_t cells = 0;
      for (int c : model.solvedCells(group.kinds[j])) cells |= 1u << c;
      home |= cells;
      solved += PatternDatabases::setRank(cells) * group.weights[j];
    }
    group.distance[solved] = 0;
    if (trackEmpty_) {
      for (std::uint32_t left = board_ & ~home; left != 0;) {
        const std::uint32_t region = flood_.fill(left & (~left + 1), board_ & ~home);
        searched_[solved] |= region;
        frontier_.push_back({solved, region});
        left &= ~region;
      }
    } else {
      frontier_.push_back({solved, board_ & ~home});
    }
  }

  // Expands placements until the table is done (true) or `budget` runs out.
  bool advance(std::uint64_t& budget) {
    while (!frontier_.empty() && depth_ < PatternDatabases::kUnreached - 1) {
      while (at_ < frontier_.size()) {
        if (budget == 0) return false;
        --budget;
        expand(frontier_[at_++]);
      }
      frontier_.swap(next_);
      next_.clear();
      at_ = 0;
      ++depth_;
    }
    return true;
  }

 private:
  struct State {
    std::uint32_t index;
    std::uint32_t region;  // where the empty cell may be; every free cell when not tracked
  };

  void expand(State state) {
    const std::uint32_t occupied = decode_.read(state.index);
    for (std::size_t j = 0; j < decode_.kinds(); ++j) {
      for (std::uint32_t blocks = decode_.cellsOf(j); blocks != 0; blocks &= blocks - 1) {
        const int from = std::countr_zero(blocks);
        for (Direction side : kAllDirections) {
          const int to = model_.neighbour(from, side);
          if (to < 0 || (state.region & (1u << to)) == 0) continue;
          const std::uint32_t moved = decode_.moved(state.index, j, from, to);
          const std::uint32_t free = board_ & ~(occupied ^ (1u << from) ^ (1u << to));
          std::uint32_t region = free;
          if (trackEmpty_) {
            if ((searched_[moved] & (1u << from)) != 0) continue;
            region = flood_.fill(1u << from, free);
            searched_[moved] |= region;
          } else if (group_.distance[moved] != PatternDatabases::kUnreached) {
            continue;
          }
          if (group_.distance[moved] == PatternDatabases::kUnreached) {
            group_.distance[moved] = static_cast<std::uint8_t>(depth_ + 1);
          }
          next_.push_back({moved, region});
        }
      }
    }
  }

  const SlideModel& model_;
  PatternDatabases::Group& group_;
  GroupIndex decode_;
  std::uint32_t board_;
  bool trackEmpty_;
  Flood flood_;
  // By index: the cells outside the group from which the empty cell has been searched.
  std::vector<std::uint32_t> searched_;
  std::vector<State> frontier_;
  std::vector<State> next_;
  std::size_t at_ = 0;
  std::uint8_t depth_ = 0;
};

PatternTableBuild::PatternTableBuild(const SlideModel& model, std::uint64_t maxEntries, bool followEmptyCell)
    : model_(model),
      followEmptyCell_(followEmptyCell),
      tables_(new PatternDatabases(model_, maxEntries, nullptr)) {}

PatternTableBuild::~PatternTableBuild() = default;

bool PatternTableBuild::advance(std::uint64_t budget) {
  while (!done()) {
    if (!search_) search_ = std::make_unique<GroupSearch>(model_, tables_->groups_[group_], followEmptyCell_);
    const std::uint64_t left = budget;
    const bool built = search_->advance(budget);
    placements_ += left - budget;
    if (!built) return false;
    search_.reset();
    ++group_;
  }
  return true;
}

PatternDatabases PatternTableBuild::take() {
  advance(std::numeric_limits<std::uint64_t>::max());
  return std::move(*tables_);
}

}  // namespace levels
