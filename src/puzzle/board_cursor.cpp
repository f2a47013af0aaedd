/*
 * Turns key presses into a cell cursor on the registered board and into slides of the block it
 * holds. Each frame first follows a change of board, then takes an arrow, then a grab key, and
 * last shows or hides the marker. Blocks are looked up by position on demand, so no map of cells
 * has to be kept in step with the slides.
 */
#include "puzzle/board_cursor.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/ui/widget_input.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/slide_log.h"

namespace {
// The frame's own mesh lies just above the road; held, it rises with the block's top.
constexpr float kMarkerLift = 0.0f;
constexpr float kHeldLift = 0.12f;
}  // namespace

// One arrow counts per frame: if Left and Up go down together, Left wins and Up is dropped.
std::optional<BoardCursor::Arrow> BoardCursor::ArrowThisFrame() const {
    const auto& input = engine().input();
    // Rows run towards the camera (back); forward is up the screen.
    if (input.keyWentDown(engine::Key::Left)) return Arrow{-engine::Vec3::Right(), 0, -1};
    if (input.keyWentDown(engine::Key::Right)) return Arrow{engine::Vec3::Right(), 0, 1};
    if (input.keyWentDown(engine::Key::Up)) return Arrow{engine::Vec3::Forward(), -1, 0};
    if (input.keyWentDown(engine::Key::Down)) return Arrow{-engine::Vec3::Forward(), 1, 0};
    return std::nullopt;
}

PuzzleBlock* BoardCursor::BlockAt(int cell) const {
    if (!board_) return nullptr;
    const int n = board_->puzzleLength;
    const float space = board_->tileSpace;
    for (const auto& block : board_->blocksList) {
        if (!block) continue;
        const engine::Vec3 at = block->localPosition();
        // Rounding forgives small offsets. With a spacing of 2 and 4 cells a row, x 4.1 and z -1.9
        // give column 2, row 1 and so cell 6.
        const int column = static_cast<int>(std::lround(at.x / space));
        const int row = static_cast<int>(std::lround(-at.z / space));
        if (row * n + column == cell) return block->GetComponent<PuzzleBlock>();
    }
    return nullptr;
}

void BoardCursor::Update() {
    if (board_ != PuzzleTiles::Instance) {
        board_ = PuzzleTiles::Instance;
        holding_ = false;
        // A new board drops the hold; a player who has used the arrows before starts at cell 0,
        // others still see no cursor.
        cell_ = used_ && board_ ? std::optional<int>(0) : std::nullopt;
    }
    // Step and Show use board_ unchecked, so they run only when this holds.
    const bool playing = board_ && PuzzleController::BoardTakesSlides();
    if (playing) {
        const auto& input = engine().input();
        const bool enterToButton = engine().System<engine::WidgetInput>().focus().tookEnter();
        if (auto arrow = ArrowThisFrame()) Step(*arrow);
        if (cell_ && !enterToButton && (input.keyWentDown(engine::Key::Space) || input.keyWentDown(engine::Key::Enter))) {
            PuzzleBlock* block = BlockAt(*cell_);
            if (block && !block->isLocked)
                holding_ = !holding_;
            else if (block)
                block->Shake();
        }
    }
    if (marker) {
        marker->SetActive(playing && cell_.has_value());
        if (playing && cell_) Show();
    }
}

void BoardCursor::Step(const Arrow& arrow) {
    used_ = true;
    const int n = board_->puzzleLength;
    if (!cell_) {
        // The first arrow only places the cursor near the middle: cell 12 for a length of 5, cell
        // 10 for 4.
        cell_ = (n / 2) * n + n / 2;
        return;
    }
    // Row and column move separately, so Right from the last column leaves the board instead of
    // wrapping to the next row.
    const int row = *cell_ / n + arrow.rows, column = *cell_ % n + arrow.columns;
    const bool inside = row >= 0 && row < n && column >= 0 && column < n;
    if (holding_) {
        holding_ = false;
        PuzzleBlock* block = BlockAt(*cell_);
        // RayDirection comes last because it also starts the slide; past this point the block is
        // moving, and only such slides are recorded.
        if (!block || block->isLocked || !block->RayDirection(arrow.direction)) {
            if (block) block->Shake();
            return;
        }
        if (SlideLog::Instance) SlideLog::Instance->Record(*block, arrow.direction);
    } else if (!inside) {
        return;
    }
    cell_ = row * n + column;
}

void BoardCursor::Show() {
    const int n = board_->puzzleLength;
    const float space = board_->tileSpace;
    const engine::SceneObject& parent = board_->puzzleParen ? *board_->puzzleParen : board_->object();
    // The inverse of BlockAt's rounding: cell 6 with 4 a row and a spacing of 2 lies at x 4, z -2
    // in the parent's space.
    const engine::Vec3 local{space * static_cast<float>(*cell_ % n), holding_ ? kHeldLift : kMarkerLift,
                             -space * static_cast<float>(*cell_ / n)};
    marker->SetPosition(parent.TransformPoint(local));
}
