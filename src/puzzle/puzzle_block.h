#pragma once
// A road block the player slides: it checks that the neighbouring cell is free with a ray and
// slides one cell.
#include "platform/core/behaviour.h"
#include "platform/core/vec.h"

class PuzzleBlock final : public engine::CopyableBehaviour<PuzzleBlock> {
public:
    bool isLocked = false;

    // Slides this block one cell along `dir` if the way is free; true when it slides.
    bool RayDirection(engine::Vec3 dir);

private:
    bool MoveThere(engine::Vec3 dir);
    void Completed();
};
