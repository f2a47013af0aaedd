#pragma once
// Where the shipped level files are, for tests that play them.
#include <filesystem>

namespace testing_support {

inline std::filesystem::path ShippedLevels() { return std::filesystem::path(RB_SOURCE_DIR) / "levels"; }

}  // namespace testing_support
