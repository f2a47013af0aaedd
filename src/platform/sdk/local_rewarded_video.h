#pragma once
// A rewarded "video" of our own for machines without an ad network: a load completes on the
// next frame, a shown video runs for a few seconds of unscaled time (isShowing and
// remainingSeconds let a full-screen overlay draw it), then the reward and the close are
// reported, in that order; a video closed early reports the close alone.
#include <optional>
#include <string>

#include "platform/sdk/rewarded_video.h"
#include "platform/time/clock.h"

namespace engine {

class LocalRewardedVideo final : public RewardedVideoSdk {
public:
    static constexpr float kDefaultVideoSeconds = 5;

    explicit LocalRewardedVideo(const Clock& clock, float videoSeconds = kDefaultVideoSeconds,
                                Reward reward = {"reward", 1});

    void Initialize() override { initialized_ = true; }
    void SetCallbacks(RewardedVideoCallbacks callbacks) override { callbacks_ = std::move(callbacks); }
    bool IsLoaded() const override { return loaded_; }
    void Show() override;
    void Pump() override;

    bool isShowing() const { return showing_; }
    float remainingSeconds() const;

    // The next Load fails with `error` (NoFill for an empty network).
    void FailNextLoad(AdLoadError error) { nextFailure_ = error; }
    // Ends the video on screen now: its reward and close come with the next Pump.
    void FinishShowing();
    // The player closes the video before its end: only the close comes, with the next Pump.
    void CloseEarly();
    const std::string& lastAdUnitId() const { return lastAdUnitId_; }
    const AdRequest& lastRequest() const { return lastRequest_; }

protected:
    // Before Initialize the load fails with an internal error, as a real network's would.
    void StartLoad(const std::string& adUnitId, const AdRequest& request) override;

private:
    struct PendingLoad {
        unsigned long long frame;
        std::optional<AdLoadError> failure;
        std::string message;
    };
    void CompleteLoad(const PendingLoad& load);
    void EndShowing();

    const Clock& clock_;
    float videoSeconds_;
    Reward reward_;
    RewardedVideoCallbacks callbacks_;
    bool initialized_ = false;
    std::optional<AdLoadError> nextFailure_;
    std::optional<PendingLoad> pendingLoad_;
    bool loaded_ = false;
    bool showing_ = false;
    bool openReported_ = false;
    bool closedEarly_ = false;
    unsigned long long shownFrame_ = 0;
    double showEnd_ = 0;
    std::string lastAdUnitId_;
    AdRequest lastRequest_;
};

}  // namespace engine
