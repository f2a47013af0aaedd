/*
 * Turns the text of a level file into a LevelDescription in stages: parse the JSON, refuse
 * repeated keys, read each section through a cursor, then check the structure of the result. The
 * section readers return plain values and report trouble by throwing a FieldProblem from the
 * cursor. readLevelText catches it and makes it a LevelError, so the readers need no error paths
 * of their own. Each stage relies on the one before, and the first problem ends the reading.
 */
#include "levels/level_reader.h"

#include <optional>

#include "levels/json_cursor.h"
#include "levels/json_document.h"
#include "levels/level_file_bytes.h"
#include "levels/structure_check.h"
#include "levels/theme_names.h"

namespace levels {

namespace {

// Each reader names its permitted keys first, so a misspelt optional key is refused instead of
// silently leaving the default in place.
PuzzleTile readTile(const JsonCursor& c) {
  c.allowOnlyKeys({"_objRef", "_rotationn", "alterIndexes"});
  PuzzleTile tile;
  tile._objRef = c.field("_objRef").asString();
  if (auto r = c.optionalField("_rotationn")) tile._rotationn = r->asVec3();
  if (auto a = c.optionalField("alterIndexes")) tile.alterIndexes = a->asIntList();
  return tile;
}

ExtraObject readExtraObject(const JsonCursor& c) {
  c.allowOnlyKeys({"extraObjRef", "_rotationn"});
  ExtraObject extra;
  extra.extraObjRef = c.field("extraObjRef").asString();
  if (auto r = c.optionalField("_rotationn")) extra._rotationn = r->asVec3();
  return extra;
}

// A list left out reads the same as an empty one.
std::vector<int> optionalIntList(const JsonCursor& parent, std::string_view key) {
  if (auto list = parent.optionalField(key)) return list->asIntList();
  return {};
}

PuzzleTilesDescription readPuzzleTiles(const JsonCursor& c) {
  c.allowOnlyKeys({"_pSize", "tileSpace", "blanks", "randomOrder", "needRandomize", "tiles",
                   "starPosIndexes", "extraObjectIndexes", "extraObjs"});
  PuzzleTilesDescription p;
  p._pSize = c.field("_pSize").asInt();
  if (auto t = c.optionalField("tileSpace")) p.tileSpace = t->asFloat();
  p.blanks = c.field("blanks").asIntList();
  // -1 in the description stands for null, so a written -1 is refused here.
  for (const JsonCursor& entry : c.field("randomOrder").items()) {
    // Null marks a cell that has no block to place: [2, null, 0] becomes {2, -1, 0}. Only negative
    // numbers are refused here, as the size of the board plays no part in this loop.
    const int start = entry.isNull() ? -1 : entry.asInt();
    if (!entry.isNull() && start < 0) entry.fail("cell " + std::to_string(start) + " is out of range");
    p.randomOrder.push_back(start);
  }
  if (auto r = c.optionalField("needRandomize")) p.needRandomize = r->asBool();
  // A null still takes a slot, because the position in the list is the cell number. Skipping it
  // would shift the tiles that follow.
  for (const JsonCursor& entry : c.field("tiles").items()) {
    p.tiles.push_back(entry.isNull() ? std::nullopt : std::optional(readTile(entry)));
  }
  p.starPosIndexes = optionalIntList(c, "starPosIndexes");
  p.extraObjectIndexes = optionalIntList(c, "extraObjectIndexes");
  if (auto extras = c.optionalField("extraObjs")) {
    for (const JsonCursor& entry : extras->items()) p.extraObjs.push_back(readExtraObject(entry));
  }
  return p;
}

// The fail call must leave by an exception, since no value is returned after it.
LevelInfo::theme readTheme(const JsonCursor& c) {
  const std::string name = c.asString();
  if (const auto theme = parseTheme(name)) return *theme;
  c.fail("unknown theme '" + name + "' (expected green, desert or snow)");
}

LevelInfo readLevelInfo(const JsonCursor& c) {
  c.allowOnlyKeys({"isBossLevel", "levelTheme", "helpBlock"});
  LevelInfo info;
  if (auto b = c.optionalField("isBossLevel")) info.isBossLevel = b->asBool();
  info.levelTheme = readTheme(c.field("levelTheme"));
  if (auto h = c.optionalField("helpBlock")) info.helpBlock = h->asInt();
  return info;
}

// The car and the gates both stand somewhere with a heading.
template <class Placed>
Placed readPlacement(const JsonCursor& c) {
  // The callers check the keys, because a gate permits a trigger and a car does not. A missing
  // rotationY keeps the default heading of 0.
  Placed placed;
  placed.position = c.field("position").asVec3();
  if (auto r = c.optionalField("rotationY")) placed.rotationY = r->asFloat();
  return placed;
}

CarStart readCar(const JsonCursor& c) {
  c.allowOnlyKeys({"position", "rotationY"});
  return readPlacement<CarStart>(c);
}

Gate readGate(const JsonCursor& c) {
  c.allowOnlyKeys({"position", "rotationY", "trigger"});
  // Fills in position and heading only; the trigger is still empty until the lines below set it.
  Gate gate = readPlacement<Gate>(c);
  const JsonCursor trigger = c.field("trigger");
  trigger.allowOnlyKeys({"center", "size"});
  gate.trigger.center = trigger.field("center").asVec3();
  gate.trigger.size = trigger.field("size").asVec3();
  return gate;
}

Tutorial readTutorial(const JsonCursor& c) {
  c.allowOnlyKeys({"steps"});
  Tutorial tutorial;
  for (const JsonCursor& entry : c.field("steps").items()) {
    entry.allowOnlyKeys({"block", "direction"});
    TutorialStep step;
    step.block = entry.field("block").asInt();
    if (auto d = entry.optionalField("direction")) {
      const std::string name = d->asString();
      step.direction = parseDirection(name);
      // A name that does not parse gives the same empty value as a direction left out. Without
      // this test a typing error would pass as "no direction given".
      if (!step.direction) d->fail("unknown direction '" + name + "' (expected forward, right, back or left)");
    }
    tutorial.steps.push_back(step);
  }
  return tutorial;
}

LevelMeta readMeta(const JsonCursor& c) {
  c.allowOnlyKeys({"optimalMoves", "seed"});
  LevelMeta meta;
  meta.optimalMoves = c.field("optimalMoves").asInt();
  // Seeds are 64-bit unsigned values, so they are read with asUnsigned and not asInt. A level
  // without one keeps the field empty, which differs from a seed of 0.
  if (auto s = c.optionalField("seed")) meta.seed = s->asUnsigned();
  return meta;
}

LevelDescription readLevel(const JsonCursor& root) {
  root.allowOnlyKeys({"format", "puzzleTiles", "levelInfo", "car", "waypoints", "gates",
                      "tutorial", "meta"});
  const JsonCursor format = root.field("format");
  // Tested before any section is read, so a file with another format number gets this message and
  // not a complaint about some field inside a section.
  if (format.asInt() != kLevelFormat) {
    format.fail("unsupported format " + std::to_string(format.asInt()) + " (this build reads " +
                std::to_string(kLevelFormat) + ")");
  }
  LevelDescription level;
  level.puzzleTiles = readPuzzleTiles(root.field("puzzleTiles"));
  level.levelInfo = readLevelInfo(root.field("levelInfo"));
  level.car = readCar(root.field("car"));
  // The order in the file is kept, because waypoints are stored in driving order.
  for (const JsonCursor& p : root.field("waypoints").items()) level.waypoints.push_back(p.asVec3());
  for (const JsonCursor& g : root.field("gates").items()) level.gates.push_back(readGate(g));
  if (auto t = root.optionalField("tutorial")) level.tutorial = readTutorial(*t);
  level.meta = readMeta(root.field("meta"));
  return level;
}

}  // namespace

// Errors from the four stages come back in the same form. Syntax errors and repeated keys leave
// the field empty, as they concern the file as a whole; the later stages name the field.
Result<LevelDescription> readLevelText(std::string_view text, const std::string& fileName) {
  JsonDocument document;
  try {
    document = parseJsonDocument(text);
  } catch (const nlohmann::json::exception& e) {
    return LevelError{fileName, "", std::string("malformed JSON: ") + e.what()};
  }
  // The parser keeps the last of repeated keys; a file that repeats one says two things.
  if (document.repeatedKey) {
    return LevelError{fileName, "", "malformed JSON: key \"" + *document.repeatedKey + "\" is repeated in one object"};
  }
  LevelDescription level;
  try {
    // The root path is empty, so reported paths begin with the section name, as in
    // "puzzleTiles.tiles[3]._objRef".
    level = readLevel(JsonCursor(document.value, ""));
  } catch (const FieldProblem& p) {
    return LevelError{fileName, p.field, p.reason};
  }
  if (auto problems = checkStructure(level); !problems.empty()) {
    // checkStructure sees only the level and cannot know the file, so the name is added here. Only
    // the first of its problems is passed on.
    LevelError first = problems.front();
    first.file = fileName;
    return first;
  }
  return level;
}

// A read failure is returned as it is, since readLevelBytes has already put the file name in it.
Result<LevelDescription> readLevelFile(const std::filesystem::path& file) {
  auto bytes = readLevelBytes(file);
  if (!bytes) return bytes.error();
  return readLevelText(bytes.value(), file.string());
}

}  // namespace levels
