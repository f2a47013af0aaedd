/*
 * Turns clock readings into frame steps of at most 1/20 s: after a 2 s stall, Tick returns 0.05.
 */
#include "platform/device/desktop/frame_clock.h"

#include <algorithm>

namespace engine {

float FrameClock::Tick(double now) {
    double step = started_ && now >= last_ ? now - last_ : kFirstStep;
    started_ = true;
    last_ = now;
    return static_cast<float>(std::min(step, kMaxStep));
}

}  // namespace engine
