#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace levels::testing {

// A hand-checked 3x3 level. Solved board (cells row by row):
//   0 grass    1 straight   2 grass
//   3 grass    4 straight   5 (empty)
//   6 grass    7 straight   8 grass
// The road runs from the back side of cell 7 to the forward side of cell 1. Scattered: the
// straight of cell 4 stands on cell 5 and the grass of cell 3 on cell 4, so cell 3 is empty.
// Two slides solve it (grass left, straight left), which is also the tutorial. The grass blocks
// count as solved on every cell off the road, the empty cell 5 included.
inline nlohmann::json sampleLevel() {
  return nlohmann::json::parse(R"({
    "format": 1,
    "puzzleTiles": {
      "_pSize": 3, "tileSpace": 1.1, "blanks": [5],
      "randomOrder": [0, 1, 2, 4, 5, null, 6, 7, 8],
      "needRandomize": true,
      "tiles": [
        {"_objRef": "ground_grass", "_rotationn": [0, 0, 0], "alterIndexes": [2, 3, 5, 6, 8]},
        {"_objRef": "road_straight", "_rotationn": [0, 0, 0], "alterIndexes": [4, 7]},
        {"_objRef": "ground_grass", "_rotationn": [0, 90, 0], "alterIndexes": [0, 3, 5, 6, 8]},
        {"_objRef": "ground_grass", "_rotationn": [0, 0, 0], "alterIndexes": [0, 2, 5, 6, 8]},
        {"_objRef": "road_straight", "_rotationn": [0, 180, 0], "alterIndexes": [1, 7]},
        null,
        {"_objRef": "ground_grass", "_rotationn": [0, 0, 0], "alterIndexes": [0, 2, 3, 5, 8]},
        {"_objRef": "road_straight", "_rotationn": [0, 0, 0], "alterIndexes": [1, 4]},
        {"_objRef": "ground_grass", "_rotationn": [0, 0, 0], "alterIndexes": [0, 2, 3, 5, 6]}
      ],
      "starPosIndexes": [4],
      "extraObjectIndexes": [0],
      "extraObjs": [{"extraObjRef": "tree", "_rotationn": [0, 45, 0]}]
    },
    "levelInfo": {"isBossLevel": false, "levelTheme": "green", "helpBlock": 4},
    "car": {"position": [1.1, 0, -3.85], "rotationY": 0},
    "waypoints": [[1.1, 0, -2.75], [1.1, 0, -2.2], [1.1, 0, -1.65], [1.1, 0, -1.1],
                  [1.1, 0, -0.55], [1.1, 0, 0], [1.1, 0, 0.55], [1.1, 0, 2.31]],
    "gates": [{"position": [1.1, 0, 1.21], "rotationY": 0,
               "trigger": {"center": [1.1, 0.4, 0.825], "size": [0.99, 1, 0.33]}}],
    "tutorial": {"steps": [{"block": 3, "direction": "left"}, {"block": 4, "direction": "left"}]},
    "meta": {"optimalMoves": 2}
  })");
}

inline std::string sampleLevelText() { return sampleLevel().dump(2); }

}  // namespace levels::testing
