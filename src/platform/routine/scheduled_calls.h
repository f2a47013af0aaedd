#pragma once
// Calls run by name after a delay of game time, once or repeating, cancelled by name.
// A call dies with the behaviour that scheduled it.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/handle.h"

namespace engine {

class Component;

class ScheduledCalls {
public:
    void Add(const Component& owner, std::string name, double due, float repeatRate, unsigned long long frame,
             std::function<void()> call);
    // A null name cancels every call of the owner.
    void Cancel(const void* ownerId, const std::string* name);
    bool IsScheduled(const void* ownerId, const std::string& name) const;
    // Frame step 4, after routines.
    void RunDue(double time, unsigned long long frame);
    std::size_t count() const { return calls_.size(); }

private:
    struct Call {
        LifeRef owner;
        const void* ownerId;
        std::string name;
        double due;
        float repeatRate;  // <= 0: once
        unsigned long long frameAdded;
        std::function<void()> fn;
        bool finished = false;
    };
    bool Live(const Call& c) const { return !c.finished && c.owner && c.owner->alive; }
    std::vector<Call> calls_;
};

}  // namespace engine
