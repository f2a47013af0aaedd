#include "platform/tween/tween_system.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace engine {

Tween& TweenSystem::Add(LifeRef target, LifeRef owner, std::unique_ptr<TweenTrack> track, float duration) {
    auto frame = engine().time().frameCount();
    tweens_.push_back(std::make_shared<Tween>(std::move(target), std::move(owner), std::move(track), duration, frame));
    return *tweens_.back();
}

void TweenSystem::KillTweensOf(const LifeToken& life, bool complete) {
    // Completing runs callbacks that may add tweens (left alone: they came after the kill)
    // or kill others; each tween is held while it is worked on.
    for (std::size_t i = 0, n = tweens_.size(); i < n; ++i) {
        std::shared_ptr<Tween> tween = tweens_[i];
        if (tween->Targets(life)) tween->Kill(complete);
    }
}

int TweenSystem::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->active(); }));
}

void TweenSystem::Tweens() {
    float delta = engine().time().deltaTime();
    auto frame = engine().time().frameCount();
    if (delta > 0) {
        // Tweens added by callbacks during this loop were made this frame and wait for the next.
        for (std::size_t i = 0; i < tweens_.size(); ++i) {
            std::shared_ptr<Tween> tween = tweens_[i];
            if (tween->createdFrame() < frame) tween->Advance(delta);
        }
    }
    // Also at time scale 0, so a scene load drops the old scene's tweens at once.
    std::erase_if(tweens_, [](auto& t) { return !t->active(); });
}

}  // namespace engine
