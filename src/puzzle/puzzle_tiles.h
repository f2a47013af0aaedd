#pragma once
// The board of one level: its description (size, blocks, blanks, stars, decorations, scatter
// order), the built blocks with their solved positions, the solution check, the tutorial lock
// and the gates.
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "puzzle/puzzle_tile.h"

class PuzzleTiles final : public engine::CopyableBehaviour<PuzzleTiles> {
public:
    enum class puzzleSize { three = 0, four = 1, five = 2 };

    static inline float gapCheck = 1.0f;
    static inline engine::Ref<PuzzleTiles> Instance;

    float tileSpace = 1.1f;
    std::vector<int> blanks{1, 5};
    std::vector<int> randomOrder;
    engine::Ref<engine::SceneObject> puzzleParen;
    std::vector<PuzzleTile> tiles;
    std::vector<engine::Ref<engine::Animator>> gates;
    std::vector<engine::Vec3> posList;
    std::vector<engine::Ref<engine::SceneObject>> blocksList;
    puzzleSize _pSize = puzzleSize::three;
    bool needRandomize = true;
    std::vector<int> starPosIndexes;
    std::vector<int> extraObjectIndexes;
    std::vector<ExtraObject> extraObjs;
    int puzzleLength = 4;

    // The board comes to life with its level object: it registers, shows its border, finds gates.
    void Awake() override;

    void ClearPuzzle();
    void CreatePuzzleGrid();
    // Bound to the designer's size drop-down: only 3 x 3 (0) and 4 x 4 (1) can be picked there.
    void ChangePuzzleType(int ddown);

    void ValidatePuzzle();
    // The last check found every block on a cell of its own: the level is won.
    bool solved() const { return solved_; }
    void LockAllBut(const std::vector<int>& _blocks);
    void TriggerGates();

    // Cells per side for a size.
    static int LengthOf(puzzleSize size);

    void RemapRefs(const engine::RefRemap& map) override;

private:
    void SetPuzzleBoarder();
    void RandomizeBloksInOrder();
    bool CheckAtAnyAlternatePos(int i);
    void PlaceStarsAndDecorations();
    static bool Matches(engine::Vec3 a, engine::Vec3 b);

    bool solved_ = false;
};
