#pragma once
// Rewarded videos from an advertising SDK: load one, show it, hear that the player earned the
// reward. Reports come through the callbacks, from Pump.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/pumped_sdk.h"

namespace engine {

// The usual ad-network failure codes.
enum class AdLoadError { Internal = 0, InvalidRequest = 1, Network = 2, NoFill = 3 };
std::string_view AdLoadErrorMessage(AdLoadError error);

struct AdRequest {
    // Devices that are served test ads only.
    std::vector<std::string> testDevices;
};

struct Reward {
    std::string type;
    int amount = 0;
};

struct RewardedVideoCallbacks {
    std::function<void()> loaded;
    std::function<void(AdLoadError error, const std::string& message)> failedToLoad;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(const Reward& reward)> earnedReward;
};

class RewardedVideoSdk : public PumpedSdk {
public:
    virtual void Initialize() = 0;
    virtual void SetCallbacks(RewardedVideoCallbacks callbacks) = 0;
    // Starts loading a video; a load still under way is superseded.
    void Load(const std::string& adUnitId, const AdRequest& request = {}) { StartLoad(adUnitId, request); }
    virtual bool IsLoaded() const = 0;
    // Shows the loaded video; does nothing without one, or while one is on screen.
    virtual void Show() = 0;

protected:
    virtual void StartLoad(const std::string& adUnitId, const AdRequest& request) = 0;
};

}  // namespace engine
