/*
 * Runs coroutines from one wait to the next. Start takes over the frame and runs it to its first
 * wait; awaiting an object writes the wait into the routine's state, which the two resume passes
 * read to decide who goes on. Stopping only sets a flag, and Sweep later destroys the frames of
 * routines that finished, were stopped or lost their owner. The scheduler's shared pointers keep
 * each state alive while its frame holds a plain pointer to it.
 */
#include "platform/routine/routine_scheduler.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/engine.h"

namespace engine {
namespace {
// Accumulated frame times are summed in double; this keeps Wait(1) at exactly 60 frames of 1/60 s.
constexpr double kTimeEpsilon = 1e-7;

RoutineState& StateOf(Routine::Handle h) { return *h.promise().state; }
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : routines_) Dispose(*s);
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Component& owner) {
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    // Must come before the first Resume, since the waits reach the state through the promise.
    state->handle.promise().state = state.get();
    state->owner = owner.life();
    state->ownerId = &owner;
    routines_.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    // The frame may be the one now running, as when a routine stops itself, so it is not destroyed
    // here; it runs on to its next wait.
    if (auto& s = handle.state(); s && !s->done) s->stopped = true;
}

void RoutineScheduler::StopAll(const void* ownerId) {
    for (auto& s : routines_)
        if (s->ownerId == ownerId) s->stopped = true;
}

void RoutineScheduler::Resume(RoutineState& state) {
    if (state.done || state.stopped || state.running || !state.ownerAlive()) return;
    // Cleared before resuming because the body sets its next wait during the call. The running
    // flag keeps a nested call from resuming a coroutine that is already on the stack.
    state.wait = WaitKind::None;
    state.awaited.reset();
    state.running = true;
    state.handle.resume();
    state.running = false;
    if (state.handle.done()) {
        state.done = true;
        ResumeWaiters(state);
    }
}

void RoutineScheduler::ResumeWaiters(RoutineState& finished) {
    auto waiters = std::move(finished.waiters);
    for (auto& w : waiters)
        if (auto s = w.lock(); s && s->wait == WaitKind::Routine) Resume(*s);
}

void RoutineScheduler::ResumeDue(double time, unsigned long long frame) {
    // Routines started during this pass have already run to their first wait this frame.
    for (std::size_t i = 0, n = routines_.size(); i < n; ++i) {
        // A copy, because a resumed routine may start others and the growing vector would leave a
        // reference dangling.
        auto s = routines_[i];
        if (s->done || s->stopped || s->running || !s->ownerAlive()) continue;
        bool due = false;
        switch (s->wait) {
            // Wait(0.5) at time 2 in frame 10 is due from time 2.5, and not before frame 11.
            case WaitKind::Seconds: due = frame > s->waitFrame && time + kTimeEpsilon >= s->wakeTime; break;
            case WaitKind::NextFrame: due = frame > s->waitFrame; break;
            case WaitKind::Routine: due = !s->awaited || s->awaited->done || s->awaited->stopped; break;
            default: break;
        }
        if (due) Resume(*s);
    }
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
    for (std::size_t i = 0, n = routines_.size(); i < n; ++i) {
        auto s = routines_[i];
        if (s->wait == WaitKind::EndOfFrame) Resume(*s);
    }
    Sweep();
}

void RoutineScheduler::Dispose(RoutineState& state) {
    if (state.handle) {
        state.handle.destroy();
        state.handle = nullptr;
    }
}

void RoutineScheduler::Sweep() {
    auto finished = [](const std::shared_ptr<RoutineState>& s) {
        return !s->running && (s->done || s->stopped || !s->ownerAlive());
    };
    std::vector<std::shared_ptr<RoutineState>> ended;
    for (auto& s : routines_)
        if (finished(s)) ended.push_back(s);
    if (ended.empty()) return;
    // Removed from the list before any frame is destroyed or waiter resumed, because a resumed
    // waiter may start routines and so change the list.
    std::erase_if(routines_, finished);
    for (auto& s : ended) {
        bool cutShort = !s->done;
        s->done = true;
        Dispose(*s);
        // A routine waiting for one that was stopped or lost its owner must not hang.
        if (cutShort) ResumeWaiters(*s);
    }
}

void RoutineHandle::await_suspend(Routine::Handle h) {
    RoutineState& me = StateOf(h);
    me.wait = WaitKind::Routine;
    me.awaited = state_;
    state_->waiters.push_back(me.weak_from_this());
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    RoutineState& me = StateOf(h);
    Engine& e = Engine::Current();
    me.wait = WaitKind::Seconds;
    me.wakeTime = e.time().time() + static_cast<double>(seconds);
    me.waitFrame = e.time().frameCount();
}

void WaitNextFrame::await_suspend(Routine::Handle h) const {
    RoutineState& me = StateOf(h);
    me.wait = WaitKind::NextFrame;
    me.waitFrame = Engine::Current().time().frameCount();
}

void WaitEndOfFrame::await_suspend(Routine::Handle h) const { StateOf(h).wait = WaitKind::EndOfFrame; }

}  // namespace engine
