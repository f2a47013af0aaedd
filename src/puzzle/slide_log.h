#pragma once
// The slides made on the board being played, newest last: the player takes them back one at a
// time (undo: Backspace or Z, the HUD's undo button) or all at once (restart: R, the pause
// page), and the HUD counts them. Only while the board takes slides, never on the tutorial
// levels (their hints follow a script). A new board starts a new log.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/scene_object.h"
#include "platform/core/vec.h"
#include "puzzle/puzzle_block.h"
#include "puzzle/puzzle_tiles.h"

class SlideLog final : public engine::CopyableBehaviour<SlideLog> {
public:
    static inline engine::Ref<SlideLog> Instance;

    void Awake() override { Instance = engine::Ref<SlideLog>(this); }
    void Update() override;

    // A slide the player made (it has just started).
    void Record(PuzzleBlock& block, engine::Vec3 direction);
    // Slides the newest slide's block back; false when nothing can be taken back now.
    bool Undo();
    // Every block slides back to where the level scattered it; false when not allowed now.
    bool Restart();
    // The restart of the pause page: once play goes on (the page has closed).
    void RestartOnResume() { restartOnResume_ = true; }
    // Slides on the board as it stands: made, less those taken back; 0 again after a restart.
    int slides();
    // Whether undo and restart may change the board now.
    bool CanChange();

private:
    struct Slide {
        engine::Ref<PuzzleBlock> block;
        engine::Vec3 direction;
    };
    struct Start {
        engine::Ref<engine::SceneObject> block;
        engine::Vec3 position;
    };
    // Starts a new log when another board has come up.
    void Follow();
    void RestartEnded(const engine::Ref<PuzzleTiles>& board);

    engine::Ref<PuzzleTiles> board_;
    std::vector<Slide> slides_;
    // Where each block stood before the board's first slide.
    std::vector<Start> starts_;
    bool restarting_ = false;
    bool restartOnResume_ = false;
};
