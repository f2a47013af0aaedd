/*
 * Forwards a behaviour's routines and named calls to the engine's schedulers, with the behaviour
 * itself as owner so that they can be stopped per owner. It must be attached to an object first,
 * since engine() is reached through that object.
 */
#include "platform/core/behaviour.h"

#include "platform/core/engine.h"

namespace engine {

RoutineHandle Behaviour::StartRoutine(Routine routine) { return engine().routines().Start(std::move(routine), *this); }

void Behaviour::StopRoutine(const RoutineHandle& handle) { engine().routines().Stop(handle); }

void Behaviour::StopAllRoutines() { engine().routines().StopAll(static_cast<const Component*>(this)); }

void Behaviour::Invoke(const std::string& name, float delay, std::function<void()> call) {
    // A rate of 0 stands for a call that does not repeat.
    InvokeRepeating(name, delay, 0, std::move(call));
}

void Behaviour::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> call) {
    Engine& e = engine();
    // The delay becomes an absolute game time: 2 seconds asked for at time 10 is due at 12.
    e.calls().Add(*this, name, e.time().time() + delay, rate, e.time().frameCount(), std::move(call));
}

void Behaviour::CancelInvoke(const std::string& name) { engine().calls().Cancel(static_cast<const Component*>(this), &name); }

void Behaviour::CancelInvoke() { engine().calls().Cancel(static_cast<const Component*>(this), nullptr); }

bool Behaviour::IsInvoking(const std::string& name) const { return engine().calls().IsScheduled(static_cast<const Component*>(this), name); }

}  // namespace engine
