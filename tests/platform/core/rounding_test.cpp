/*
 * Checks that RoundHalfToEven sends exact halves to the even neighbour (2.5 to 2, 3.5 to 4),
 * clamps values beyond int to its limits and turns NaN into 0.
 */
#include "platform/core/rounding.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

TEST(RoundHalfToEven, HalvesGoToTheEvenNeighbourAndTheEndsOfIntHold) {
    struct Case {
        double value;
        int rounded;
    };
    for (Case c : {Case{2.5, 2}, Case{3.5, 4}, Case{178.5, 178}, Case{185.5, 186}, Case{-2.5, -2}, Case{-3.5, -4},
                   Case{2.4999, 2}, Case{2.5001, 3}, Case{0, 0}, Case{1e12, INT_MAX}, Case{-1e12, INT_MIN},
                   Case{NAN, 0}})
        EXPECT_EQ(engine::RoundHalfToEven(c.value), c.rounded) << c.value;
}

}  // namespace
