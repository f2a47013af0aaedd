#include "platform/time/clock.h"

namespace engine {

void Clock::BeginFrame(float unscaledDelta) {
    ++frameCount_;
    unscaledDelta_ = unscaledDelta;
    scaledDelta_ = unscaledDelta * timeScale_;
    unscaledTime_ += unscaledDelta;
    time_ += scaledDelta_;
    fixedAccumulator_ += scaledDelta_;
}

bool Clock::NextFixedStep() {
    // The tolerance keeps 0.02 s steps from slipping a frame through float rounding.
    if (fixedAccumulator_ + 1e-6 < kFixedStep) return false;
    fixedAccumulator_ -= kFixedStep;
    fixedTime_ += kFixedStep;
    inFixedStep_ = true;
    return true;
}

}  // namespace engine
