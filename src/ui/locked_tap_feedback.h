#pragma once
// A tap on something locked answers with a small shake and a soft sound instead of nothing: a
// locked level's button (one switched off) among `lockedButtons`, and, with
// `watchBlocks`, a locked block on the board. Nothing else changes: the level stays locked,
// the block stays where it stands (it turns a little and back; its place is what the board's
// check reads).
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/ui/button.h"

class LockedTapFeedback final : public engine::CopyableBehaviour<LockedTapFeedback> {
public:
    std::vector<engine::Ref<engine::Button>> lockedButtons;
    bool watchBlocks = false;
    // How far a button shakes sideways (canvas units) and a block turns (degrees).
    float buttonShake = 14;
    float blockTurn = 8;
    float seconds = 0.35f;

    void Update() override;

    void RemapRefs(const engine::RefRemap& map) override;

private:
    // The locked button or block under a press at `screen`, or null.
    engine::SceneObject* LockedButtonAt(engine::Vec2 screen) const;
    engine::SceneObject* LockedBlockAt(engine::Vec2 screen) const;
    void Answer();
};
