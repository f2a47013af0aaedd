#pragma once
// Reads the pointer once per frame: a press picks the block under the finger, the release turns
// the drag into one of four world directions and asks the block to slide. A release within a
// small dead zone of the press is a tap: the block slides to its one free neighbouring cell, or
// shakes when it has none or two.
#include "platform/core/behaviour.h"
#include "platform/core/scene_object.h"
#include "platform/core/screen.h"
#include "puzzle/puzzle_block.h"

class PuzzleController final : public engine::CopyableBehaviour<PuzzleController> {
public:
    // Swipes are accepted. Cleared during a slide and on a solved board.
    static inline bool movingActive = false;

    engine::Ref<engine::SceneObject> starRef;
    // The development shortcut: L completes the level being played.
    bool developmentKeys = false;
    engine::Vec3 dragStart;
    engine::Ref<PuzzleBlock> targTile;

    void Update() override;
    // The world direction of a drag in screen pixels (y up); zero for no drag.
    static engine::Vec3 DirectionOfDrag(engine::Vec3 drag);
    // A level in play takes a slide now: swipes open, no page over the board.
    static bool BoardTakesSlides();
    // Drags shorter than this many pixels are taps, not swipes.
    static float DeadZone(const engine::Screen& screen);

    void RemapRefs(const engine::RefRemap& map) override {
        map(starRef);
        map(targTile);
    }

private:
    void Press(engine::Vec2 pointer);
    void Release(engine::Vec2 pointer);
};
