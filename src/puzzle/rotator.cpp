/*
 * Adds each frame's time to two clocks: delay, which starts the spin once it reaches beginDelay,
 * and timePassed, which flips the sign of rotationSpeed when an interval is over.
 */
#include "puzzle/rotator.h"

#include "platform/core/engine.h"

namespace {
// Scene speeds are authored in fiftieths of a degree per second.
constexpr float kDegreesPerSpeed = 50;
}  // namespace

void Rotator::Update() {
    if (gameDepended) return;
    float dt = engine().time().deltaTime();
    delay += dt;
    if (delay >= beginDelay) _enabled = true;
    if (_enabled) object().Rotate(Axis * (rotationSpeed * kDegreesPerSpeed * dt));
    if (randomRotChangeTimer <= 0) return;
    // This clock also runs during the begin delay, so a reversal can come before the first turn.
    timePassed += dt;
    if (timePassed >= static_cast<float>(randomRotChangeTimer + addedDelay)) {
        addedDelay = engine().random().Range(1, 4);
        engine().log().Info("timePassed ", timePassed);
        timePassed = 0;
        rotationSpeed = -rotationSpeed;
    }
}
