/*
 * Turns a level description into JSON text and writes that text to a file. writeLevelText builds
 * one ordered JSON object, whose keys keep the order in which they are inserted, from helpers that
 * each return one section, and hands it to layoutJson for the final text. Floats pass through
 * number(), directly or through vec(), so the rounding is decided in one place. Optional fields
 * that are unset leave their key out, whereas an empty tile slot becomes null so that later tiles
 * keep their index.
 */
#include "levels/level_writer.h"

#include <cmath>
#include <fstream>

#include "levels/json_layout.h"
#include "levels/theme_names.h"

namespace levels {

namespace {

using Json = nlohmann::ordered_json;

// Rounds in double: the float 1.1 is about 1.10000002, scales and rounds to 11000 and leaves as
// 1.1. A whole result is returned as an integer, so 2.0 is written as 2.
Json number(float v) {
  const double rounded = std::round(static_cast<double>(v) * 10000.0) / 10000.0;
  if (rounded == std::trunc(rounded)) return static_cast<long long>(rounded);
  return rounded;
}

Json vec(Vec3 v) { return Json::array({number(v.x), number(v.y), number(v.z)}); }

Json puzzleTiles(const PuzzleTilesDescription& p) {
  Json j;
  j["_pSize"] = p._pSize;
  j["tileSpace"] = number(p.tileSpace);
  j["blanks"] = p.blanks;
  Json order = Json::array();
  // A negative entry becomes null and keeps its place: {2, -1, 0} is written as [2, null, 0].
  for (int v : p.randomOrder) order.push_back(v < 0 ? Json(nullptr) : Json(v));
  j["randomOrder"] = order;
  j["needRandomize"] = p.needRandomize;
  Json tiles = Json::array();
  for (const auto& tile : p.tiles) {
    if (!tile) {
      tiles.push_back(nullptr);
      continue;
    }
    tiles.push_back(Json{{"_objRef", tile->_objRef}, {"_rotationn", vec(tile->_rotationn)},
                         {"alterIndexes", tile->alterIndexes}});
  }
  j["tiles"] = tiles;
  j["starPosIndexes"] = p.starPosIndexes;
  j["extraObjectIndexes"] = p.extraObjectIndexes;
  Json extras = Json::array();
  for (const ExtraObject& e : p.extraObjs) {
    extras.push_back(Json{{"extraObjRef", e.extraObjRef}, {"_rotationn", vec(e._rotationn)}});
  }
  j["extraObjs"] = extras;
  return j;
}

Json levelInfo(const LevelInfo& info) {
  Json j;
  j["isBossLevel"] = info.isBossLevel;
  j["levelTheme"] = std::string(themeName(info.levelTheme));
  if (info.helpBlock) j["helpBlock"] = *info.helpBlock;
  return j;
}

Json gates(const std::vector<Gate>& list) {
  Json out = Json::array();
  for (const Gate& g : list) {
    out.push_back(Json{{"position", vec(g.position)},
                       {"rotationY", number(g.rotationY)},
                       {"trigger", Json{{"center", vec(g.trigger.center)}, {"size", vec(g.trigger.size)}}}});
  }
  return out;
}

Json tutorial(const Tutorial& t) {
  Json steps = Json::array();
  for (const TutorialStep& s : t.steps) {
    Json step{{"block", s.block}};
    if (s.direction) step["direction"] = std::string(directionName(*s.direction));
    steps.push_back(step);
  }
  // The library reads a list of pairs that each start with a string as an object, so this is an
  // object with the one key "steps".
  return Json{{"steps", steps}};
}

}  // namespace

std::string writeLevelText(const LevelDescription& level) {
  Json j;
  j["format"] = kLevelFormat;
  j["puzzleTiles"] = puzzleTiles(level.puzzleTiles);
  j["levelInfo"] = levelInfo(level.levelInfo);
  j["car"] = Json{{"position", vec(level.car.position)}, {"rotationY", number(level.car.rotationY)}};
  Json waypoints = Json::array();
  for (Vec3 p : level.waypoints) waypoints.push_back(vec(p));
  j["waypoints"] = waypoints;
  j["gates"] = gates(level.gates);
  if (level.tutorial) j["tutorial"] = tutorial(*level.tutorial);
  Json meta{{"optimalMoves", level.meta.optimalMoves}};
  if (level.meta.seed) meta["seed"] = *level.meta.seed;
  j["meta"] = meta;
  return layoutJson(j);
}

Result<std::filesystem::path> writeLevelFile(const LevelDescription& level, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return LevelError{file.string(), "", "cannot open the file for writing"};
  out << writeLevelText(level);
  // Closing flushes what is still buffered, so a failure that shows only now, such as a full disk,
  // is caught by the check below along with earlier ones.
  out.close();
  if (!out) return LevelError{file.string(), "", "cannot write the file"};
  return file;
}

}  // namespace levels
