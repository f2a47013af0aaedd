/*
 * Builds the scene the puzzle tests play in and turns cell numbers into input and back. The
 * constructor makes the camera, templates, game manager and controller; each AddLevel then adds a
 * level with its board and walls, and Start runs the first frame. From there Swipe drags a block,
 * FinishSlide waits until swipes are open again, and CellOf reports where the block ended up. A
 * block keeps the number of its starting cell wherever it moves.
 */
#include "support/board_fixture.h"

#include <cmath>

#include "flow/level_info.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"
#include "platform/store/prefs_service.h"
#include "puzzle/puzzle_block.h"
#include "puzzle/puzzle_controller.h"

namespace testing_support {
namespace {
// The walls are placed with this spacing, but AddLevel does not hand it to the board, so it has to
// agree with the spacing PuzzleTiles uses.
constexpr float kSpace = 1.1f;

engine::SceneObject& MakeBlockTemplate(engine::Engine& e, engine::SceneObject* parent, const char* name) {
    auto& t = e.CreateObject(name, parent);
    auto& box = t.AddComponent<engine::BoxCollider>();
    // The box reaches from 0.5 below the origin to 0.3 above it. Being 1.0 wide on a 1.1 spacing,
    // it leaves a gap of 0.1 between neighbours.
    box.center = {0, -0.1f, 0};
    box.size = {1.0f, 0.8f, 1.0f};
    t.AddComponent<PuzzleBlock>();
    return t;
}

void AddWalls(engine::Engine& e, engine::SceneObject& parent, int n) {
    // Centred on the board of cell 0 at the origin, 0.6 beyond the edge cells.
    float lo = -0.6f - 0.2f, hi = kSpace * static_cast<float>(n - 1) + 0.6f + 0.2f;
    // For n = 3, lo is -0.8, hi 3.0, mid 1.1 and span 4.2. The extra 0.4 is one wall thickness, so
    // the walls meet at the corners.
    float mid = kSpace * static_cast<float>(n - 1) * 0.5f, span = hi - lo + 0.4f;
    struct W {
        engine::Vec3 p, s;
    };
    // Rows run towards negative z, so the z values are negated: the last two walls stand at z 0.8
    // and -3.0 for n = 3.
    for (W w : {W{{lo, 0, -mid}, {0.4f, 0.8f, span}}, W{{hi, 0, -mid}, {0.4f, 0.8f, span}},
                W{{mid, 0, -lo}, {span, 0.8f, 0.4f}}, W{{mid, 0, -hi}, {span, 0.8f, 0.4f}}}) {
        auto& o = e.CreateObject("Wall", &parent);
        o.SetLocalPosition(w.p);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.center = {0, -0.1f, 0};
        box.size = w.s;
    }
}
}  // namespace

BoardFixture::BoardFixture() {
    auto& cam = engine.CreateObject("Main Camera");
    // Looking straight down makes a drag's x and y on the screen line up with x and z on the
    // board.
    cam.SetPosition({2.2f, 12, -2.2f});
    cam.SetEulerAngles({90, 0, 0});
    cam.AddComponent<engine::Camera>();

    // The inactive parent keeps the templates themselves out of play; they serve only as sources
    // for the boards' objects.
    templates = &engine.CreateObject("Templates", nullptr, false);
    blockTemplate = &MakeBlockTemplate(engine, templates, "road");
    labelledTemplate = &MakeBlockTemplate(engine, templates, "labelled");
    engine.CreateObject("Label", labelledTemplate).AddComponent<engine::TextMesh>();
    decorationTemplate = &engine.CreateObject("tree", templates);
    auto& star = engine.CreateObject("Star", templates);
    auto& sphere = star.AddComponent<engine::SphereCollider>();
    sphere.isTrigger = true;
    sphere.center = {0, 0.3f, 0};
    sphere.radius = 0.22f;

    manager = &engine.CreateObject("GameManager").AddComponent<BaseGame::GameManager>();
    manager->testingLevel = 0;
    for (int n : {3, 4}) {
        auto& border = engine.CreateObject("Border " + std::to_string(n));
        manager->puzzleBoarders.emplace_back(&border);
    }
    for (const char* name : {"green", "desert", "snow"}) manager->themes.emplace_back(&engine.CreateObject(name));
    auto& controller = engine.CreateObject("PuzzleController").AddComponent<PuzzleController>();
    controller.starRef = engine::Ref<engine::SceneObject>(&star);
}

BoardFixture::~BoardFixture() = default;

engine::SceneObject& BoardFixture::AddLevel(const BoardSpec& shape) {
    engine::Lifecycle::Batch batch(engine.lifecycle());
    auto& level = engine.CreateObject("Level " + std::to_string(levels.size() + 1), nullptr, false);
    level.AddComponent<LevelInfo>();
    AddWalls(engine, engine.CreateObject("Walls", &level), shape.size);
    auto& boardObject = engine.CreateObject("Board", &level);
    auto& parent = engine.CreateObject("Blocks", &boardObject);
    auto& board = boardObject.AddComponent<PuzzleTiles>();
    // The enum counts from the smallest board, so size 3 becomes 0 and 4 becomes 1.
    board._pSize = static_cast<PuzzleTiles::puzzleSize>(shape.size - 3);
    board.blanks = shape.blanks;
    board.puzzleParen = engine::Ref<engine::SceneObject>(&parent);
    int cells = shape.size * shape.size;
    for (int i = 0; i < cells; ++i) {
        PuzzleTile tile;
        tile._objRef = engine::Ref<engine::SceneObject>(blockTemplate);
        // The list of alternates may be shorter than the board; tiles past its end keep their
        // default.
        if (static_cast<std::size_t>(i) < shape.alternates.size()) tile.alterIndexes = shape.alternates[static_cast<std::size_t>(i)];
        board.tiles.push_back(tile);
    }
    board.randomOrder = shape.randomOrder;
    // With no order given, block i starts in cell i.
    if (board.randomOrder.empty())
        for (int i = 0; i < cells; ++i) board.randomOrder.push_back(i);
    board.needRandomize = shape.needRandomize;
    board.starPosIndexes = shape.stars;
    board.extraObjectIndexes = shape.decorations;
    for (std::size_t d = 0; d < shape.decorations.size(); ++d)
        board.extraObjs.push_back({engine::Ref<engine::SceneObject>(decorationTemplate), {0, 0, 0}});
    // Comes after all the board's fields are filled, because the grid is built from them.
    board.CreatePuzzleGrid();
    levels.push_back(&level);
    manager->levelsList.emplace_back(&level);
    return level;
}

void BoardFixture::Start() { device.RunFrames(1); }

engine::Vec2 BoardFixture::ScreenPointOfBlock(int cell) const {
    engine::Vec3 p = engine::Camera::Main()->WorldToScreenPoint(block(cell).position());
    return {p.x, p.y};
}

// The start point comes from where the block stands now, so a block that has already moved can be
// swiped again under the same number.
void BoardFixture::Swipe(int cell, engine::Vec2 drag) {
    engine::Vec2 from = ScreenPointOfBlock(cell);
    device.Drag(from, from + drag);
}

// Swipes also count as open when no slide began, so a refused swipe does not show here; tests
// check CellOf for that.
void BoardFixture::FinishSlide() { device.RunUntil([] { return PuzzleController::movingActive; }, 60); }

// Positions match within 0.001 units, so a block in the middle of a slide belongs to no cell and
// gives -1.
int BoardFixture::CellOf(int cell) const {
    engine::Vec3 p = block(cell).localPosition();
    for (std::size_t i = 0; i < board().posList.size(); ++i)
        if ((board().posList[i] - p).SqrLength() < 1e-6f) return static_cast<int>(i);
    return -1;
}

}  // namespace testing_support
