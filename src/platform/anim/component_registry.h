#pragma once
// The components of one kind that are enabled on active objects, kept by the engine system that
// advances them each frame. Components add themselves when enabled and leave when disabled.
#include <algorithm>
#include <vector>

#include "platform/core/handle.h"

namespace engine {

template <class T>
class ComponentRegistry {
public:
    void Add(T& component) { items_.emplace_back(&component); }
    void Remove(const T& component) {
        std::erase_if(items_, [&](const Ref<T>& r) { return !r || r.get() == &component; });
    }
    std::size_t size() const { return items_.size(); }

    // Works on a snapshot, so `fn` may enable, disable or destroy components (its own or others).
    template <class Fn>
    void ForEach(Fn fn) const {
        std::vector<Ref<T>> snapshot = items_;
        for (const Ref<T>& r : snapshot)
            if (r && r->isActiveAndEnabled()) fn(*r);
    }

private:
    std::vector<Ref<T>> items_;
};

}  // namespace engine
