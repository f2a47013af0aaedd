/*
 * Compares each component's activity with its awoken_, enableCalled_ and started_ flags and calls
 * the hooks that are still due, so a repeated refresh calls nothing twice. Refresh gathers a
 * subtree and hands its components to RefreshComponent; while a Batch is open both only note the
 * object in deferred_, and the outermost Batch replays those on closing. Enabling puts a Behaviour
 * in updateList_ and queues its first Start for RunPendingStarts. Hooks can destroy what is being
 * walked, so the walks hold Refs and test them before use.
 */
#include "platform/core/lifecycle.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/scene_object.h"

namespace engine {
namespace {
void CollectSubtree(SceneObject& root, std::vector<Ref<SceneObject>>& out) {
    out.emplace_back(&root);
    for (std::size_t i = 0; i < root.childCount(); ++i) CollectSubtree(root.child(i), out);
}
}  // namespace

// A batch remembers every object touched while it was open; objects under several of them are
// visited once when it closes.
void Lifecycle::CollectUnvisited(SceneObject& root, std::vector<Ref<SceneObject>>& out) {
    // An object with the current mark already had its whole subtree collected, so the walk can
    // stop here. If a parent and its child were both deferred, the child is still visited once.
    if (root.lifecycleMark_ == flushMark_) return;
    root.lifecycleMark_ = flushMark_;
    out.emplace_back(&root);
    for (std::size_t i = 0; i < root.childCount(); ++i) CollectUnvisited(root.child(i), out);
}

namespace {
std::vector<Ref<Component>> ComponentsOf(const SceneObject& o) {
    std::vector<Ref<Component>> out;
    out.reserve(o.components().size());
    for (auto& c : o.components()) out.emplace_back(c.get());
    return out;
}
}  // namespace

bool Lifecycle::Started(const Behaviour& b) { return b.started_; }

void Lifecycle::Refresh(SceneObject& root) {
    if (batchDepth_ > 0) {
        deferred_.emplace_back(&root);
        return;
    }
    // Hooks may create, move or destroy objects, so the subtree is taken first.
    std::vector<Ref<SceneObject>> objects;
    CollectSubtree(root, objects);
    RefreshAll(objects);
}

void Lifecycle::RefreshAll(const std::vector<Ref<SceneObject>>& objects) {
    for (auto& o : objects) {
        if (!o) continue;
        for (auto& c : ComponentsOf(*o))
            if (c) RefreshComponent(*c);
    }
}

void Lifecycle::RefreshComponent(Component& c) {
    if (batchDepth_ > 0) {
        deferred_.emplace_back(&c.object());
        return;
    }
    Ref<Component> alive(&c);
    SceneObject& o = c.object();
    if (o.activeInHierarchy() && !c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        if (!alive) return;
    }
    // Read after Awake, which may have switched the component or its object off; OnEnable is then
    // skipped.
    bool shouldRun = o.activeInHierarchy() && c.enabled_;
    if (shouldRun && !c.enableCalled_) {
        Enable(c);
        c.OnEnable();
    } else if (!shouldRun && c.enableCalled_) {
        Disable(c);
        c.OnDisable();
    }
}

void Lifecycle::Enable(Component& c) {
    c.enableCalled_ = true;
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b) return;
    b->updateSlot_ = static_cast<int>(updateList_.size());
    updateList_.push_back(b);
    // startQueued_ keeps a behaviour that is disabled and enabled again before its Start from
    // being queued twice.
    if (!b->started_ && !b->startQueued_) {
        b->startQueued_ = true;
        pendingStarts_.emplace_back(b);
    }
}

void Lifecycle::Disable(Component& c) {
    c.enableCalled_ = false;
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b || b->updateSlot_ < 0) return;
    // The slot is emptied, not erased, so indexes stay valid for a ForEachStarted pass in
    // progress. With 5 slots and 2 holes the enabled count is 3 until Compact closes the gaps.
    updateList_[static_cast<std::size_t>(b->updateSlot_)] = nullptr;
    b->updateSlot_ = -1;
    ++holes_;
}

void Lifecycle::Retire(SceneObject& root) {
    std::vector<Ref<SceneObject>> objects;
    CollectSubtree(root, objects);
    for (auto& o : objects) {
        if (!o) continue;
        for (auto& c : ComponentsOf(*o))
            if (c) RetireComponent(*c);
    }
}

void Lifecycle::RetireComponent(Component& component) {
    Ref<Component> c(&component);
    if (c->enableCalled_) {
        Disable(*c);
        c->OnDisable();
    }
    if (c && c->awoken_) {
        // Cleared before the hook so that retiring again cannot repeat OnDestroy. A component that
        // never woke gets no OnDestroy.
        c->awoken_ = false;
        c->OnDestroy();
    }
}

void Lifecycle::RunPendingStarts() {
    while (!pendingStarts_.empty()) {
        // Start may enable further behaviours, which queue into the emptied list and are picked up
        // by the next round of the loop.
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& b : batch) {
            if (!b) continue;
            b->startQueued_ = false;
            // A behaviour disabled before its first frame starts when it is enabled again.
            if (b->started_ || !b->isActiveAndEnabled()) continue;
            // Set before the call, so a Start that disables and re-enables its own behaviour does
            // not queue it again.
            b->started_ = true;
            b->Start();
        }
    }
}

void Lifecycle::Compact() {
    if (holes_ == 0) return;
    std::erase(updateList_, nullptr);
    for (std::size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->updateSlot_ = static_cast<int>(i);
    holes_ = 0;
}

Lifecycle::Batch::Batch(Lifecycle& lifecycle) : lifecycle_(lifecycle) { ++lifecycle_.batchDepth_; }

Lifecycle::Batch::~Batch() {
    if (--lifecycle_.batchDepth_ > 0) return;
    auto roots = std::move(lifecycle_.deferred_);
    lifecycle_.deferred_.clear();
    // A fresh number makes the marks of earlier flushes stale without resetting them on the
    // objects.
    ++lifecycle_.flushMark_;
    std::vector<Ref<SceneObject>> objects;
    for (auto& r : roots)
        if (r) lifecycle_.CollectUnvisited(*r, objects);
    lifecycle_.RefreshAll(objects);
}

}  // namespace engine

