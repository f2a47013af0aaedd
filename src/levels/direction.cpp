/*
 * Ties each direction's name, world vector and grid step to its enum value.
 */
#include "levels/direction.h"

namespace levels {

namespace {
// Indexed by the enum's value, so the order must match Direction.
constexpr std::array<std::string_view, 4> kNames = {"forward", "right", "back", "left"};
}

std::string_view directionName(Direction d) { return kNames[static_cast<std::size_t>(d)]; }

std::optional<Direction> parseDirection(std::string_view name) {
  for (Direction d : kAllDirections) {
    if (directionName(d) == name) return d;
  }
  return std::nullopt;
}

Direction opposite(Direction d) { return turnedClockwise(d, 2); }

Direction turnedClockwise(Direction d, int quarterTurns) {
  // The remainder is taken first, so a large count cannot overflow, and adding 4 lifts negative
  // ones: forward with -1 gives (0 - 1 + 4) % 4 = 3, left.
  const int turned = (static_cast<int>(d) + quarterTurns % 4 + 4) % 4;
  return static_cast<Direction>(turned);
}

Vec3 unitVector(Direction d) {
  switch (d) {
    case Direction::forward: return {0.0f, 0.0f, 1.0f};
    case Direction::right: return {1.0f, 0.0f, 0.0f};
    case Direction::back: return {0.0f, 0.0f, -1.0f};
    case Direction::left: return {-1.0f, 0.0f, 0.0f};
  }
  return {};
}

int rowStep(Direction d) {
  if (d == Direction::forward) return -1;
  if (d == Direction::back) return 1;
  return 0;
}

int columnStep(Direction d) {
  if (d == Direction::right) return 1;
  if (d == Direction::left) return -1;
  return 0;
}

}  // namespace levels
