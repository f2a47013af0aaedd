/*
 * Rounds to nearest, corrects exact halves and clamps before the cast, which is undefined out of
 * range; NaN gives 0.
 */
#include "platform/core/rounding.h"

#include <climits>
#include <cmath>

namespace engine {

int RoundHalfToEven(double value) {
    if (std::isnan(value)) return 0;
    double nearest = std::round(value);
    // std::round moves halves away from zero, so they are redone at half size: 2.5 becomes 1.25,
    // rounds to 1 and doubles to 2.
    if (std::fabs(value - std::trunc(value)) == 0.5) nearest = 2 * std::round(value / 2);
    if (nearest >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (nearest <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(nearest);
}

}  // namespace engine
