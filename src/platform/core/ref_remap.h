#pragma once
// Old-to-new map used while copying a template: references that pointed into the original
// hierarchy are pointed at the matching objects of the copy.
#include <type_traits>
#include <utility>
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
            if (Component* to = Lookup(components_, static_cast<const Component*>(old))) ref = Ref<T>(dynamic_cast<T*>(to));
        } else {
            if (SceneObject* to = Lookup(objects_, old)) ref = Ref<T>(to);
        }
    }
    template <class T>
    void operator()(std::vector<Ref<T>>& refs) const {
        for (auto& r : refs) (*this)(r);
    }

private:
    // Copies are small (a block, a car), so a plain list beats a hash map's allocations.
    template <class From, class To>
    static To* Lookup(const std::vector<std::pair<const From*, To*>>& list, const From* from) {
        for (const auto& [f, t] : list)
            if (f == from) return t;
        return nullptr;
    }
    std::vector<std::pair<const SceneObject*, SceneObject*>> objects_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

}  // namespace engine
