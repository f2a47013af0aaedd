#pragma once
// Base of everything attached to a scene object. Carries the lifecycle hooks that the engine
// calls (Awake, OnEnable, OnDisable, OnDestroy) and knows how to copy itself for templates.
#include <memory>

#include "platform/core/handle.h"

namespace engine {

class SceneObject;
class Engine;
class RefRemap;

class Component {
public:
    Component() = default;
    // A copy takes over the designer-visible state only; it is not attached and not awake.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    SceneObject& object() const { return *object_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    const LifeRef& life() const { return life_; }
    Engine& engine() const;

    // Deep copy for templates; implemented by CopyableComponent.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // A copied component points its references into the copied hierarchy where they pointed
    // into the original one.
    virtual void RemapRefs(const RefRemap&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Engine;
    friend class Lifecycle;
    friend class TemplateCopier;
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    LifeRef life_ = std::make_shared<LifeToken>();
};

// Gives a component type its Clone() through its copy constructor.
template <class Derived, class Base = Component>
class Copyable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
