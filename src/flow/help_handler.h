#pragma once
// The tutorial of levels 1 to 5: at level start it shows the level's hint and leaves only the
// block to move free; after each slide it moves the hint on and frees the next block, and it
// remembers finished tutorials in the saved "help" flags.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

namespace BaseGame {

class HelpHandler final : public engine::CopyableBehaviour<HelpHandler> {
public:
    static constexpr int kTutorialLevels = 5;
    // Levels 1 to 5, whose arrows show every slide: no undo and no hint there.
    static bool IsTutorialLevel(int level) { return level >= 1 && level <= kTutorialLevels; }

    static inline engine::Ref<HelpHandler> Instance;

    // One hint object per tutorial level (entry 0 is level 1); from level 2 on, one child per
    // step, child 0 shown with the hint and the later ones hidden.
    std::vector<engine::Ref<engine::SceneObject>> helps;
    // Per tutorial level, the block to move at each step, in the board's hierarchy numbering:
    // entry 0 is left free when the hint comes up, entry n + 1 after step n. Taken from the
    // level file, whose script it is: its length is the number of steps.
    std::vector<std::vector<int>> stepBlocks;
    // The current step within the level's script; back to 0 at each level start.
    int count = 0;
    // The Delete key clears the flags only in development runs.
    bool resetKeyEnabled = false;

    void Awake() override;
    void Update() override;

    void ShowHelps();
    void FinishHelp();

    // The hint object of `level`, when it exists and is shown.
    engine::SceneObject* ShownHint(int level) const;

    void RemapRefs(const engine::RefRemap& map) override { map(helps); }

private:
    engine::SceneObject* HintOf(int level) const;
    // The block of `level`'s script at `step`, if the script has one there.
    const int* StepBlock(int level, int step) const;
    // One step of the script of levels 2 to 5.
    void FinishStep(engine::SceneObject& hint, int level);
    // Hides the hint, marks the level done and frees every block.
    void EndScript(engine::SceneObject& hint, int level) const;
    void LockAllBut(int block) const;
    void ResetFlags() const;
};

}  // namespace BaseGame
