#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "levels/direction.h"
#include "levels/vec3.h"

namespace levels {

// Version written in every level file; the reader refuses others.
inline constexpr int kLevelFormat = 1;

// One cell of the board description: the block built there in the solved board.
struct PuzzleTile {
  std::string _objRef;            // template name from the tile catalogue
  Vec3 _rotationn;                // Euler degrees; only y turns, in quarter turns
  std::vector<int> alterIndexes;  // other cells that also count as solved for this block
};

// A decoration placed on a block.
struct ExtraObject {
  std::string extraObjRef;  // decoration template name
  Vec3 _rotationn;          // Euler degrees
};

// What the level designer sets on the board.
struct PuzzleTilesDescription {
  int _pSize = 3;                 // cells per side: 3, 4 or 5
  float tileSpace = 1.1f;         // distance between neighbouring cell centres
  std::vector<int> blanks;        // cells left empty in the solved board
  std::vector<int> randomOrder;   // block of cell i starts on cell randomOrder[i]; blank entries -1
  std::vector<std::optional<PuzzleTile>> tiles;  // one per cell, none on blank cells
  std::vector<int> starPosIndexes;
  std::vector<int> extraObjectIndexes;
  std::vector<ExtraObject> extraObjs;  // taken in increasing cell order of extraObjectIndexes
  bool needRandomize = true;
};

struct LevelInfo {
  enum class theme { green = 0, desert = 1, snow = 2 };

  bool isBossLevel = false;
  theme levelTheme = theme::green;
  std::optional<int> helpBlock;  // cell the tutorial marker points at, if the level has one
};

struct CarStart {
  Vec3 position;
  float rotationY = 0.0f;  // degrees; 0 faces forward (+z), 90 faces right (+x)
};

// Axis-aligned box in board-local coordinates.
struct TriggerBox {
  Vec3 center;
  Vec3 size;
};

struct Gate {
  Vec3 position;
  float rotationY = 0.0f;
  TriggerBox trigger;  // the "CarTrigger" that opens the gates when the car enters it
};

// One scripted tutorial move. `block` uses hierarchy numbering: the k-th block counting cells
// from 0 and skipping the blanks of the solved board.
struct TutorialStep {
  int block = 0;
  std::optional<Direction> direction;  // needed when the block has more than one way to go
};

struct Tutorial {
  std::vector<TutorialStep> steps;
};

struct LevelMeta {
  int optimalMoves = 0;
  std::optional<std::uint64_t> seed;  // generator seed, when the level was generated
};

struct LevelDescription {
  PuzzleTilesDescription puzzleTiles;
  LevelInfo levelInfo;
  CarStart car;
  std::vector<Vec3> waypoints;  // driving order
  std::vector<Gate> gates;
  std::optional<Tutorial> tutorial;
  LevelMeta meta;
};

}  // namespace levels
