#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "levels/board_state.h"
#include "levels/other_road_estimate.h"
#include "levels/pattern_databases.h"
#include "levels/pattern_estimate.h"
#include "levels/slide_model.h"
#include "levels/solution_rule.h"
#include "levels/solver.h"
#include "levels/transposition_table.h"

namespace levels {

// Iterative-deepening A* over layouts that can stop after any number of nodes and go on later
// from where it stood: the path being tried is an explicit stack rather than the call stack, so
// the game can spread a long search over frames. Run through in one go, or in steps of any
// size, it visits the same nodes in the same order and gives the same answer.
class IdaSearch {
 public:
  // `patterns` may be null (distances only). Everything it needs is its own copy: nothing the
  // caller passed has to outlive it.
  IdaSearch(const SolutionRule& rule, const BoardState& start, const SolveOptions& options,
            std::shared_ptr<const PatternDatabases> patterns, std::uint64_t nodeLimit);
  // Holds references into itself.
  IdaSearch(const IdaSearch&) = delete;
  IdaSearch& operator=(const IdaSearch&) = delete;

  // Searches until the answer is known or `budget` more units of work have been spent (a node
  // is one; a reading of the other roads' bound, which takes far longer, counts as several);
  // true once the answer is known.
  bool advance(std::uint64_t budget);
  // The answer, once done.
  SolveResult result() const;
  std::uint64_t nodes() const { return nodes_; }
  std::uint64_t work() const { return work_; }
  const SlideModel& model() const { return model_; }

 private:
  // One layout of the path being tried: which slide out of it comes next, and the slide that
  // led into the layout above it, to be taken back when that one is done.
  struct Frame {
    int lastFrom;
    int lastTo;
    bool restrictedRoot;  // only the allowed blocks slide first
    bool mayUndo;         // the slide forced by the restriction may be taken back
    int nextChild = 0;  // slot * 4 + side
    bool childOut = false;
    int from = 0;
    int to = 0;
    int kind = 0;
    int block = 0;
    std::size_t slot = 0;
  };
  enum class Entered { pruned, expanded, goal, aborted };

  bool begin();
  bool startPass();
  // A pass of the deepening has searched everything within its bound.
  bool endPass();
  bool outOfMoves();
  bool finish(SolveStatus status);
  bool solvableAtAll() const;
  bool mayMoveFirst(int block) const;
  // The layout at the top of the path, reached by (lastFrom, lastTo): counted, and given a
  // frame when its slides are to be tried.
  Entered enter(int lastFrom, int lastTo);
  // The next slide out of the top frame's layout, made; false when it has none left.
  bool slideOnward(Frame& frame);
  void takeBack(Frame& frame);
  // The bound the deepening compares, in hundredths of a slide: to the rule's layouts, to the
  // other roads (exact up to `bound`; past it, a value past the bound that is still a bound),
  // and the least of them at the start.
  int cost(int moves) const;
  int otherCost(int moves, int bound) const;
  int rootCost() const;
  // The rule's layout, or (when asked) any road that traces.
  bool solvedHere() const;
  void slide(int from, int to, std::size_t slot, int kind, int block);

  SlideModel model_;
  SolveOptions options_;
  std::shared_ptr<const PatternDatabases> patterns_;
  std::uint64_t nodeLimit_;
  bool restricted_;
  SlideModel::Cells kinds_;
  SlideModel::Cells block_{};
  std::vector<int> blanks_;
  TranspositionTable::Key key_;
  PatternEstimate estimate_;
  TranspositionTable table_;
  // On boards of distinct blocks searched with pattern tables, few layouts recur within a
  // bound and looking each one up costs more than the visits it saves.
  bool useTable_;
  int estimatePercent_;
  std::optional<OtherRoadEstimate> otherRoads_;
  // What a reading of it counts as in the work done.
  std::uint64_t otherRoadsWork_ = 0;
  std::vector<Move> path_;
  std::vector<Frame> stack_;
  std::uint64_t nodes_ = 0;
  std::uint64_t work_ = 0;
  int bound_ = 0;
  int nextBound_ = 0;
  double layouts_ = 0;
  bool reachabilityKnown_ = false;
  bool begun_ = false;
  bool done_ = false;
  SolveStatus status_ = SolveStatus::limitReached;
};

}  // namespace levels
