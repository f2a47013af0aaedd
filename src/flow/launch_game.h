#pragma once
// The loading scene: fills its bar and counts "LOADING n%" for 1 / speed seconds, then loads the
// scene it was sent to.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class LaunchGame final : public engine::CopyableBehaviour<LaunchGame> {
public:
    // Set by whoever loads the loading scene; kept for the rest of the run.
    static inline std::string sceneToLoad = "GameScene 1";
    // Bar fill per second.
    static inline float speed = 0.3f;

    engine::Ref<engine::Text> loadingProgressTxt;
    engine::Ref<engine::Image> progressImg;
    float progress = 0;

    void Start() override;
    engine::Routine loadGame();

    void RemapRefs(const engine::RefRemap& map) override;
};
