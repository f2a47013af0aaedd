#pragma once
// An SDK whose reports (loads, rewards, completions) reach the game on the main thread, once a
// frame, and never from inside the call that asked for them.
namespace engine {

class PumpedSdk {
public:
    virtual ~PumpedSdk() = default;
    // Delivers the reports that are due.
    virtual void Pump() = 0;
};

}  // namespace engine
