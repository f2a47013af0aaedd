#pragma once
// Timed routines: coroutines that wait for game time, the next frame, the end of the frame or
// another routine. A routine belongs to the behaviour that started it and dies with it.
//
//   Routine Blink() { Show(); co_await Wait(0.5f); Hide(); }
//   StartRoutine(Blink());
//
// Write routines as member functions or free functions taking arguments by value: a
// capturing lambda's captures die with the lambda, before the routine resumes.
#include <exception>
#include <memory>
#include <vector>

#include "platform/core/handle.h"
#include "platform/routine/coroutine.h"

namespace engine {

struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    // Gives the coroutine frame to the scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Routine };

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine::Handle handle;
    LifeRef owner;
    const void* ownerId = nullptr;
    WaitKind wait = WaitKind::None;
    double wakeTime = 0;
    unsigned long long waitFrame = 0;
    std::shared_ptr<RoutineState> awaited;
    std::vector<std::weak_ptr<RoutineState>> waiters;
    bool done = false;
    bool stopped = false;
    bool running = false;

    bool ownerAlive() const { return owner && owner->alive; }
};

// What StartRoutine returns: lets a caller stop the routine or co_await its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool done() const { return !state_ || state_->done || state_->stopped; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }

    bool await_ready() const { return done(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const {}

private:
    std::shared_ptr<RoutineState> state_;
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};
struct WaitNextFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};
struct WaitEndOfFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};

// Resumes once `seconds` of scaled game time have passed, and never before the next frame:
// Wait(0) ends on the next frame even at time scale 0.
inline WaitSeconds Wait(float seconds) { return {seconds}; }
inline WaitNextFrame NextFrame() { return {}; }
inline WaitEndOfFrame EndOfFrame() { return {}; }

}  // namespace engine
