#pragma once
// A component with per-frame hooks, timed routines and scheduled calls: the base of every
// game behaviour.
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref_remap.h"
#include "platform/routine/routine.h"

namespace engine {

class Collider;

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other) {}

    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider&) {}

    // Runs the routine at once up to its first wait; it ends early when this behaviour's
    // object is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Scheduled calls: `name` identifies the call for cancelling; delays count game time.
    void Invoke(const std::string& name, float delay, std::function<void()> call);
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    bool started() const { return started_; }

private:
    friend class Engine;
    friend class Lifecycle;
    bool started_ = false;
    bool startQueued_ = false;
    int updateSlot_ = -1;
};

template <class Derived>
using CopyableBehaviour = Copyable<Derived, Behaviour>;

}  // namespace engine
