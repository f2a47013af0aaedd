#pragma once
// The engine service that owns every tween and advances them, in creation order, by the
// scaled frame time in the frame's tween step.
#include <memory>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/handle.h"
#include "platform/tween/tween.h"

namespace engine {

class TweenSystem final : public EngineSystem {
public:
    explicit TweenSystem(Engine& engine) : EngineSystem(engine) {}

    // The new tween first advances in the next frame's tween step.
    Tween& Add(LifeRef target, LifeRef owner, std::unique_ptr<TweenTrack> track, float duration);
    // Ends every tween bound to `life` (as its target or as its target's object).
    void KillTweensOf(const LifeToken& life, bool complete);
    int ActiveCount() const;

    void Tweens() override;

private:
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace engine
