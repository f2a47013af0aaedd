#pragma once
// The keyboard's hand on the board (a game pad's d-pad and A button arrive as the same keys):
// the arrow keys move a cursor from cell to cell, Space or Enter takes hold of the block under
// it, and the next arrow slides that block the arrow's way, the cursor going with it. The
// cursor shows from the first arrow key on, and only while the board takes slides.
#include <optional>

#include "platform/core/behaviour.h"
#include "platform/core/scene_object.h"
#include "platform/core/vec.h"
#include "puzzle/puzzle_block.h"
#include "puzzle/puzzle_tiles.h"

class BoardCursor final : public engine::CopyableBehaviour<BoardCursor> {
public:
    // A flat frame laid over the cell under the cursor; raised while it holds a block.
    engine::Ref<engine::SceneObject> marker;

    void Update() override;

    // Row-major cell under the cursor; none before the first arrow key.
    std::optional<int> cell() const { return cell_; }
    bool holding() const { return holding_; }

    void RemapRefs(const engine::RefRemap& map) override { map(marker); }

private:
    // The world direction and the cell step of an arrow key that went down this frame.
    struct Arrow {
        engine::Vec3 direction;
        int rows, columns;
    };
    std::optional<Arrow> ArrowThisFrame() const;
    PuzzleBlock* BlockAt(int cell) const;
    void Step(const Arrow& arrow);
    void Show();

    engine::Ref<PuzzleTiles> board_;
    std::optional<int> cell_;
    bool used_ = false;
    bool holding_ = false;
};
