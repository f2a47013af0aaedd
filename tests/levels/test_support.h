#pragma once

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "levels/level_description.h"
#include "levels/level_error.h"
#include "levels/level_reader.h"
#include "levels/solution_rule.h"
#include "sample_level.h"

namespace levels::testing {

inline std::filesystem::path sourceDir() { return std::filesystem::path(RB_SOURCE_DIR); }

inline std::filesystem::path shippedLevelsDir() { return sourceDir() / "levels"; }

// The sample level after a change to its JSON, read back through the reader.
inline Result<LevelDescription> readChangedSample(const std::function<void(nlohmann::json&)>& change) {
  nlohmann::json j = sampleLevel();
  change(j);
  return readLevelText(j.dump(), "sample.json");
}

inline LevelDescription sampleDescription() { return readChangedSample([](nlohmann::json&) {}).value(); }

// True when one of the errors names the field and mentions the words.
inline bool mentions(const std::vector<LevelError>& errors, const std::string& field, const std::string& words) {
  for (const LevelError& e : errors) {
    if (e.field == field && e.reason.find(words) != std::string::npos) return true;
  }
  return false;
}

// Names table-driven cases after their `name` member, for readable test output.
struct NamedCase {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& param) const {
    std::string name = param.param.name;
    for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
  }
};

// A 3x3 board whose road is a U down column 0, along the last row and up column 2 (entry and
// exit on the top edge), cell 4 empty. Its pieces lay no other road of all seven, but five of
// them lay 0 |, 3 L, 4 -, 5 J, 2 |, and the other two stand wherever they like.
inline PuzzleTilesDescription uRoadBoard() {
  PuzzleTilesDescription board;
  board._pSize = 3;
  board.blanks = {4};
  board.tiles.assign(9, PuzzleTile{"ground_grass", {}, {}});
  board.tiles[4].reset();
  for (int c : {0, 3, 5, 2}) board.tiles[static_cast<std::size_t>(c)] = PuzzleTile{"road_straight", {}, {}};
  board.tiles[6] = PuzzleTile{"road_curve", {}, {}};             // forward and right
  board.tiles[7] = PuzzleTile{"road_straight", {0, 90, 0}, {}};  // left and right
  board.tiles[8] = PuzzleTile{"road_curve", {0, 270, 0}, {}};    // left and forward
  board.randomOrder = {0, 1, 2, 3, -1, 5, 6, 7, 8};
  return board;
}

inline std::string describe(const std::vector<LevelError>& errors) {
  std::string out;
  for (const LevelError& e : errors) out += e.message() + "\n";
  return out.empty() ? "(no errors)" : out;
}

// Every block must return to its own cell: the classic sliding puzzle.
inline SolutionRule ownCellsOnly(int size) {
  std::vector<std::vector<int>> allowed(static_cast<std::size_t>(size * size));
  for (int cell = 0; cell < size * size; ++cell) allowed[static_cast<std::size_t>(cell)] = {cell};
  return SolutionRule(size, allowed);
}

}  // namespace levels::testing
