/*
 * Plays the part of a rewarded ad with a clock and a few flags. StartLoad and Show only record
 * what was asked and in which frame; Pump later turns that into callbacks, first for a load, then
 * for the opening, then for the end of the video. Pump therefore has to be called regularly, and a
 * result never arrives inside the call that asked for it.
 */
#include "platform/sdk/local_rewarded_video.h"

#include <utility>

namespace engine {
namespace {
// A copy, so a callback may replace the callbacks while it runs.
template <class Fn, class... Args>
void Report(Fn fn, const Args&... args) {
    if (fn) fn(args...);
}
}  // namespace

// A negative length counts as zero, which lets the video open and end in the same Pump.
LocalRewardedVideo::LocalRewardedVideo(const Clock& clock, float videoSeconds, Reward reward)
    : clock_(clock), videoSeconds_(videoSeconds > 0 ? videoSeconds : 0), reward_(std::move(reward)) {}

void LocalRewardedVideo::StartLoad(const std::string& adUnitId, const AdRequest& request) {
    lastAdUnitId_ = adUnitId;
    lastRequest_ = request;
    loaded_ = false;
    // The requested failure is used up by this load, even when the missing initialization
    // overrides it below. A load still pending is replaced and never reports.
    PendingLoad load{clock_.frameCount(), std::exchange(nextFailure_, std::nullopt), ""};
    if (!initialized_) load.failure = AdLoadError::Internal;
    if (load.failure) load.message = initialized_ ? AdLoadErrorMessage(*load.failure) : "Not initialized";
    pendingLoad_ = std::move(load);
}

void LocalRewardedVideo::Show() {
    if (!loaded_ || showing_) return;
    loaded_ = false;
    showing_ = true;
    openReported_ = false;
    closedEarly_ = false;
    shownFrame_ = clock_.frameCount();
    showEnd_ = clock_.unscaledTime() + videoSeconds_;
}

float LocalRewardedVideo::remainingSeconds() const {
    if (!showing_) return 0;
    double left = showEnd_ - clock_.unscaledTime();
    return left > 0 ? static_cast<float>(left) : 0;
}

void LocalRewardedVideo::FinishShowing() {
    if (showing_) showEnd_ = clock_.unscaledTime();
}

void LocalRewardedVideo::CloseEarly() {
    if (!showing_) return;
    closedEarly_ = true;
    showEnd_ = clock_.unscaledTime();
}

void LocalRewardedVideo::Pump() {
    unsigned long long frame = clock_.frameCount();
    // The pending load is emptied before its callback runs, so a new load started from that
    // callback is kept for a later frame.
    if (pendingLoad_ && pendingLoad_->frame < frame) CompleteLoad(*std::exchange(pendingLoad_, std::nullopt));
    if (showing_ && !openReported_ && shownFrame_ < frame) {
        openReported_ = true;
        Report(callbacks_.opened);
    }
    // The end waits for the opening report, so even a video closed at once reports opened before
    // closed.
    if (showing_ && openReported_ && clock_.unscaledTime() >= showEnd_) EndShowing();
}

void LocalRewardedVideo::CompleteLoad(const PendingLoad& load) {
    if (!load.failure) {
        // Set before the report, so the callback can already call Show; the opening then waits for
        // a later frame, since shownFrame_ equals this one.
        loaded_ = true;
        Report(callbacks_.loaded);
        return;
    }
    Report(callbacks_.failedToLoad, *load.failure, load.message);
}

void LocalRewardedVideo::EndShowing() {
    // Still on screen while the reward is handed over, so a second video cannot start over it.
    if (!closedEarly_) Report(callbacks_.earnedReward, reward_);
    // Cleared before the close is reported, so that callback may show another video if one is
    // loaded.
    showing_ = false;
    Report(callbacks_.closed);
}

}  // namespace engine
