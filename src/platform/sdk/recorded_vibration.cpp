/*
 * Zero and negative lengths are dropped; the list only grows, in call order.
 */
#include "platform/sdk/recorded_vibration.h"

namespace engine {

void RecordedVibration::Vibrate(int milliseconds) {
    if (milliseconds > 0) requests_.push_back(milliseconds);
}

}  // namespace engine
