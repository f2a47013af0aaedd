/*
 * Clamps the fill amount, so 1.2 becomes 1.
 */
#include "platform/ui/image.h"

#include <algorithm>

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount_ = amount > 0 ? std::min(amount, 1.0f) : 0.0f;
}

}  // namespace engine
