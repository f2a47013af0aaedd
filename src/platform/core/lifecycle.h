#pragma once
// Calls the components' lifecycle hooks at the right moments and keeps the list of enabled
// behaviours that receive Start, Update and FixedUpdate.
#include <vector>

#include "platform/core/handle.h"

namespace engine {

class Behaviour;
class Component;
class SceneObject;

class Lifecycle {
public:
    // Brings the hooks of `root` and its descendants in line with their activity: Awake and
    // OnEnable for what became active, OnDisable for what stopped being. Deferred while a
    // Batch is open.
    void Refresh(SceneObject& root);
    void RefreshComponent(Component& component);
    // OnDisable and OnDestroy for the subtree, before it is freed.
    void Retire(SceneObject& root);
    // The same for one component taken off its object.
    void RetireComponent(Component& component);

    // While a batch is open (scene building, template copying), hooks wait until it closes,
    // so every field a builder sets is in place before Awake.
    class Batch {
    public:
        explicit Batch(Lifecycle& lifecycle);
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        Lifecycle& lifecycle_;
    };

    void RunPendingStarts();
    template <class Fn>
    void ForEachStarted(Fn fn) {
        for (std::size_t i = 0, n = updateList_.size(); i < n; ++i)
            if (Behaviour* b = updateList_[i]; b && Started(*b)) fn(*b);
        Compact();
    }
    std::size_t enabledBehaviourCount() const { return updateList_.size() - holes_; }

private:
    static bool Started(const Behaviour& b);
    void RefreshAll(const std::vector<Ref<SceneObject>>& objects);
    void CollectUnvisited(SceneObject& root, std::vector<Ref<SceneObject>>& out);
    void Enable(Component& c);
    void Disable(Component& c);
    void Compact();

    int batchDepth_ = 0;
    unsigned flushMark_ = 0;
    std::vector<Ref<SceneObject>> deferred_;
    std::vector<Behaviour*> updateList_;
    std::size_t holes_ = 0;
    std::vector<Ref<Behaviour>> pendingStarts_;
};

}  // namespace engine
