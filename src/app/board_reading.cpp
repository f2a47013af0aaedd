/*
 * Turns the live puzzle board into the solver's plain value types in one pass over its cells, with
 * blocks, allowed cells and movable blocks all numbered by the same cell index.
 */
#include "app/board_reading.h"

#include "content/levels/level_contents.h"
#include "puzzle/puzzle_block.h"

namespace app {

std::optional<BoardReading> ReadBoard(const PuzzleTiles& board) {
    const int n = PuzzleTiles::LengthOf(board._pSize);
    const auto cells = static_cast<std::size_t>(n * n);
    auto blockAt = board.BlockOnEachCell();
    if (!blockAt || blockAt->size() != cells) return std::nullopt;
    std::vector<std::vector<int>> allowed(cells);
    std::vector<int> unlocked;
    for (std::size_t b = 0; b < cells; ++b) {
        const auto& block = board.blocksList[b];
        if (!block) continue;
        // A block's own index is its home cell and comes first; alterIndexes add further cells. An
        // empty slot keeps an empty list.
        allowed[b].push_back(static_cast<int>(b));
        if (b < board.tiles.size())
            for (int a : board.tiles[b].alterIndexes) allowed[b].push_back(a);
        auto* pb = block->GetComponent<PuzzleBlock>();
        if (pb && !pb->isLocked) unlocked.push_back(static_cast<int>(b));
    }
    // The level the board was built from knows its road.
    const auto* contents = board.object().GetComponentInParent<content::LevelContents>();
    // blockAt and allowed are moved from here, so nothing later may read them.
    return BoardReading{levels::BoardState(n, std::move(*blockAt)), levels::SolutionRule(n, std::move(allowed)),
                        std::move(unlocked), contents ? contents->road : nullptr};
}

}  // namespace app
