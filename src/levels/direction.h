#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "levels/vec3.h"

namespace levels {

// A slide direction, and equally a side of a cell. Listed clockwise seen from above, so a
// quarter turn about y (+90 degrees turns forward into right) adds one.
enum class Direction : std::uint8_t { forward, right, back, left };

inline constexpr std::array<Direction, 4> kAllDirections = {Direction::forward, Direction::right,
                                                            Direction::back, Direction::left};

std::string_view directionName(Direction d);
std::optional<Direction> parseDirection(std::string_view name);
Direction opposite(Direction d);
Direction turnedClockwise(Direction d, int quarterTurns);

// Unit vector along the world axis: right (1,0,0), left (-1,0,0), forward (0,0,1), back (0,0,-1).
Vec3 unitVector(Direction d);
// Change of row and column when stepping one cell that way: forward goes towards row 0.
int rowStep(Direction d);
int columnStep(Direction d);

}  // namespace levels
