/*
 * Clamps alpha; NaN fails the comparison and becomes 0.
 */
#include "platform/ui/graphic.h"

#include <algorithm>

namespace engine {

void Graphic::SetAlpha(float alpha) {
    color.a = alpha > 0 ? std::min(alpha, 1.0f) : 0.0f;
}

}  // namespace engine
