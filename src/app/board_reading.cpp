#include "app/board_reading.h"

#include "app/level_road.h"
#include "puzzle/puzzle_block.h"

namespace app {

std::optional<BoardReading> ReadBoard(const PuzzleTiles& board) {
    const int n = PuzzleTiles::LengthOf(board._pSize);
    const auto cells = static_cast<std::size_t>(n * n);
    if (board.posList.size() != cells || board.blocksList.size() != cells) return std::nullopt;
    std::vector<int> blockAt(cells, levels::BoardState::kEmpty);
    std::vector<std::vector<int>> allowed(cells);
    std::vector<int> unlocked;
    for (std::size_t b = 0; b < cells; ++b) {
        const auto& block = board.blocksList[b];
        if (!block) continue;
        std::optional<std::size_t> at;
        for (std::size_t c = 0; c < cells; ++c)
            if ((block->localPosition() - board.posList[c]).SqrLength() < 1e-6f) at = c;
        if (!at) return std::nullopt;
        blockAt[*at] = static_cast<int>(b);
        allowed[b].push_back(static_cast<int>(b));
        if (b < board.tiles.size())
            for (int a : board.tiles[b].alterIndexes) allowed[b].push_back(a);
        auto* pb = block->GetComponent<PuzzleBlock>();
        if (pb && !pb->isLocked) unlocked.push_back(static_cast<int>(b));
    }
    return BoardReading{levels::BoardState(n, std::move(blockAt)), levels::SolutionRule(n, std::move(allowed)),
                        std::move(unlocked), RoadOfLevel(board)};
}

}  // namespace app
