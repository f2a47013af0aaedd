/*
 * Builds a level's board from its stored description and keeps the solved layout beside the live
 * blocks. CreatePuzzleGrid clears the old board, fills posList and blocksList with one entry per
 * cell, row by row, attaches stars and decorations, then scatters the blocks if asked to. The two
 * lists share one index: posList[i] is where blocksList[i] belongs, and an empty cell keeps a null
 * block to hold its place. Awake registers the board, shows its border and collects the gates, but
 * builds no blocks.
 */
#include "puzzle/puzzle_tiles.h"

#include <algorithm>
#include <string>

#include "flow/game_manager.h"
#include "platform/core/engine.h"
#include "platform/render/text_mesh.h"
#include "puzzle/puzzle_controller.h"

namespace {
bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

int PuzzleTiles::LengthOf(puzzleSize size) {
    switch (size) {
        case puzzleSize::four: return 4;
        case puzzleSize::five: return 5;
        default: return 3;
    }
}

void PuzzleTiles::Awake() {
    Instance = engine::Ref<PuzzleTiles>(this);
    // The border follows the stored size, so a loaded 3 x 3 or 5 x 5 board does not show the
    // 4 x 4 border.
    puzzleLength = LengthOf(_pSize);
    SetPuzzleBoarder();
    gates.clear();
    // The search starts at the parent, so animators on objects beside the board are collected as
    // gates too. A board without a parent gets none.
    if (auto* parent = object().parent())
        for (auto* a : parent->GetComponentsInChildren<engine::Animator>()) gates.emplace_back(a);
}

void PuzzleTiles::SetPuzzleBoarder() {
    auto* manager = BaseGame::GameManager::Instance();
    if (!manager) return;
    auto& borders = manager->puzzleBoarders;
    for (auto& b : borders)
        if (b) b->SetActive(false);
    // Entry 0 is the border for 3 cells per side and entry 1 the one for 4. With 5 cells per side
    // the loop above has hidden the borders and none is shown again.
    if (borders.size() > 0 && borders[0]) borders[0]->SetActive(puzzleLength == 3);
    if (borders.size() > 1 && borders[1]) borders[1]->SetActive(puzzleLength == 4);
}

void PuzzleTiles::ChangePuzzleType(int ddown) {
    // Other values keep the current size. The board on screen does not change here; the new size
    // is used by the next CreatePuzzleGrid.
    if (ddown == 0 || ddown == 1) _pSize = static_cast<puzzleSize>(ddown);
}

void PuzzleTiles::ClearPuzzle() {
    posList.clear();
    for (auto& b : blocksList)
        if (b) engine().DestroyImmediate(*b);
    blocksList.clear();
}

void PuzzleTiles::CreatePuzzleGrid() {
    ClearPuzzle();
    puzzleLength = LengthOf(_pSize);
    SetPuzzleBoarder();
    const int n = puzzleLength;
    engine::SceneObject* parent = puzzleParen ? puzzleParen.get() : &object();
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            // Cells are numbered row by row from 0, with columns along +x and rows along -z. On a
            // 4 x 4 board with tileSpace 1.1, row 1, column 2 is cell 6 at (2.2, 0, -1.1).
            const int i = r * n + c;
            const engine::Vec3 cell{tileSpace * static_cast<float>(c), 0, -tileSpace * static_cast<float>(r)};
            const bool hasTemplate = static_cast<std::size_t>(i) < tiles.size() && tiles[static_cast<std::size_t>(i)]._objRef;
            if (Contains(blanks, i) || !hasTemplate) {
                if (!Contains(blanks, i)) engine().log().Error("no block template for cell ", i);
                // An empty cell still gets a position and a null block. Without them the later
                // cells would shift to lower indexes, and the scatter order could not send a block
                // to this cell.
                posList.push_back(cell);
                blocksList.emplace_back();
                continue;
            }
            const PuzzleTile& tile = tiles[static_cast<std::size_t>(i)];
            engine::SceneObject& block = engine().Instantiate(*tile._objRef, parent);
            block.SetActive(true);
            block.SetRotation(engine::Quat::Euler(tile._rotationn));
            block.SetLocalPosition(cell);
            // Names and labels count from 1 while the lists count from 0, so cell 6 holds "block
            // 7".
            block.SetName("block " + std::to_string(i + 1));
            if (auto* label = block.GetComponentInChildren<engine::TextMesh>(true)) label->text = std::to_string(i + 1);
            posList.push_back(block.localPosition());
            blocksList.emplace_back(&block);
        }
    }
    // Stars and decorations are attached while the blocks still stand on their solved cells; as
    // children they then move along when the blocks are scattered.
    PlaceStarsAndDecorations();
    if (needRandomize) RandomizeBloksInOrder();
}

void PuzzleTiles::PlaceStarsAndDecorations() {
    auto* controller = engine().FindObjectOfType<PuzzleController>(true);
    std::size_t d = 0;
    for (int k = 0; k < static_cast<int>(blocksList.size()); ++k) {
        auto& block = blocksList[static_cast<std::size_t>(k)];
        // A star or decoration on an empty cell has nothing to sit on.
        if (!block) continue;
        if (Contains(starPosIndexes, k) && controller && controller->starRef) {
            engine::SceneObject& star = engine().Instantiate(*controller->starRef);
            star.SetActive(true);
            star.SetParent(block.get(), true);
            // The offset is relative to the block, so it has to be set after the star has its
            // parent.
            star.SetLocalPosition({0, 0.02f, 0});
        }
        if (Contains(extraObjectIndexes, k)) {
            if (d >= extraObjs.size() || !extraObjs[d].extraObjRef) {
                engine().log().Error("no decoration for cell ", k);
                continue;
            }
            // Records are used up in ascending cell order, whatever the order of
            // extraObjectIndexes. With indexes {7, 2}, the first record goes to cell 2 and the
            // second to cell 7.
            const ExtraObject& extra = extraObjs[d++];
            engine::SceneObject& deco = engine().Instantiate(*extra.extraObjRef);
            deco.SetActive(true);
            deco.SetPosition(block->position() + engine::Vec3::Up() * 0.15f);
            deco.SetRotation(engine::Quat::Euler(extra._rotationn));
            deco.SetParent(block.get(), true);
        }
    }
}

void PuzzleTiles::RandomizeBloksInOrder() {
    engine().log().Info("randoms Order ", static_cast<int>(posList.size()));
    for (std::size_t i = 0; i < posList.size() && i < blocksList.size(); ++i) {
        if (!blocksList[i]) continue;
        // An order entry outside the board would read past the positions: leave that block.
        if (i >= randomOrder.size() || randomOrder[i] < 0 || static_cast<std::size_t>(randomOrder[i]) >= posList.size()) {
            engine().log().Error("scatter order has no cell for block ", static_cast<int>(i));
            continue;
        }
        // randomOrder[i] names the cell where block i starts. With randomOrder[0] = 4 on a 3 x 3
        // board, block 0 starts in the centre. posList is only read, so it still describes the
        // solved board. Entries need to differ, since a repeated one puts two blocks on the same
        // cell.
        blocksList[i]->SetLocalPosition(posList[static_cast<std::size_t>(randomOrder[i])]);
    }
}

void PuzzleTiles::RemapRefs(const engine::RefRemap& map) {
    map(puzzleParen);
    map(gates);
    map(blocksList);
    for (auto& t : tiles) map(t._objRef);
    for (auto& e : extraObjs) map(e.extraObjRef);
}
