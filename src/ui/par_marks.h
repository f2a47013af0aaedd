#pragma once
// The level-select page's marks: a gold star on each level finished in par (in at most its
// proven fewest slides), brought up to date each time the page comes up.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/scene_object.h"

namespace BaseGame {

class ParMarks final : public engine::CopyableBehaviour<ParMarks> {
public:
    struct Mark {
        engine::Ref<engine::SceneObject> badge;
        int par = 0;
    };
    // One a level, in level order (entry 0 is level 1).
    std::vector<Mark> marks;

    void OnEnable() override;

    void RemapRefs(const engine::RefRemap& map) override {
        for (auto& mark : marks) map(mark.badge);
    }
};

}  // namespace BaseGame
