#pragma once
// Analytics kept on the machine: events collected in order and readable back. Its
// dependencies are always there; the check reports so on the next frame. Collection starts
// switched on, as analytics SDKs ship.
#include <vector>

#include "platform/sdk/analytics.h"
#include "platform/time/clock.h"

namespace engine {

struct AnalyticsEvent {
    std::string name;
    EventParameters parameters;
};

class LocalAnalytics final : public Analytics {
public:
    explicit LocalAnalytics(const Clock& clock) : clock_(clock) {}

    void LogEvent(const std::string& name, const EventParameters& parameters) override;
    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void CheckDependenciesAsync(std::function<void(bool available)> done) override;
    void Pump() override;

    bool collectionEnabled() const { return collecting_; }
    const std::vector<AnalyticsEvent>& events() const { return events_; }

private:
    struct PendingCheck {
        unsigned long long frame;
        std::function<void(bool)> done;
    };

    const Clock& clock_;
    bool collecting_ = true;
    std::vector<AnalyticsEvent> events_;
    std::vector<PendingCheck> checks_;
};

}  // namespace engine
