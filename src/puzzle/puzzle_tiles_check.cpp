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

void PuzzleTiles::ValidatePuzzle() {
    bool solved = true;
    for (std::size_t i = 0; i < blocksList.size(); ++i) {
        if (!blocksList[i]) continue;
        if (i < posList.size() && Matches(blocksList[i]->localPosition(), posList[i])) continue;
        // Every misplaced block is looked at, so the log names all of them.
        const bool misfit = CheckAtAnyAlternatePos(static_cast<int>(i));
        solved = solved && !misfit;
    }
    solved_ = solved;
    if (solved) {
        engine().log().Error("SUCCESS");
        PuzzleController::movingActive = false;
        if (auto* car = engine().FindObjectOfType<DriveCarOnComplete>()) car->FinishTheMove();
        if (auto* help = BaseGame::HelpHandler::Instance.get()) help->FinishHelp();
        return;
    }
    const int level = LevelSelectionHandler::currentLevel;
    if (level >= 2 && level <= BaseGame::HelpHandler::kTutorialLevels)
        if (auto* help = BaseGame::HelpHandler::Instance.get()) help->FinishHelp();
}

bool PuzzleTiles::CheckAtAnyAlternatePos(int i) {
    auto& log = engine().log();
    const auto& block = blocksList[static_cast<std::size_t>(i)];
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
    std::vector<PuzzleBlock*> collected = object().GetComponentsInChildren<PuzzleBlock>();
    // Without a number to keep free, nothing is locked.
    if (_blocks.empty()) {
        engine().log().Error("LockAllBut ", static_cast<int>(collected.size()), "  ", "(none)");
        return;
    }
    engine().log().Error("LockAllBut ", static_cast<int>(collected.size()), "  ", _blocks.front());
    for (auto* b : collected) b->isLocked = true;
    for (int k : _blocks)
        if (k >= 0 && static_cast<std::size_t>(k) < collected.size()) collected[static_cast<std::size_t>(k)]->isLocked = false;
}

void PuzzleTiles::TriggerGates() {
    engine().log().Error("TriggerGates");
    for (auto& g : gates)
        if (g) g->SetBool("Open", true);
}
