/*
 * Keeps delayed calls in one list, stepped once per pass by RunDue. Add appends an entry, Cancel
 * only marks entries as finished, and RunDue runs what is due and then erases entries that are
 * finished or whose owner is no longer alive. Entries stay in place until that last step, so a
 * running call can add or cancel others without shifting the indices.
 */
#include "platform/routine/scheduled_calls.h"

#include <algorithm>

#include "platform/core/component.h"

namespace engine {
namespace {
constexpr double kTimeEpsilon = 1e-7;
}

void ScheduledCalls::Add(const Component& owner, std::string name, double due, float repeatRate,
                         unsigned long long frame, std::function<void()> call) {
    calls_.push_back({owner.life(), &owner, std::move(name), due, repeatRate, frame, std::move(call)});
}

void ScheduledCalls::Cancel(const void* ownerId, const std::string* name) {
    for (auto& c : calls_)
        if (c.ownerId == ownerId && (!name || c.name == *name)) c.finished = true;
}

bool ScheduledCalls::IsScheduled(const void* ownerId, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return Live(c) && c.ownerId == ownerId && c.name == name; });
}

void ScheduledCalls::RunDue(double time, unsigned long long frame) {
    // Calls scheduled during this pass wait for a later frame.
    for (std::size_t i = 0, n = calls_.size(); i < n; ++i) {
        if (!Live(calls_[i]) || calls_[i].frameAdded >= frame || time + kTimeEpsilon < calls_[i].due) continue;
        // The call may schedule more calls, so it runs on a copy of the function.
        std::function<void()> fn = calls_[i].fn;
        // The entry is updated before the call runs, so a Cancel made inside it sticks. A repeat
        // counts from the old due time: due 1.0, rate 0.5, run at 2.2 gives 1.5, so the missed
        // turn follows in the next pass, not this one.
        if (calls_[i].repeatRate > 0)
            calls_[i].due += calls_[i].repeatRate;
        else
            calls_[i].finished = true;
        fn();
    }
    std::erase_if(calls_, [this](const Call& c) { return !Live(c); });
}

}  // namespace engine
