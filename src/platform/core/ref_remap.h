#pragma once
// Old-to-new map used while copying a template: references that pointed into the original
// hierarchy are pointed at the matching objects of the copy.
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {

class SceneObject;

class RefRemap {
public:
    void Add(const SceneObject* from, SceneObject* to);
    void Add(const Component* from, Component* to);

    template <class T>
    void operator()(Ref<T>& ref) const {
        const T* old = static_cast<const T*>(ref.identity());
        if (!old) return;
        if constexpr (std::is_base_of_v<Component, T>) {
            auto it = components_.find(static_cast<const Component*>(old));
            if (it != components_.end()) ref = Ref<T>(dynamic_cast<T*>(it->second));
        } else {
            auto it = objects_.find(old);
            if (it != objects_.end()) ref = Ref<T>(it->second);
        }
    }
    template <class T>
    void operator()(std::vector<Ref<T>>& refs) const {
        for (auto& r : refs) (*this)(r);
    }

private:
    std::unordered_map<const SceneObject*, SceneObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine
