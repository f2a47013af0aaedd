#pragma once
// A road block the player slides: it checks that the neighbouring cell is free with a ray and
// slides one cell.
#include <optional>

#include "platform/core/behaviour.h"
#include "platform/core/vec.h"

class PuzzleBlock final : public engine::CopyableBehaviour<PuzzleBlock> {
public:
    bool isLocked = false;

    // Slides this block one cell along `dir` if the way is free; true when it slides.
    bool RayDirection(engine::Vec3 dir);
    // Whether the neighbouring cell along `dir` is free.
    bool CanSlide(engine::Vec3 dir);
    // The way a tap slides it: the one free neighbouring cell; none when there are none or two.
    std::optional<engine::Vec3> OnlyWayOut();
    // A small shake on the spot: the tap found no single way to go.
    void Shake();

private:
    // How far the ray along `dir` goes before it meets something; none when it meets nothing.
    std::optional<float> DistanceAhead(engine::Vec3 dir);
    bool MoveThere(engine::Vec3 dir);
    void Completed();
};
