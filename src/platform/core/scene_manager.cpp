/*
 * Keeps scenes as named builder functions and swaps them in two steps: Load checks the request and
 * stores its index, then ApplyPending passes it to LoadNow. A second Load before that replaces the
 * first. LoadNow clears the old objects, runs the builder inside a lifecycle batch and then tells
 * the listeners.
 */
#include "platform/core/scene_manager.h"

#include "platform/core/engine.h"

namespace engine {

int SceneManager::Add(std::string name, Builder builder) {
    scenes_.push_back({std::move(name), std::move(builder)});
    return count() - 1;
}

int SceneManager::IndexOf(const std::string& name) const {
    // With duplicate names the scene added first wins.
    for (int i = 0; i < count(); ++i)
        if (scenes_[static_cast<std::size_t>(i)].name == name) return i;
    return -1;
}

const std::string& SceneManager::NameAt(int index) const { return scenes_.at(static_cast<std::size_t>(index)).name; }

bool SceneManager::Load(const std::string& name) {
    int index = IndexOf(name);
    if (index < 0) {
        engine_.log().Error("Scene not in the build list: ", name);
        return false;
    }
    pending_ = index;
    return true;
}

bool SceneManager::Load(int index) {
    if (index < 0 || index >= count()) {
        engine_.log().Error("Scene index not in the build list: ", index);
        return false;
    }
    pending_ = index;
    return true;
}

void SceneManager::ApplyPending() {
    if (!pending_) return;
    int index = *pending_;
    // Cleared before loading, so a Load requested by the builder or a hook stays pending for the
    // next ApplyPending.
    pending_.reset();
    LoadNow(index);
}

void SceneManager::LoadNow(int index) {
    // at() throws on a bad index, before anything has been destroyed.
    Entry& entry = scenes_.at(static_cast<std::size_t>(index));
    engine_.DestroyAll(/*keepSurvivors=*/true);
    activeName_ = entry.name;
    activeIndex_ = index;
    {
        // The inner scope closes the batch before the listeners run; unless an outer batch is
        // open, they find the new objects already awake.
        Lifecycle::Batch batch(engine_.lifecycle());
        entry.builder(engine_);
    }
    // A listener may unsubscribe while it is told.
    auto listeners = loadedListeners_;
    for (auto& [id, listener] : listeners) listener(entry.name, LoadMode::Single);
}

int SceneManager::SubscribeLoaded(LoadedListener listener) {
    loadedListeners_.emplace_back(nextListenerId_, std::move(listener));
    // Ids count up and are not reused, so an old id cannot remove a newer listener.
    return nextListenerId_++;
}

void SceneManager::UnsubscribeLoaded(int id) {
    std::erase_if(loadedListeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
