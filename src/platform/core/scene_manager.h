#pragma once
// The build list of named scenes. A load takes effect at the end of the frame: the old scene's
// objects (and with them their routines, scheduled calls and tweens) are dropped, survivors stay.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;

class SceneManager {
public:
    using Builder = std::function<void(Engine&)>;
    // Every load replaces the loaded scenes; there is no additive loading.
    enum class LoadMode { Single };
    using LoadedListener = std::function<void(const std::string& scene, LoadMode mode)>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    int Add(std::string name, Builder builder);
    int count() const { return static_cast<int>(scenes_.size()); }
    int IndexOf(const std::string& name) const;  // -1 when absent
    const std::string& NameAt(int index) const;

    // Request a load at the end of this frame. Unknown names and indexes are refused (false).
    bool Load(const std::string& name);
    bool Load(int index);
    // Build a scene at once (start-up and tests).
    void LoadNow(int index);
    bool loadPending() const { return pending_.has_value(); }
    void ApplyPending();

    // Told after each scene has been built; the id unsubscribes.
    int SubscribeLoaded(LoadedListener listener);
    void UnsubscribeLoaded(int id);

    const std::string& activeName() const { return activeName_; }
    int activeIndex() const { return activeIndex_; }

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    Engine& engine_;
    std::vector<Entry> scenes_;
    std::optional<int> pending_;
    std::vector<std::pair<int, LoadedListener>> loadedListeners_;
    int nextListenerId_ = 1;
    std::string activeName_;
    int activeIndex_ = -1;
};

}  // namespace engine
