#include "content/levels/level_object_builder.h"

#include "content/layout.h"
#include "flow/level_info.h"
#include "platform/physics/collider.h"
#include "puzzle/drive_car_on_complete.h"
#include "puzzle/puzzle_tiles.h"

namespace content {
namespace {

engine::Vec3 ToVec3(const levels::Vec3& v) { return {v.x, v.y, v.z}; }

PuzzleTiles::puzzleSize SizeOf(int cellsPerSide) {
    switch (cellsPerSide) {
        case 4: return PuzzleTiles::puzzleSize::four;
        case 5: return PuzzleTiles::puzzleSize::five;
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
    auto& waypoints = engine.CreateObject("Waypoints", &levelObject);
    for (std::size_t i = 0; i < level.waypoints.size(); ++i)
        engine.CreateObject("Point " + std::to_string(i), &waypoints).SetLocalPosition(ToVec3(level.waypoints[i]));
    auto& car = engine.Instantiate(templates.Car(), &levelObject);
    car.SetActive(true);
    car.SetLocalPosition(ToVec3(level.car.position));
    car.SetLocalEulerAngles({0, level.car.rotationY, 0});
    car.GetComponent<DriveCarOnComplete>()->pathParent = engine::Ref<engine::SceneObject>(&waypoints);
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
        trigger.SetLocalPosition(ToVec3(g.trigger.center));
        auto& box = trigger.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = ToVec3(g.trigger.size);
    }
}

}  // namespace

engine::SceneObject& BuildLevelObject(engine::Engine& engine, const TemplateLibrary& templates,
                                      const levels::LevelDescription& level, const std::string& name,
                                      engine::SceneObject* parent) {
    engine::Lifecycle::Batch batch(engine.lifecycle());
    const auto& d = level.puzzleTiles;
    auto& levelObject = engine.CreateObject(name, parent, false);
    levelObject.SetLocalPosition(layout::BoardOrigin(d._pSize, d.tileSpace));

    auto& info = levelObject.AddComponent<LevelInfo>();
    info.isBossLevel = level.levelInfo.isBossLevel;
    info.levelTheme = static_cast<LevelInfo::theme>(level.levelInfo.levelTheme);

    auto& boardObject = engine.CreateObject("Board", &levelObject);
    auto& blocks = engine.CreateObject("Blocks", &boardObject);
    auto& board = boardObject.AddComponent<PuzzleTiles>();
    board.puzzleParen = engine::Ref<engine::SceneObject>(&blocks);
    DescribeBoard(board, d, templates);
    board.CreatePuzzleGrid();

    AddCar(engine, templates, level, levelObject);
    AddGates(engine, templates, level, levelObject);

    if (level.levelInfo.helpBlock) {
        int cell = *level.levelInfo.helpBlock;
        int n = d._pSize;
        auto& marker = engine.Instantiate(templates.HelpMarker(), &levelObject);
        marker.SetLocalPosition({d.tileSpace * static_cast<float>(cell % n), 0, -d.tileSpace * static_cast<float>(cell / n)});
        // Shown by the tutorial while its hint is up.
        marker.SetActive(false);
        info.helpBlock = engine::Ref<engine::SceneObject>(&marker);
    }
    return levelObject;
}

}  // namespace content
