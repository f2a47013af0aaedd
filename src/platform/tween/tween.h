#pragma once
// One running tween: a track driven from its start to its end value over a duration, after a
// delay, through an ease, once or in loops. Tweens are owned by the TweenSystem; keep a
// TweenHandle, not a Tween&, to reach one later.
#include <functional>
#include <memory>

#include "platform/core/handle.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_track.h"

namespace engine {

class Tween;

// Restart: every pass runs from the start to the end. Yoyo: passes alternate forwards and
// backwards, so two passes go there and back.
enum class LoopType { Restart, Yoyo };

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// A weak, copyable view of a tween; it reads as inactive once the tween has ended.
class TweenHandle {
public:
    TweenHandle() = default;
    bool IsActive() const;
    void Kill(bool complete = false) const;
    // Seconds played after the delay, over all passes so far; 0 once the service has let
    // go of an ended tween.
    float Elapsed() const;
    // Seconds of one pass; 0 likewise.
    float Duration() const;

private:
    friend class Tween;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}
    std::weak_ptr<Tween> tween_;
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    // `target` binds the tween's life: once it is dead the tween ends without callbacks.
    // `owner` is the object of a component target (null otherwise), so killing the tweens of
    // an object also ends those of its components.
    Tween(LifeRef target, LifeRef owner, std::unique_ptr<TweenTrack> track, float duration,
          unsigned long long createdFrame);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // `loops` passes; -1 (or any negative number) loops without end, 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // After every step that changed the value, the final one included.
    Tween& OnUpdate(std::function<void()> callback);
    // Once, after the final value of the last pass has been applied; never for a tween that
    // was killed without completing or whose target died.
    Tween& OnComplete(std::function<void()> callback);
    TweenHandle Handle();

    // Ends the tween; `complete` first applies its final value and runs its callbacks (for an
    // endless tween, the end of the pass it is in).
    void Kill(bool complete = false);
    // Plays `deltaTime` scaled seconds.
    void Advance(float deltaTime);

    bool active() const { return !finished_ && TargetAlive(); }
    bool Targets(const LifeToken& life) const { return target_.get() == &life || owner_.get() == &life; }
    unsigned long long createdFrame() const { return createdFrame_; }
    float elapsed() const { return static_cast<float>(played_); }
    float duration() const { return duration_; }

private:
    bool TargetAlive() const { return target_ && target_->alive; }
    void StartIfWaiting();
    // Passes played so far, snapped to a whole number when within rounding of one.
    double PassesPlayed() const;
    bool AllPassesPlayed(double passes) const;
    float FractionInPass(double passIndex, float shareOfPass) const;
    void Finish(float deltaTime);

    LifeRef target_;
    LifeRef owner_;
    std::unique_ptr<TweenTrack> track_;
    float duration_;
    unsigned long long createdFrame_;
    Ease ease_ = kDefaultEase;
    double delayLeft_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    double played_ = 0;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace engine
