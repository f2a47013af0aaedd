/*
 * Shows load progress in two independent ways: Update polls the shared progress function, while
 * showTxt cycles dots on the object's own label. The scene-loaded subscription lives from enable
 * to disable.
 */
#include "flow/loading_anim.h"

#include "platform/core/engine.h"

namespace {
constexpr float kLoadedShare = 0.9f;
constexpr float kDotSeconds = 0.2f;
constexpr int kMostDots = 2;
}  // namespace

void LoadingAnim::OnEnable() {
    if (auto* own = object().GetComponent<engine::Text>()) own->text = "";
    // The callback tests this reference before each use, so a load finishing after the object is
    // gone calls nothing on it.
    engine::Ref<LoadingAnim> self(this);
    subscription_ = engine().scenes().SubscribeLoaded([self](const std::string& scene, engine::SceneManager::LoadMode mode) {
        if (self) self->OnSceneLoaded(scene, mode);
    });
}

void LoadingAnim::OnDisable() {
    engine().scenes().UnsubscribeLoaded(subscription_);
    subscription_ = 0;
}

void LoadingAnim::OnSceneLoaded(const std::string&, engine::SceneManager::LoadMode) {
    // Every load replaces the loaded scenes.
    engine().log().Info("LoadSceneMode ", "Single");
}

void LoadingAnim::Update() {
    if (!_AsyncProcess) return;
    // Dividing by 0.9 stretches the loading range to a full bar: 0.45 gives 0.5 and reads 50%.
    const float share = _AsyncProcess() / kLoadedShare;
    if (_progressBar) _progressBar->SetFillAmount(share);
    if (_LoadingText) _LoadingText->text = "Loading.. " + std::to_string(static_cast<int>(share * 100)) + "%";
}

engine::Routine LoadingAnim::showTxt() {
    auto* label = object().GetComponent<engine::Text>();
    if (!label) co_return;
    label->text = "Loading";
    int dots = 0;
    while (true) {
        label->text += ".";
        co_await engine::Wait(kDotSeconds);
        // The third dot has had its 0.2 seconds by now; the loop adds a new first dot before it
        // waits again.
        if (++dots > kMostDots) {
            label->text = "Loading";
            dots = 0;
        }
    }
}

void LoadingAnim::RemapRefs(const engine::RefRemap& map) {
    map(_progressBar);
    map(_LoadingText);
}
