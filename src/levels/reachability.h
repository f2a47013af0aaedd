#pragma once

#include <cstddef>
#include <optional>

#include "levels/slide_model.h"

namespace levels {

// Whether any solved layout can be reached by slides at all, found by visiting every layout
// reachable from the start; none when there are more than `maxLayouts` to visit. Slides can
// always be undone, so the answer does not depend on which block moves first.
std::optional<bool> solvedLayoutReachable(const SlideModel& model, std::size_t maxLayouts);

}  // namespace levels
