#pragma once
// The real game scene on the headless device, as the player meets it: every shipped level
// built, one of them open, and slides made through the real input path.
#include <filesystem>
#include <optional>

#include "levels/solver.h"
#include "platform/device/headless/headless_device.h"

namespace bench {

inline const std::filesystem::path kShippedLevels = std::filesystem::path(RB_SOURCE_DIR) / "levels";

// Loads the game scene with `level` pinned (0 for the saved progress) and runs until the
// board takes swipes; false when it never does.
bool OpenLevel(engine::HeadlessDevice& device, int level);
// The solver's next slide on the open board, if any.
std::optional<levels::Move> NextSlide();
// Swipes `move` on the screen and runs until the slide is over; false when it never ends.
bool Slide(engine::HeadlessDevice& device, const levels::Move& move);
// True while the car drives the road.
bool Driving(engine::Engine& engine);

}  // namespace bench
