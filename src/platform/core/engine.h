#pragma once
// The engine: owns the scene objects and the services, and runs one frame at a time in a fixed
// order (input, fixed steps, Start/Update, routines and scheduled calls, tweens, drawing,
// end of frame).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/lifecycle.h"
#include "platform/core/random.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/routine/routine_scheduler.h"
#include "platform/routine/scheduled_calls.h"
#include "platform/time/clock.h"

namespace engine {

class Engine {
public:
    explicit Engine(std::uint64_t seed = 1);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The engine of this thread; behaviours reach their services through it.
    static Engine& Current();
    static bool HasCurrent();

    // Objects.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr, bool active = true);
    // Deep copy of `original` (objects and components) under `parent` (the scene root when null),
    // keeping the original's local transform and active flags.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    // Takes effect at the end of the frame, or `delay` seconds of game time later.
    void Destroy(SceneObject& object, float delay = 0);
    void DestroyImmediate(SceneObject& object);
    // Takes one component off its object at once, with its OnDisable and OnDestroy.
    void DestroyImmediate(Component& component);
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
    // First object active in the hierarchy with this name.
    SceneObject* Find(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& r : roots_)
            if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& r : roots_) {
            auto part = r->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }

    // One frame of `unscaledDelta` seconds.
    void Frame(float unscaledDelta);

    Clock& time() { return clock_; }
    const Clock& time() const { return clock_; }
    Input& input() { return input_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    Screen& screen() { return screen_; }
    RoutineScheduler& routines() { return routines_; }
    ScheduledCalls& calls() { return calls_; }
    SceneManager& scenes() { return scenes_; }
    Lifecycle& lifecycle() { return lifecycle_; }

    // A service created on first use and kept for the engine's life.
    template <class T>
    T& System() {
        std::size_t slot = detail::SystemSlot<T>();
        if (slot >= bySlot_.size()) bySlot_.resize(slot + 1, nullptr);
        if (!bySlot_[slot]) {
            auto owned = std::make_unique<T>(*this);
            bySlot_[slot] = owned.get();
            systems_.push_back(std::move(owned));
        }
        return *static_cast<T*>(bySlot_[slot]);
    }
    template <class T>
    T* FindSystem() const {
        std::size_t slot = detail::SystemSlot<T>();
        return slot < bySlot_.size() ? static_cast<T*>(bySlot_[slot]) : nullptr;
    }

private:
    friend class SceneObject;
    friend class SceneManager;
    std::vector<std::unique_ptr<SceneObject>>& RootList() { return roots_; }
    void RunDeferredDestroys();
    void DestroyAll(bool keepSurvivors);
    template <class Phase>
    void ForEachSystem(Phase phase) {
        for (std::size_t i = 0; i < systems_.size(); ++i) (systems_[i].get()->*phase)();
    }

    Engine* previous_;
    Clock clock_;
    Input input_;
    Log log_;
    Random random_;
    Screen screen_;
    Lifecycle lifecycle_;
    RoutineScheduler routines_;
    ScheduledCalls calls_;
    SceneManager scenes_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> bySlot_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    struct PendingDestroy {
        Ref<SceneObject> object;
        double due;
    };
    std::vector<PendingDestroy> pendingDestroys_;
};

// Shorthands for behaviours: the current engine's services.
inline Engine& CurrentEngine() { return Engine::Current(); }

}  // namespace engine
