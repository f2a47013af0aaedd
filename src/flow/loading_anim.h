#pragma once
// A loading overlay: shows the progress of an asynchronous scene load while one is registered,
// and can animate "Loading..." dots.
#include <functional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class LoadingAnim final : public engine::CopyableBehaviour<LoadingAnim> {
public:
    // An asynchronous load's progress, 0 to 0.9 while it loads.
    using AsyncProcess = std::function<float()>;
    static inline AsyncProcess _AsyncProcess;

    std::string str = "Loading...";
    engine::Ref<engine::Image> _progressBar;
    engine::Ref<engine::Text> _LoadingText;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnSceneLoaded(const std::string& scene, engine::SceneManager::LoadMode mode);
    engine::Routine showTxt();

    void RemapRefs(const engine::RefRemap& map) override;

private:
    int subscription_ = 0;
};
