#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "levels/pattern_databases.h"
#include "levels/slide_model.h"

namespace levels {

// The build of PatternDatabases, a breadth-first search per group table, in steps that can stop
// after any number of placements and go on later: the game builds a level's tables over frames.
// Built in one go or in steps of any size, the tables are the same.
class PatternTableBuild {
 public:
  PatternTableBuild(const SlideModel& model, std::uint64_t maxEntries, bool followEmptyCell);
  ~PatternTableBuild();
  PatternTableBuild(const PatternTableBuild&) = delete;
  PatternTableBuild& operator=(const PatternTableBuild&) = delete;

  // Builds until every table is done or `budget` more placements have been expanded; true once
  // every table is done.
  bool advance(std::uint64_t budget);
  bool done() const { return group_ >= tables_->groups_.size(); }
  // How many placements it has expanded so far.
  std::uint64_t placements() const { return placements_; }
  // The tables, built to the end first if need be; once only.
  PatternDatabases take();

 private:
  class GroupSearch;

  SlideModel model_;
  bool followEmptyCell_;
  std::unique_ptr<PatternDatabases> tables_;
  std::size_t group_ = 0;
  std::unique_ptr<GroupSearch> search_;
  std::uint64_t placements_ = 0;
};

}  // namespace levels
