/*
 * Turns each scripted tutorial into a row of arrow objects and wires them into one HelpHandler for
 * the scene. The script is first replayed on its board; only a replay without errors yields moves
 * to draw. Those moves are then played again on a fresh board state, so each arrow is placed from
 * the position its step starts in. The handler receives the hint object and the block of each step
 * under the level's own index.
 */
#include "content/levels/tutorial_hints.h"

#include <string>

#include "content/art/hint_arrow_art.h"
#include "flow/help_handler.h"
#include "levels/board_state.h"
#include "levels/tutorial_replay.h"
#include "platform/render/mesh_renderer.h"

namespace content {
namespace {

// Relies on Direction's values counting quarter turns: value 3 gives 270 degrees.
float HeadingOf(levels::Direction d) { return 90.0f * static_cast<float>(static_cast<int>(d)); }

// The hint of one tutorial level: step k's arrow stands on the cell where the block of step k
// is when that step comes. Only step 0 starts shown.
engine::SceneObject& BuildHint(engine::Engine& engine, const levels::LevelDescription& level,
                               const levels::TutorialReplay& replay, engine::SceneObject& levelObject) {
    const auto& board = level.puzzleTiles;
    auto& hint = engine.CreateObject("Help", &levelObject, false);
    levels::BoardState state = levels::BoardState::scattered(board);
    for (std::size_t k = 0; k < replay.moves.size(); ++k) {
        const levels::Move& move = replay.moves[k];
        // Looked up before the move is applied, so a block moved twice gets its second arrow where
        // the first move left it.
        const int cell = state.cellOf(move.block).value_or(0);
        auto& step = engine.CreateObject("Step " + std::to_string(k), &hint, k == 0);
        // Cells count along rows from cell 0 at the level's origin, x growing by column and z
        // falling by row. With _pSize 3, cell 5 is column 2, row 1: x is 2 * tileSpace and z is
        // -tileSpace.
        step.SetLocalPosition({board.tileSpace * static_cast<float>(cell % board._pSize), 0,
                               -board.tileSpace * static_cast<float>(cell / board._pSize)});
        step.SetLocalEulerAngles({0, HeadingOf(move.direction), 0});
        auto& renderer = step.AddComponent<engine::MeshRenderer>();
        renderer.mesh = art::HintArrowMesh();
        renderer.material = std::make_shared<engine::Material>();
        state.apply(move);
    }
    return hint;
}

}  // namespace

void BuildTutorialHints(engine::Engine& engine, const LevelCatalogue::LevelList& loaded,
                        const std::vector<engine::SceneObject*>& levelObjects, BaseGame::GameManager& manager,
                        bool resetKeyEnabled) {
    using BaseGame::HelpHandler;
    auto& handler = engine.CreateObject("HelpHandler").AddComponent<HelpHandler>();
    handler.resetKeyEnabled = resetKeyEnabled;
    // Both lists get their full length first, so a level skipped below keeps an empty entry and
    // the others keep their index.
    handler.helps.resize(HelpHandler::kTutorialLevels);
    handler.stepBlocks.resize(HelpHandler::kTutorialLevels);
    for (std::size_t i = 0; i < handler.helps.size() && i < loaded.size() && i < levelObjects.size(); ++i) {
        const levels::LevelDescription& level = loaded[i]->level;
        if (!level.tutorial) continue;
        levels::TutorialReplay replay = levels::replayTutorial(level);
        // A script that does not play out on its board gets no hint rather than a wrong one.
        if (!replay.errors.empty() || replay.moves.empty()) {
            engine.log().Error("tutorial left out: ", loaded[i]->name);
            continue;
        }
        handler.helps[i] = engine::Ref<engine::SceneObject>(&BuildHint(engine, level, replay, *levelObjects[i]));
        for (const auto& step : level.tutorial->steps) handler.stepBlocks[i].push_back(step.block);
    }
    manager._helpHandler = engine::Ref<HelpHandler>(&handler);
}

}  // namespace content
