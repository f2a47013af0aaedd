/*
 * Places the object at the fraction of its line given by elapsed time wrapped at `seconds`.
 */
#include "puzzle/loop_drive.h"

#include <cmath>

#include "platform/core/engine.h"

void LoopDrive::Update() {
    // Turns away NaN as well as zero and negative durations.
    if (!(seconds > 0)) return;
    elapsed_ = std::fmod(elapsed_ + engine().time().deltaTime(), seconds);
    object().SetPosition(from + (to - from) * (elapsed_ / seconds));
}
