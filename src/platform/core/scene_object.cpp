/*
 * Keeps the object tree, its cached active flags and its transforms consistent. A parent owns its
 * children and the engine owns the roots; Siblings picks whichever list holds this object. Only
 * local transform values are stored, and world values are worked out by recursing through the
 * parents. Changes to activity or components are finished first and then reported to the engine's
 * Lifecycle, because the hooks it calls can read or change the tree.
 */
#include "platform/core/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/engine.h"

namespace engine {

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) { Touch(); }

SceneObject::~SceneObject() {
    // Runs before the members are freed, so Refs to this object and its components already read as
    // null while the component destructors run. The children mark themselves when children_ is
    // destroyed.
    life_->alive = false;
    for (auto& c : components_) c->life_->alive = false;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // The back pointer and the list entry must be in place first, since RefreshComponent may call
    // Awake at once.
    component->object_ = this;
    components_.push_back(std::move(component));
    engine_->lifecycle().RefreshComponent(*components_.back());
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy();
    engine_->lifecycle().Refresh(*this);
}

void SceneObject::UpdateActiveInHierarchy() {
    // Reads the parent's cached flag, so updates must go from the top down; an object set active
    // under an inactive parent stays inactive in the hierarchy.
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (auto& ch : children_) ch->UpdateActiveInHierarchy();
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() {
    return parent_ ? parent_->children_ : engine_->RootList();
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so parenting an object to itself is caught too.
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) throw std::logic_error("SetParent would make '" + name_ + "' its own ancestor");
    // Taken while the old parent still applies; after the move these calls would give different
    // values.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();

    auto& from = Siblings();
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    // Ownership is taken out before the erase, which would otherwise work on a slot still owning
    // this object and destroy it.
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    parent_ = parent;
    // Needed when the world position is not kept, as no setter then runs. It also keeps
    // transformStamp growing when the new ancestors have older stamps.
    Touch();
    Siblings().push_back(std::move(self));
    if (parent) survivesLoads_ = false;

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = parent ? parent->lossyScale() : Vec3::One();
        // A world scale of 6 under a parent scale of 2 becomes a local 3; under a parent scale of
        // 0 the 6 is kept, avoiding a division by zero.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    bool wasActive = activeInHierarchy_;
    UpdateActiveInHierarchy();
    if (wasActive != activeInHierarchy_) engine_->lifecycle().Refresh(*this);
}

int SceneObject::siblingIndex() const {
    auto& sibs = const_cast<SceneObject*>(this)->Siblings();
    for (std::size_t i = 0; i < sibs.size(); ++i)
        if (sibs[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& sibs = Siblings();
    int from = siblingIndex();
    // The index is the final position, counted after removal: moving A from 0 to 2 in A, B, C
    // gives B, C, A. Out-of-range values go to the nearest end.
    int to = std::clamp(index, 0, static_cast<int>(sibs.size()) - 1);
    if (from == to) return;
    auto self = std::move(sibs[static_cast<std::size_t>(from)]);
    sibs.erase(sibs.begin() + from);
    sibs.insert(sibs.begin() + to, std::move(self));
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

SceneObject& SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& ch : children_) {
        if (ch->name_ != head) continue;
        if (slash == std::string_view::npos) return ch.get();
        // A failed deeper search moves on to the next sibling of the same name, so "a/b" is found
        // even if the first "a" has no "b".
        if (auto* found = ch->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void SceneObject::MarkSurvivesSceneLoads() {
    // Detaching comes first because only roots may survive; the world transform is kept.
    if (parent_) SetParent(nullptr, true);
    survivesLoads_ = true;
}

Vec3 SceneObject::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void SceneObject::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void SceneObject::Touch() {
    // One counter for every object, so the newest change anywhere up the chain is the largest.
    static std::uint64_t changes = 0;
    transformStamp_ = ++changes;
}

std::uint64_t SceneObject::transformStamp() const {
    std::uint64_t newest = 0;
    // With a stamp of 4 here and 9 on the parent the result is 9, so moving a parent needs no walk
    // over its children.
    for (const SceneObject* o = this; o; o = o->parent_) newest = std::max(newest, o->transformStamp_);
    return newest;
}

Quat SceneObject::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void SceneObject::SetRotation(Quat world) {
    // World rotation is parent times local, so the parent's inverse must be on the left.
    SetLocalRotation(parent_ ? parent_->rotation().Inverse() * world : world);
}

Vec3 SceneObject::lossyScale() const { return parent_ ? Scale(parent_->lossyScale(), localScale_) : localScale_; }

Vec3 SceneObject::TransformPoint(Vec3 local) const {
    // Scale, then rotate, then move: with scale 2, no rotation and position x = 10, a local x of 1
    // gives 12 in the parent's space.
    Vec3 p = localRotation_ * Scale(localScale_, local) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    // Undoes TransformPoint in reverse, outermost ancestor first: 12 less 10 is 2, divided by
    // scale 2 is 1. An axis with scale 0 cannot be inverted and yields 0.
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec3 q = localRotation_.Inverse() * (p - localPosition_);
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(q.x, localScale_.x), div(q.y, localScale_.y), div(q.z, localScale_.z)};
}

}  // namespace engine
