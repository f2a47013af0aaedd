// The board's solution check, the tutorial's block lock and the gates.
#include <algorithm>

#include "flow/help_handler.h"
#include "flow/level_selection_handler.h"
#include "platform/core/engine.h"
#include "platform/log/log_text.h"
#include "puzzle/drive_car_on_complete.h"
#include "puzzle/puzzle_block.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/puzzle_tiles.h"

bool PuzzleTiles::Matches(engine::Vec3 a, engine::Vec3 b) { return (a - b).SqrLength() < 9.9999994e-11f; }

// The own-cell test goes first, so a layout that passes both tests drives the level's own road and
// the tracer is not asked.
void PuzzleTiles::ValidatePuzzle() {
    if (BlocksOnTheirCells()) {
        Win(std::nullopt);
        return;
    }
    if (auto road = TracedRoad()) {
        Win(road);
        return;
    }
    // A check that finds no win also withdraws an earlier one.
    solved_ = false;
    const int level = LevelSelectionHandler::currentLevel;
    // On level 1 the help stays up through a check without a win; from level 2 to the last
    // tutorial level such a check ends it too.
    if (level >= 2 && level <= BaseGame::HelpHandler::kTutorialLevels)
        if (auto* help = BaseGame::HelpHandler::Instance.get()) help->FinishHelp();
}

// Block i belongs at posList[i], and empty entries are skipped. A block away from that place still
// counts as home on one of its alternates, which is asked only after the direct match fails.
bool PuzzleTiles::BlocksOnTheirCells() {
    bool solved = true;
    for (std::size_t i = 0; i < blocksList.size(); ++i) {
        if (!blocksList[i]) continue;
        if (i < posList.size() && Matches(blocksList[i]->localPosition(), posList[i])) continue;
        // Every misplaced block is looked at, so the log names all of them.
        const bool misfit = CheckAtAnyAlternatePos(static_cast<int>(i));
        solved = solved && !misfit;
    }
    return solved;
}

// Turns positions into a table indexed by cell. With three cells, block 0 on cell 1, no block 1
// and block 2 on cell 2, the result is {-1, 0, 2}.
std::optional<std::vector<int>> PuzzleTiles::BlockOnEachCell() const {
    if (blocksList.size() != posList.size()) return std::nullopt;
    std::vector<int> blockOn(posList.size(), kNoBlock);
    for (std::size_t b = 0; b < blocksList.size(); ++b) {
        if (!blocksList[b]) continue;
        const engine::Vec3 at = blocksList[b]->localPosition();
        // The tolerance here is 0.001 units, wider than in Matches. A block in mid-slide fits no
        // cell, and one such block voids the whole layout, so the tracer is not given a half-moved
        // board.
        const auto cell =
            std::find_if(posList.begin(), posList.end(), [at](engine::Vec3 c) { return (at - c).SqrLength() < 1e-6f; });
        if (cell == posList.end()) return std::nullopt;
        blockOn[static_cast<std::size_t>(cell - posList.begin())] = static_cast<int>(b);
    }
    return blockOn;
}

std::optional<std::vector<engine::Vec3>> PuzzleTiles::TracedRoad() const {
    if (!roadTracer) return std::nullopt;
    const auto layout = BlockOnEachCell();
    if (!layout) return std::nullopt;
    auto waypoints = roadTracer(*layout);
    if (!waypoints) return std::nullopt;
    // The tracer answers in the blocks' frame, so each waypoint is carried to world space through
    // the blocks' parent, or through the board's own object when no parent is set.
    const engine::SceneObject& frame = puzzleParen ? *puzzleParen : object();
    for (auto& w : *waypoints) w = frame.TransformPoint(w);
    engine().log().Error("road traced, waypoints ", static_cast<int>(waypoints->size()));
    return waypoints;
}

void PuzzleTiles::Win(const std::optional<std::vector<engine::Vec3>>& tracedRoad) {
    // The win is recorded and movingActive switched off before the car is called, so whatever the
    // car starts already finds the board solved.
    solved_ = true;
    engine().log().Error("SUCCESS");
    PuzzleController::movingActive = false;
    if (auto* car = engine().FindObjectOfType<DriveCarOnComplete>()) {
        if (tracedRoad)
            car->FinishTheMove(*tracedRoad);
        else
            car->FinishTheMove();
    }
    if (auto* help = BaseGame::HelpHandler::Instance.get()) help->FinishHelp();
}

// Returns true when the block does not fit, the reverse of what the name suggests. A block with
// alternates {4, 7} standing on cell 7 gives false. The entry at i must not be empty, since its
// name is read; BlocksOnTheirCells skips empty ones first.
bool PuzzleTiles::CheckAtAnyAlternatePos(int i) {
    auto& log = engine().log();
    const auto& block = blocksList[static_cast<std::size_t>(i)];
    // A named empty list lets the reference below bind without a copy when the block has no tile
    // record.
    const std::vector<int> none;
    const auto& alternates = static_cast<std::size_t>(i) < tiles.size() ? tiles[static_cast<std::size_t>(i)].alterIndexes : none;
    log.Error("index ", i, " ", block->name());
    log.Error("alterIndxs ", static_cast<int>(alternates.size()));
    bool misfit = true;
    for (int a : alternates) {
        // An alternate outside the board cannot hold the block.
        if (a < 0 || static_cast<std::size_t>(a) >= posList.size()) continue;
        if (Matches(block->localPosition(), posList[static_cast<std::size_t>(a)])) {
            misfit = false;
            log.Error("1___", block->localPosition());
            log.Error("2___", posList[static_cast<std::size_t>(a)]);
        }
    }
    log.Error("is misFit ", misfit);
    return misfit;
}

void PuzzleTiles::LockAllBut(const std::vector<int>& _blocks) {
    // The numbers in _blocks index this list of child components, not blocksList.
    std::vector<PuzzleBlock*> collected = object().GetComponentsInChildren<PuzzleBlock>();
    // Without a number to keep free, nothing is locked.
    if (_blocks.empty()) {
        engine().log().Error("LockAllBut ", static_cast<int>(collected.size()), "  ", "(none)");
        return;
    }
    engine().log().Error("LockAllBut ", static_cast<int>(collected.size()), "  ", _blocks.front());
    // Locking everything first undoes what an earlier call left free. With four blocks, {1} leaves
    // only number 1 free, while {9} is out of range and leaves all four locked.
    for (auto* b : collected) b->isLocked = true;
    for (int k : _blocks)
        if (k >= 0 && static_cast<std::size_t>(k) < collected.size()) collected[static_cast<std::size_t>(k)]->isLocked = false;
}

void PuzzleTiles::TriggerGates() {
    engine().log().Error("TriggerGates");
    for (auto& g : gates)
        if (g) g->SetBool("Open", true);
}
