#pragma once
// The store page: each time it opens, every item tile stops pulsing, and two seconds later one
// tile, chosen at random, starts to.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

class StorePageHandler final : public engine::CopyableBehaviour<StorePageHandler> {
public:
    static inline engine::Ref<StorePageHandler> _instance;
    // The loaded store page, found on first use.
    static StorePageHandler* Instance();

    std::vector<engine::Ref<engine::SceneObject>> items;

    void OnEnable() override;

    void RemapRefs(const engine::RefRemap& map) override {
        for (auto& item : items) map(item);
    }

private:
    void RandomItemLoop();
};
