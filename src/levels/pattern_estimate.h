#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "levels/pattern_databases.h"
#include "levels/slide_model.h"

namespace levels {

// The estimate the search keeps up to date slide by slide: pattern tables for the blocks they
// cover, the distance home for the others. When the rule looks the same with the board
// mirrored about its main diagonal, the tables are also read for the mirrored layout, which
// needs as many slides, and the larger of the two readings counts.
class PatternEstimate {
 public:
  // `patterns` may be null: distances only.
  PatternEstimate(const SlideModel& model, const PatternDatabases* patterns, const SlideModel::Cells& kinds);

  int value() const;
  // When a table has no entry for a layout its blocks can never reach home.
  bool hopeless() const;
  // The block on `from`, of this kind, slides to `to`.
  void slide(int from, int to, int kind);

 private:
  // The tables' reading of the layout as it is, or mirrored.
  struct View {
    std::array<int, SlideModel::kMaxCells> slot{};  // group * kSlotsPerGroup + slot, -1 for none
    std::array<int, SlideModel::kMaxCells> cell{};  // where a cell lies in this view
    std::vector<std::uint32_t> index;
    int sum = 0;
  };
  static constexpr int kSlotsPerGroup = 32;

  void place(View& view, const std::vector<int>& kindInView, const SlideModel::Cells& kinds);
  int tableAt(std::size_t group, std::uint32_t index) const;

  const SlideModel& model_;
  const PatternDatabases* patterns_;
  std::vector<View> views_;
  int distances_ = 0;
};

}  // namespace levels
