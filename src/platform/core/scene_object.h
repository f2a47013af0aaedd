#pragma once
// A scene object: a name, an active flag, a place in the hierarchy, a transform and components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/vec.h"

namespace engine {

class Engine;

class SceneObject {
public:
    SceneObject(Engine& engine, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Engine& engine() const { return *engine_; }
    const LifeRef& life() const { return life_; }

    // Activation. Becoming active in the hierarchy wakes and enables the components.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Hierarchy.
    SceneObject* parent() const { return parent_; }
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    SceneObject& child(std::size_t index) const { return *children_.at(index); }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    SceneObject& root();
    // Child by name, or by a path of names separated by '/'; inactive children included.
    SceneObject* FindChild(std::string_view path) const;
    bool IsChildOf(const SceneObject& ancestor) const;

    // Objects that survive scene loads (root objects only).
    void MarkSurvivesSceneLoads();
    bool survivesSceneLoads() const { return survivesLoads_; }

    // Transform: local values, and world values derived through the parents.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Touch();
    }
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) {
        localRotation_ = q.Normalized();
        Touch();
    }
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 degrees) {
        localRotation_ = Quat::Euler(degrees);
        Touch();
    }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        Touch();
    }
    // Grows whenever the world transform may have changed: this object's or an ancestor's
    // local transform was set, or the object moved to another parent. What is derived from
    // the world transform can be kept until it differs.
    std::uint64_t transformStamp() const;

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Quat rotation() const;
    void SetRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    Vec3 lossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }
    // Turns by Euler angles in the object's own space.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * Quat::Euler(degrees)); }

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& c = *owned;
        Attach(std::move(owned));
        return c;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then the descendants in hierarchy order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Lifecycle;
    friend class TemplateCopier;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    void DetachComponent(Component& component);
    void Touch();
    std::vector<std::unique_ptr<SceneObject>>& Siblings();
    void UpdateActiveInHierarchy();

    Engine* engine_;
    std::string name_;
    LifeRef life_ = std::make_shared<LifeToken>();
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool survivesLoads_ = false;
    bool destroying_ = false;
    unsigned lifecycleMark_ = 0;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_ = Vec3::One();
    std::uint64_t transformStamp_ = 0;
};

// Shows or hides an optional object; one that is not set is passed over.
inline void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace engine
