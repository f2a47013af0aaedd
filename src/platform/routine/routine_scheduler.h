#pragma once
// Owns every running routine and resumes those whose waits are over.
#include <memory>
#include <vector>

#include "platform/routine/routine.h"

namespace engine {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Routine routine, const Component& owner);
    void Stop(const RoutineHandle& handle);
    void StopAll(const void* ownerId);

    // Frame step 4: routines whose time or frame waits are over.
    void ResumeDue(double time, unsigned long long frame);
    // Frame step 7: routines waiting for the end of the frame.
    void ResumeEndOfFrame();
    std::size_t count() const { return routines_.size(); }

    // Called by an awaited routine's end: the routines waiting for it go on at once.
    void ResumeWaiters(RoutineState& finished);

private:
    void Resume(RoutineState& state);
    void Dispose(RoutineState& state);
    void Sweep();

    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
