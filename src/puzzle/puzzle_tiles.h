#pragma once
// The board of one level: its description (size, blocks, blanks, stars, decorations, scatter
// order), the built blocks with their solved positions, the solution check, the tutorial lock
// and the gates.
#include <functional>
#include <optional>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "puzzle/puzzle_tile.h"

class PuzzleTiles final : public engine::CopyableBehaviour<PuzzleTiles> {
public:
    enum class puzzleSize { three = 0, four = 1, five = 2 };

    // An empty cell, in a layout.
    static constexpr int kNoBlock = -1;
    // The whole road a layout shows (the block on each cell, kNoBlock on empty ones), as the
    // car's waypoints in the blocks' frame, where cell (r, c) lies at tileSpace * (c, 0, -r);
    // none when no road runs from the entry to the gate.
    using RoadTracer = std::function<std::optional<std::vector<engine::Vec3>>(const std::vector<int>& blockOnCell)>;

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
    // Set by the level's builder; without one only the blocks' own cells win.
    RoadTracer roadTracer;

    // The board comes to life with its level object: it registers, shows its border, finds gates.
    void Awake() override;

    void ClearPuzzle();
    void CreatePuzzleGrid();
    // Bound to the designer's size drop-down: only 3 x 3 (0) and 4 x 4 (1) can be picked there.
    void ChangePuzzleType(int ddown);

    // After a slide: the level is won when every block stands on a cell of its own (the car
    // drives the level's road) or when the layout shows a whole road (the car drives that one).
    void ValidatePuzzle();
    // The last check found the level won.
    bool solved() const { return solved_; }
    // The block on each cell (kNoBlock on empty ones); none while a block stands between cells.
    std::optional<std::vector<int>> BlockOnEachCell() const;
    void LockAllBut(const std::vector<int>& _blocks);
    void TriggerGates();

    // Cells per side for a size.
    static int LengthOf(puzzleSize size);

    void RemapRefs(const engine::RefRemap& map) override;

private:
    void SetPuzzleBoarder();
    void RandomizeBloksInOrder();
    bool CheckAtAnyAlternatePos(int i);
    bool BlocksOnTheirCells();
    // The waypoints, in world space, of a whole road the layout shows; none without one.
    std::optional<std::vector<engine::Vec3>> TracedRoad() const;
    void Win(const std::optional<std::vector<engine::Vec3>>& tracedRoad);
    void PlaceStarsAndDecorations();
    static bool Matches(engine::Vec3 a, engine::Vec3 b);

    bool solved_ = false;
};
