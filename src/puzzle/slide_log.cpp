/*
 * Keeps a stack of the current board's slides beside the starting place of each block, so one
 * slide can be reversed or the whole board put back. Follow renews both when PuzzleTiles::Instance
 * changes, and Record, slides and CanChange run it before using them. A restart holds
 * PuzzleController::movingActive off until RestartEnded turns it on again.
 */
#include "puzzle/slide_log.h"

#include "flow/help_handler.h"
#include "flow/level_selection_handler.h"
#include "platform/core/engine.h"
#include "platform/tween/tweens.h"
#include "puzzle/puzzle_controller.h"

namespace {
constexpr float kRestartSeconds = 0.3f;
constexpr int kUndoLetter = 'Z';
constexpr int kRestartLetter = 'R';
}  // namespace

void SlideLog::Update() {
    // The request waits over frames until the board may change, and is then dropped whether or not
    // Restart finds slides to take back.
    if (restartOnResume_ && CanChange()) {
        restartOnResume_ = false;
        Restart();
    }
    auto& input = engine().input();
    if (input.keyWentDown(engine::Key::Back) || input.keyWentDown(kUndoLetter)) Undo();
    if (input.keyWentDown(kRestartLetter)) Restart();
}

void SlideLog::Follow() {
    if (board_ == PuzzleTiles::Instance) return;
    board_ = PuzzleTiles::Instance;
    slides_.clear();
    starts_.clear();
    restarting_ = restartOnResume_ = false;
    if (!board_) return;
    // Positions are read when the board is first seen, so that has to happen before any block
    // leaves its place.
    for (const auto& block : board_->blocksList)
        if (block) starts_.push_back({block, block->position()});
}

void SlideLog::Record(PuzzleBlock& block, engine::Vec3 direction) {
    Follow();
    slides_.push_back({engine::Ref<PuzzleBlock>(&block), direction});
}

int SlideLog::slides() {
    Follow();
    return static_cast<int>(slides_.size());
}

bool SlideLog::CanChange() {
    Follow();
    return board_ && !restarting_ && PuzzleController::BoardTakesSlides() &&
           !BaseGame::HelpHandler::IsTutorialLevel(LevelSelectionHandler::currentLevel);
}

bool SlideLog::Undo() {
    if (!CanChange() || slides_.empty()) return false;
    // The entry is removed only once the block accepts the opposite move, so a refused undo keeps
    // the log intact. A slide along (1, 0, 0) is undone with (-1, 0, 0).
    Slide last = slides_.back();
    // The cell it came from is free: every later slide has been taken back already.
    if (!last.block || !last.block->RayDirection(-last.direction)) return false;
    slides_.pop_back();
    return true;
}

bool SlideLog::Restart() {
    if (!CanChange() || slides_.empty()) return false;
    slides_.clear();
    restarting_ = true;
    PuzzleController::movingActive = false;
    for (const Start& start : starts_)
        if (start.block) engine::MoveTo(*start.block, start.position, kRestartSeconds).SetEase(engine::Ease::OutQuad);
    // The delay equals the length of the moves, and the board is captured so that RestartEnded can
    // tell whether it is still the one in play.
    Invoke("RestartEnded", kRestartSeconds, [this, board = board_] { RestartEnded(board); });
    return true;
}

void SlideLog::RestartEnded(const engine::Ref<PuzzleTiles>& board) {
    // A level that started again meanwhile has its own gate.
    if (!restarting_ || board != board_ || board_ != PuzzleTiles::Instance) return;
    restarting_ = false;
    PuzzleController::movingActive = true;
}
