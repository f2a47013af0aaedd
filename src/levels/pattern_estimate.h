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
  // The tables' reading of the layout as it is, or mirrored: in the mirrored view a block of
  // kind k on cell c reads as a block of kind mirror[k] on the mirror image of c.
  struct View {
    std::vector<int> kind;                          // the kind each kind reads as here
    std::array<int, SlideModel::kMaxCells> cell{};  // where a cell lies in this view
    std::vector<std::uint32_t> cells;               // by view kind: the cells its blocks hold
    std::vector<std::uint32_t> index;               // by group
    std::vector<int> reading;                       // by group: its table's value at index
    int sum = 0;
  };

  void place(View& view, const SlideModel::Cells& kinds);
  int tableAt(std::size_t group, std::uint32_t index) const;

  const SlideModel& model_;
  const PatternDatabases* patterns_;
  // By kind: whether it is one block, whose set rank is just its cell.
  std::vector<bool> single_;
  std::vector<View> views_;
  int distances_ = 0;
};

}  // namespace levels
