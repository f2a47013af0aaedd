#include "platform/sdk/local_analytics.h"

#include <utility>

namespace engine {

void LocalAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    if (collecting_) events_.push_back({name, parameters});
}

void LocalAnalytics::CheckDependenciesAsync(std::function<void(bool available)> done) {
    if (done) checks_.push_back({clock_.frameCount(), std::move(done)});
}

void LocalAnalytics::Pump() {
    unsigned long long frame = clock_.frameCount();
    // Taken out first: a completion may ask for another check, which is due on a later frame.
    std::vector<PendingCheck> due;
    std::vector<PendingCheck> waiting;
    for (PendingCheck& c : checks_) (c.frame < frame ? due : waiting).push_back(std::move(c));
    checks_ = std::move(waiting);
    for (PendingCheck& c : due) c.done(true);
}

}  // namespace engine
