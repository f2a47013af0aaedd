/*
 * Builds a level in two stages. BuildLevelObject makes the inactive shell with its LevelInfo and a
 * LevelContents holding the data; when that component wakes, it calls BuildLevelContents to add
 * the board, car, roads, gates and marker as children. The shell's origin is the centre of cell 0,
 * so the children's positions are measured from that cell and not from the middle of the board.
 */
#include "content/levels/level_object_builder.h"

#include <cmath>
#include <numbers>

#include "content/art/scenery_art.h"
#include "content/levels/level_contents.h"
#include "content/levels/level_road_tracer.h"
#include "content/levels/level_vec.h"
#include "content/layout.h"
#include "platform/render/mesh_renderer.h"
#include "flow/level_info.h"
#include "platform/physics/collider.h"
#include "puzzle/drive_car_on_complete.h"
#include "puzzle/puzzle_tiles.h"

namespace content {
namespace {

PuzzleTiles::puzzleSize SizeOf(int cellsPerSide) {
    switch (cellsPerSide) {
        case 4: return PuzzleTiles::puzzleSize::four;
        case 5: return PuzzleTiles::puzzleSize::five;
        // Sizes other than 4 and 5 come out as a three-cell board.
        default: return PuzzleTiles::puzzleSize::three;
    }
}

void DescribeBoard(PuzzleTiles& board, const levels::PuzzleTilesDescription& d, const TemplateLibrary& templates) {
    board._pSize = SizeOf(d._pSize);
    board.tileSpace = d.tileSpace;
    board.blanks = d.blanks;
    board.randomOrder = d.randomOrder;
    board.needRandomize = d.needRandomize;
    board.starPosIndexes = d.starPosIndexes;
    board.extraObjectIndexes = d.extraObjectIndexes;
    board.tiles.clear();
    for (const auto& t : d.tiles) {
        PuzzleTile tile;
        // An empty entry still adds a default tile, so the tiles after it keep their indexes.
        if (t) {
            tile._objRef = engine::Ref<engine::SceneObject>(templates.Block(t->_objRef));
            tile._rotationn = ToVec3(t->_rotationn);
            tile.alterIndexes = t->alterIndexes;
        }
        board.tiles.push_back(std::move(tile));
    }
    board.extraObjs.clear();
    for (const auto& e : d.extraObjs)
        board.extraObjs.push_back({engine::Ref<engine::SceneObject>(templates.Decoration(e.extraObjRef)), ToVec3(e._rotationn)});
}

void AddCar(engine::Engine& engine, const TemplateLibrary& templates, const levels::LevelDescription& level,
            engine::SceneObject& levelObject) {
    // BoardFraming finds this object by its name, as a child of the level object, to keep the road
    // in view; renaming it drops the road from the framing.
    auto& waypoints = engine.CreateObject("Waypoints", &levelObject);
    for (std::size_t i = 0; i < level.waypoints.size(); ++i)
        engine.CreateObject("Point " + std::to_string(i), &waypoints).SetLocalPosition(ToVec3(level.waypoints[i]));
    auto& car = engine.Instantiate(templates.Car(), &levelObject);
    car.SetActive(true);
    car.SetLocalPosition(ToVec3(level.car.position));
    car.SetLocalEulerAngles({0, level.car.rotationY, 0});
    // The car's template must carry DriveCarOnComplete, as the result is used without a test. The
    // waypoints are made first so the car can refer to them here.
    car.GetComponent<DriveCarOnComplete>()->pathParent = engine::Ref<engine::SceneObject>(&waypoints);
}

// A straight stretch of road outside the board, from `from` to `to` at road level.
void AddRoadStrip(engine::Engine& engine, engine::SceneObject& levelObject, engine::Vec3 from, engine::Vec3 to) {
    engine::Vec3 along = to - from;
    float length = along.Length();
    // Ends that coincide give no direction to lay a strip along.
    if (length < 1e-3f) return;
    auto& strip = engine.CreateObject("Approach", &levelObject);
    // The strip stands at the midpoint of its two ends, with a mesh as long as the distance
    // between them.
    strip.SetLocalPosition((from + to) * 0.5f);
    // Yaw is measured from +z towards +x, hence x before z: a strip along +x gets 90 degrees, one
    // along -z gets 180.
    strip.SetLocalEulerAngles({0, std::atan2(along.x, along.z) * 180.0f / std::numbers::pi_v<float>, 0});
    auto& r = strip.AddComponent<engine::MeshRenderer>();
    r.mesh = art::RoadStripMesh(length);
    r.material = std::make_shared<engine::Material>();
}

// The road the car comes along to the board, and the one it leaves by through the gate. The
// first waypoint and the one before the last lie on the board's edge.
void AddApproachRoads(engine::Engine& engine, const levels::LevelDescription& level, engine::SceneObject& levelObject) {
    const auto& w = level.waypoints;
    // The exit is the last waypoint but one; with fewer than two, the unsigned index below would
    // wrap round.
    if (w.size() < 2) return;
    constexpr float kBehind = 0.6f, kBeyond = 0.6f;
    engine::Vec3 start = ToVec3(level.car.position), entry = ToVec3(w.front());
    // Starts the strip a little behind the car. With the car at x = -5 and the entry at x = -2,
    // the direction is +x and the strip runs from -5.6 to -2.
    AddRoadStrip(engine, levelObject, start - (entry - start).Normalized() * kBehind, entry);
    engine::Vec3 exit = ToVec3(w[w.size() - 2]), end = ToVec3(w.back());
    AddRoadStrip(engine, levelObject, exit, end + (end - exit).Normalized() * kBeyond);
}

void AddGates(engine::Engine& engine, const TemplateLibrary& templates, const levels::LevelDescription& level,
              engine::SceneObject& levelObject) {
    for (std::size_t i = 0; i < level.gates.size(); ++i) {
        const auto& g = level.gates[i];
        auto& gate = engine.Instantiate(templates.Gate(), &levelObject);
        gate.SetActive(true);
        gate.SetName("Gate " + std::to_string(i));
        gate.SetLocalPosition(ToVec3(g.position));
        gate.SetLocalEulerAngles({0, g.rotationY, 0});
        // The car opens the gates when it drives into an object named "CarTrigger".
        auto& trigger = engine.CreateObject("CarTrigger " + std::to_string(i), &levelObject);
        // The trigger hangs on the level object and not on the gate, so its centre is in level
        // coordinates and the gate's rotation does not turn it.
        trigger.SetLocalPosition(ToVec3(g.trigger.center));
        auto& box = trigger.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = ToVec3(g.trigger.size);
    }
}

}  // namespace

engine::SceneObject& BuildLevelObject(engine::Engine& engine, std::shared_ptr<const TemplateLibrary> templates,
                                      std::shared_ptr<const levels::LoadedLevel> loaded, const std::string& name,
                                      engine::SceneObject* parent) {
    // This reference stays valid after `loaded` is moved below, since the component then holds the
    // same shared level.
    const levels::LevelDescription& level = loaded->level;
    const auto& d = level.puzzleTiles;
    // Created inactive so that LevelContents does not wake before its level and templates are set;
    // its Awake would return without building.
    auto& levelObject = engine.CreateObject(name, parent, false);
    // Puts the middle of the board on the parent's origin: 4 cells a side at 1.1 apart place cell
    // 0 at (-1.65, 0, 1.65).
    levelObject.SetLocalPosition(layout::BoardOrigin(d._pSize, d.tileSpace));

    auto& info = levelObject.AddComponent<LevelInfo>();
    info.isBossLevel = level.levelInfo.isBossLevel;
    info.levelTheme = static_cast<LevelInfo::theme>(level.levelInfo.levelTheme);
    info.par = level.meta.optimalMoves;

    auto& contents = levelObject.AddComponent<LevelContents>();
    contents.level = std::move(loaded);
    contents.templates = std::move(templates);
    return levelObject;
}

void BuildLevelContents(engine::Engine& engine, const TemplateLibrary& templates, const levels::LevelDescription& level,
                        std::shared_ptr<const levels::LayoutRoad> road, engine::SceneObject& levelObject) {
    engine::Lifecycle::Batch batch(engine.lifecycle());
    const auto& d = level.puzzleTiles;
    auto& boardObject = engine.CreateObject("Board", &levelObject);
    auto& blocks = engine.CreateObject("Blocks", &boardObject);
    auto& board = boardObject.AddComponent<PuzzleTiles>();
    board.puzzleParen = engine::Ref<engine::SceneObject>(&blocks);
    DescribeBoard(board, d, templates);
    board.roadTracer = LevelRoadTracer(std::move(road));
    // The grid is made only once the board has its parent for the blocks, its description and its
    // tracer.
    board.CreatePuzzleGrid();

    AddCar(engine, templates, level, levelObject);
    AddApproachRoads(engine, level, levelObject);
    AddGates(engine, templates, level, levelObject);

    // Tests whether a cell is given, not its value, so cell 0 gets a marker too.
    if (level.levelInfo.helpBlock) {
        int cell = *level.levelInfo.helpBlock;
        int n = d._pSize;
        auto& marker = engine.Instantiate(templates.HelpMarker(), &levelObject);
        // Cells run row by row, columns towards +x and rows towards -z: cell 6 on a 4-wide board
        // is column 2, row 1, so at spacing 1.1 it lies at (2.2, 0, -1.1).
        marker.SetLocalPosition({d.tileSpace * static_cast<float>(cell % n), 0, -d.tileSpace * static_cast<float>(cell / n)});
        // Shown by the tutorial while its hint is up.
        marker.SetActive(false);
        // The LevelInfo was added with the shell; the marker can be linked only now that it
        // exists.
        if (auto* info = levelObject.GetComponent<LevelInfo>()) info->helpBlock = engine::Ref<engine::SceneObject>(&marker);
    }
}

}  // namespace content
