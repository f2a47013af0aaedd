/*
 * Resets all item tiles each time the page is enabled and schedules one delayed random pick, which
 * marks its tile by adding a ScaleTween component. That component is the only record of the
 * choice, so the reset looks for it on each tile.
 */
#include "economy/store_page_handler.h"

#include "platform/core/engine.h"
#include "platform/tween/tweens.h"
#include "puzzle/scale_tween.h"

namespace {
constexpr float kPulseDelay = 2;
}  // namespace

StorePageHandler* StorePageHandler::Instance() {
    // The search runs only while the cached handle is empty.
    if (!_instance) _instance = engine::Ref<StorePageHandler>(engine::Engine::Current().FindObjectOfType<StorePageHandler>(true));
    return _instance.get();
}

void StorePageHandler::OnEnable() {
    for (auto& item : items) {
        if (!item) continue;
        // Tweens are stopped before the scale is reset, since one still running would overwrite
        // it.
        engine::KillTweensOf(*item);
        item->SetLocalScale({1, 1, 1});
        if (auto* pulse = item->GetComponent<ScaleTween>()) engine().DestroyImmediate(*pulse);
    }
    // A reopening within the delay would otherwise leave two choices pending.
    CancelInvoke("RandomItemLoop");
    Invoke("RandomItemLoop", kPulseDelay, [this] { RandomItemLoop(); });
}

void StorePageHandler::RandomItemLoop() {
    // An empty list has no index to draw.
    if (items.empty()) return;
    auto& item = items[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(items.size())))];
    if (item) item->AddComponent<ScaleTween>();
}
