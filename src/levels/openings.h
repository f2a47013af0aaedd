#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "levels/direction.h"

namespace levels {

// The sides of a cell through which its road leaves it, as a bit set over Direction.
class Openings {
 public:
  constexpr Openings() = default;
  constexpr Openings(std::initializer_list<Direction> sides) {
    for (Direction d : sides) bits_ |= bit(d);
  }

  bool has(Direction d) const { return (bits_ & bit(d)) != 0; }
  bool empty() const { return bits_ == 0; }
  int count() const;
  // The set as bits, 1 << Direction for each side: a small index for tables by kind of piece.
  std::uint8_t bits() const { return bits_; }
  // The openings of the same tile turned by quarter turns about y (+1 is +90 degrees).
  Openings rotated(int quarterTurns) const;
  // How level text draws the piece: | - straight; L F 7 J curves shaped like the letters'
  // corners (L joins forward and right, F right and back, 7 back and left, J left and
  // forward); # no road; ? any other set of sides.
  char glyph() const;

  friend bool operator==(Openings, Openings) = default;

 private:
  static constexpr std::uint8_t bit(Direction d) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(d));
  }
  std::uint8_t bits_ = 0;
};

// Quarter turns (0..3) of an Euler rotation that only turns about y by a multiple of 90
// degrees; none for any other rotation, which a square block cannot take on the board.
std::optional<int> quarterTurnsOf(float xDegrees, float yDegrees, float zDegrees);

}  // namespace levels
