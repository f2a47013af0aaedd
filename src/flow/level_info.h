#pragma once
// The descriptor on every level object: theme, boss flag, tutorial marker.
#include "platform/core/behaviour.h"
#include "platform/core/scene_object.h"

class LevelInfo final : public engine::CopyableBehaviour<LevelInfo> {
public:
    enum class theme { green = 0, desert = 1, snow = 2 };

    bool isBossLevel = false;
    theme levelTheme = theme::green;
    engine::Ref<engine::SceneObject> helpBlock;
    // The fewest slides that finish the level (its proven optimum).
    int par = 0;

    void Start() override { SetTheme(); }
    void RemapRefs(const engine::RefRemap& map) override { map(helpBlock); }

private:
    void SetTheme();
};
