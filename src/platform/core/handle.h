#pragma once
// Weak references between scene objects and components: a Ref tests false once its target
// has been destroyed, so a stale "Instance" or editor reference reads as absent instead of
// dangling.
#include <memory>
#include <type_traits>

namespace engine {

struct LifeToken {
    bool alive = true;
};
using LifeRef = std::shared_ptr<LifeToken>;

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, LifeRef life) : ptr_(target), life_(std::move(life)) {}
    // Any live engine object (SceneObject or Component) converts to a Ref of itself.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* target) : ptr_(target), life_(target ? target->life() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

    bool alive() const { return ptr_ && life_ && life_->alive; }
    explicit operator bool() const { return alive(); }
    // Null when the target is gone.
    T* get() const { return alive() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() { ptr_ = nullptr; life_.reset(); }

    template <class U>
    bool operator==(const Ref<U>& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

    // Raw pointer even when dead; only for identity (template copying maps old to new).
    const void* identity() const { return ptr_; }

private:
    template <class U>
    friend class Ref;
    T* ptr_ = nullptr;
    LifeRef life_;
};

}  // namespace engine
