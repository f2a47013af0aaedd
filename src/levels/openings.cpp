/*
 * Counts, draws and turns the set of sides by which a road leaves a cell, and reduces an Euler
 * rotation to the number of quarter turns such a set can be rotated by.
 */
#include "levels/openings.h"

#include <cmath>

namespace levels {

int Openings::count() const {
  int n = 0;
  for (Direction d : kAllDirections) n += has(d) ? 1 : 0;
  return n;
}

char Openings::glyph() const {
  using D = Direction;
  if (empty()) return '#';
  // Equality compares the bits, so the order in which the two sides are listed does not matter.
  if (*this == Openings{D::forward, D::back}) return '|';
  if (*this == Openings{D::left, D::right}) return '-';
  if (*this == Openings{D::forward, D::right}) return 'L';
  if (*this == Openings{D::right, D::back}) return 'F';
  if (*this == Openings{D::back, D::left}) return '7';
  if (*this == Openings{D::left, D::forward}) return 'J';
  return '?';
}

Openings Openings::rotated(int quarterTurns) const {
  Openings out;
  for (Direction d : kAllDirections) {
    if (has(d)) out.bits_ |= bit(turnedClockwise(d, quarterTurns));
  }
  return out;
}

std::optional<int> quarterTurnsOf(float xDegrees, float yDegrees, float zDegrees) {
  constexpr double kTolerance = 1e-3;
  const auto isWholeTurn = [&](double degrees) {
    const double turns = degrees / 360.0;
    return std::isfinite(degrees) && std::abs(turns - std::round(turns)) * 360.0 < kTolerance;
  };
  if (!isWholeTurn(xDegrees) || !isWholeTurn(zDegrees) || !std::isfinite(yDegrees)) {
    return std::nullopt;
  }
  const double quarters = static_cast<double>(yDegrees) / 90.0;
  const double rounded = std::round(quarters);
  if (std::abs(quarters - rounded) * 90.0 >= kTolerance) return std::nullopt;
  // fmod runs before the cast so that a huge angle still fits the integer. It keeps the sign,
  // which the next line folds into range: -90 degrees gives q = -1, then (-1 + 4) % 4 = 3.
  const long long q = static_cast<long long>(std::fmod(rounded, 4.0));
  return static_cast<int>((q % 4 + 4) % 4);
}

}  // namespace levels
