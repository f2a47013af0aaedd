#pragma once
// Whole numbers from floats as the game rounds them: to the nearest, an exact half going to the
// even neighbour (2.5 gives 2, 3.5 gives 4), whatever the floating-point rounding mode.
// Values beyond the range of int stop at its ends instead of overflowing.
namespace engine {

int RoundHalfToEven(double value);

}  // namespace engine
