/*
 * Runs a tween's clock and turns it into steps for its track. Advance uses up the delay, begins
 * the track once, adds the time to played_, and splits that into a pass number and a share of the
 * pass, which is eased and applied. The last step goes through Finish, whether time ran out or
 * Kill asked for completion. Since tracks and callbacks can run outside code, finished_ and the
 * target's life are tested again after such calls.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Frame times summed in floats miss a tween's end by a few millionths of a second; within
// this much a moment counts as reached, so a 0.2 s tween at 60 frames/s ends on frame 12.
constexpr double kTimeTolerance = 1e-6;

// The pass a played amount lies in; a whole number belongs to the pass it ends.
double PassIndex(double passes) {
    // With 2.0 passes played this gives pass 1 at share 1, not pass 2 at share 0; 2.3 gives pass
    // 2.
    return passes > 0 ? std::ceil(passes) - 1 : 0;
}
}  // namespace

bool TweenHandle::IsActive() const {
    auto tween = tween_.lock();
    return tween && tween->active();
}

void TweenHandle::Kill(bool complete) const {
    if (auto tween = tween_.lock()) tween->Kill(complete);
}

float TweenHandle::Elapsed() const {
    auto tween = tween_.lock();
    return tween ? tween->elapsed() : 0;
}

float TweenHandle::Duration() const {
    auto tween = tween_.lock();
    return tween ? tween->duration() : 0;
}

Tween::Tween(LifeRef target, LifeRef owner, std::unique_ptr<TweenTrack> track, float duration,
             unsigned long long createdFrame)
    : target_(std::move(target)),
      owner_(std::move(owner)),
      track_(std::move(track)),
      duration_(duration > 0 ? duration : 0),
      createdFrame_(createdFrame) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Counts only until the track has begun; Advance doesn't look at the delay after that.
    delayLeft_ = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

TweenHandle Tween::Handle() {
    return TweenHandle(weak_from_this());
}

void Tween::Kill(bool complete) {
    if (finished_) return;
    if (!complete || !TargetAlive()) {
        finished_ = true;
        return;
    }
    // A tween still in its delay hasn't read its start value, so the track must begin before the
    // final step is applied.
    StartIfWaiting();
    if (!finished_) Finish(0);
}

void Tween::Advance(float deltaTime) {
    if (finished_) return;
    if (!TargetAlive()) {
        finished_ = true;
        return;
    }
    double time = deltaTime;
    if (!started_) {
        delayLeft_ -= deltaTime;
        if (delayLeft_ > kTimeTolerance) return;
        // The part of the frame beyond the delay is played: 0.05 s left and a 0.08 s step start
        // the tween 0.03 s in.
        time = std::max(0.0, -delayLeft_);
        StartIfWaiting();
        if (!active()) return;
    }
    played_ += time;
    double passes = PassesPlayed();
    if (AllPassesPlayed(passes)) {
        Finish(deltaTime);
        return;
    }
    double pass = PassIndex(passes);
    track_->Apply({FractionInPass(pass, static_cast<float>(passes - pass)), deltaTime, false});
    if (onUpdate_ && active()) onUpdate_();
}

void Tween::StartIfWaiting() {
    if (started_) return;
    // Set before Begin, so a Kill made from inside the track's getter can't begin it a second
    // time.
    started_ = true;
    track_->Begin();
}

double Tween::PassesPlayed() const {
    if (duration_ <= 0) return 0;
    double passes = played_ / duration_;
    double whole = std::round(passes);
    // Multiplying by the duration measures the gap in seconds, so the tolerance is the same for
    // short and long tweens.
    return std::abs(passes - whole) * duration_ < kTimeTolerance ? whole : passes;
}

bool Tween::AllPassesPlayed(double passes) const {
    // A zero-length tween ends at once, even when told to loop without end.
    return duration_ <= 0 || (loops_ > 0 && passes >= loops_);
}

float Tween::FractionInPass(double passIndex, float shareOfPass) const {
    // Odd yoyo passes ease the mirrored share, retracing the forward curve: 0.25 into pass 1 eases
    // 0.75.
    bool backwards = loopType_ == LoopType::Yoyo && std::fmod(passIndex, 2.0) == 1.0;
    return EaseValue(ease_, backwards ? 1 - shareOfPass : shareOfPass);
}

void Tween::Finish(float deltaTime) {
    // Set first, so a Kill from a callback below returns at once and completion can't run twice.
    finished_ = true;
    // A yoyo of 2 loops ends on pass 1, which runs backwards, so its final value is the start
    // value.
    double lastPass = loops_ > 0 ? loops_ - 1 : PassIndex(PassesPlayed());
    track_->Apply({FractionInPass(lastPass, 1), deltaTime, true});
    if (onUpdate_ && TargetAlive()) onUpdate_();
    if (onComplete_ && TargetAlive()) onComplete_();
}

}  // namespace engine
