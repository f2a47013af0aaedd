/*
 * Owns the object tree and runs the frame. Objects are created, copied from templates and
 * destroyed here, while the lifecycle is told of each change so that it can bring components up or
 * retire them. Frame() fixes the order in which input, fixed steps, updates, routines, scheduled
 * calls and systems run; delayed destroys and scene changes wait until its end, when that work is
 * done.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/behaviour.h"
#include "platform/core/ref_remap.h"

namespace engine {
namespace {
// One per thread, so an engine is current only on the thread that constructed it.
thread_local Engine* current = nullptr;

// Depth first, a parent before its children. An inactive object hides its whole subtree from the
// search.
SceneObject* FindActive(const SceneObject& o, std::string_view name) {
    if (!o.activeInHierarchy()) return nullptr;
    if (o.name() == name) return const_cast<SceneObject*>(&o);
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (auto* f = FindActive(o.child(i), name)) return f;
    return nullptr;
}

void MarkDestroying(SceneObject& o, std::vector<SceneObject*>& out) {
    out.push_back(&o);
    for (std::size_t i = 0; i < o.childCount(); ++i) MarkDestroying(o.child(i), out);
}
}  // namespace

std::size_t detail::NextSystemSlot() {
    static std::size_t next = 0;
    return next++;
}

// Remembers the engine it displaces, which the destructor puts back; nested engines must therefore
// end in reverse order of creation.
Engine::Engine(std::uint64_t seed) : previous_(current), random_(seed), scenes_(*this) { current = this; }

Engine::~Engine() {
    // Runs while this engine is still current, so code called during the teardown can use
    // Current().
    DestroyAll(/*keepSurvivors=*/false);
    current = previous_;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent, bool active) {
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    // Stays valid after the move below, since only the owning pointer changes hands.
    SceneObject& o = *owned;
    o.activeSelf_ = active;
    o.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(std::move(owned));
    o.UpdateActiveInHierarchy();
    return o;
}

class TemplateCopier {
public:
    // Copies the object, then its components, then its children, entering each original and its
    // copy in `map`. References still point at the originals when this returns; Instantiate()
    // remaps them.
    static SceneObject& Copy(Engine& e, const SceneObject& src, SceneObject* parent, RefRemap& map,
                             std::vector<Component*>& copied) {
        SceneObject& o = e.CreateObject(src.name_, parent, src.activeSelf_);
        o.localPosition_ = src.localPosition_;
        o.localRotation_ = src.localRotation_;
        o.localScale_ = src.localScale_;
        o.Touch();
        map.Add(&src, &o);
        for (auto& c : src.components_) {
            auto clone = c->Clone();
            clone->object_ = &o;
            map.Add(c.get(), clone.get());
            copied.push_back(clone.get());
            o.components_.push_back(std::move(clone));
        }
        for (auto& ch : src.children_) Copy(e, *ch, &o, map, copied);
        return o;
    }
};

SceneObject& Engine::Instantiate(const SceneObject& original, SceneObject* parent) {
    Lifecycle::Batch batch(lifecycle_);
    RefRemap map;
    std::vector<Component*> copied;
    SceneObject& copy = TemplateCopier::Copy(*this, original, parent, map, copied);
    // Waits for the complete map, because a component may refer to an object copied after it.
    for (Component* c : copied) c->RemapRefs(map);
    // Comes after remapping so that the lifecycle does not meet copies that still refer to the
    // template.
    lifecycle_.Refresh(copy);
    return copy;
}

void Engine::Destroy(SceneObject& object, float delay) {
    pendingDestroys_.push_back({Ref<SceneObject>(&object), clock_.time() + delay});
}

void Engine::DestroyImmediate(SceneObject& object) {
    if (object.destroying_) return;
    std::vector<SceneObject*> subtree;
    MarkDestroying(object, subtree);
    // The whole subtree is marked before anything is retired, so a nested DestroyImmediate() on
    // any part of it returns at once.
    for (SceneObject* o : subtree) o->destroying_ = true;
    Ref<SceneObject> self(&object);
    lifecycle_.Retire(object);
    // Retiring may have led to the object's removal, so it is touched again only if its reference
    // still holds.
    if (!self) return;
    auto& siblings = object.Siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &object; });
    if (it == siblings.end()) return;
    // Taken out of the list before it is deleted, so its destructor runs with the sibling list
    // already consistent.
    std::unique_ptr<SceneObject> doomed = std::move(*it);
    siblings.erase(it);
    doomed.reset();
}

void Engine::RunDeferredDestroys() {
    if (pendingDestroys_.empty()) return;
    double now = clock_.time();
    // Due entries are gathered first: destroying an object can queue further destroys, which would
    // change the list during the walk.
    std::vector<PendingDestroy> due;
    std::erase_if(pendingDestroys_, [&](PendingDestroy& p) {
        if (!p.object) return true;
        // The margin absorbs rounding: an entry due at 2.00000005 goes at time 2.
        if (p.due > now + 1e-7) return false;
        due.push_back(p);
        return true;
    });
    // An earlier entry may have taken this object with it, for example as its child.
    for (auto& p : due)
        if (p.object) DestroyImmediate(*p.object);
}

void Engine::DestroyAll(bool keepSurvivors) {
    // Collected first because DestroyImmediate() erases from `roots_`.
    std::vector<Ref<SceneObject>> doomed;
    for (auto& r : roots_)
        if (!keepSurvivors || !r->survivesSceneLoads()) doomed.emplace_back(r.get());
    for (auto& d : doomed)
        if (d) DestroyImmediate(*d);
}

SceneObject* Engine::Find(std::string_view name) const {
    for (auto& r : roots_)
        if (auto* f = FindActive(*r, name)) return f;
    return nullptr;
}

void Engine::Frame(float unscaledDelta) {
    clock_.BeginFrame(unscaledDelta);
    input_.BeginFrame();
    ForEachSystem(&EngineSystem::AfterInput);

    // Runs zero or more times a frame, as the clock decides; new behaviours get their Start before
    // each step.
    while (clock_.NextFixedStep()) {
        lifecycle_.RunPendingStarts();
        lifecycle_.ForEachStarted([](Behaviour& b) { b.FixedUpdate(); });
        ForEachSystem(&EngineSystem::AfterFixedStep);
    }
    clock_.EndFixedSteps();

    // Repeated here for frames without a fixed step and for behaviours added during the steps.
    lifecycle_.RunPendingStarts();
    lifecycle_.ForEachStarted([](Behaviour& b) { b.Update(); });
    ForEachSystem(&EngineSystem::AfterUpdate);

    routines_.ResumeDue(clock_.time(), clock_.frameCount());
    calls_.RunDue(clock_.time(), clock_.frameCount());

    ForEachSystem(&EngineSystem::Tweens);
    ForEachSystem(&EngineSystem::Draw);

    routines_.ResumeEndOfFrame();
    ForEachSystem(&EngineSystem::EndOfFrame);
    // After the end-of-frame hooks, so those still see objects whose destroy falls due this frame.
    RunDeferredDestroys();
    scenes_.ApplyPending();
}

}  // namespace engine
