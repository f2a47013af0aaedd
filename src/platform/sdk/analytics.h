#pragma once
// An analytics SDK: events, a switch for collecting them, and the check of the SDK's platform
// dependencies that has to finish before it is used.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/pumped_sdk.h"

namespace engine {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

class Analytics : public PumpedSdk {
public:
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    // While off, events are dropped, not kept for later.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    // `done` runs from a later Pump, never inside this call.
    virtual void CheckDependenciesAsync(std::function<void(bool available)> done) = 0;
};

}  // namespace engine
