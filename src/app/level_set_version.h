#pragma once
// A short fingerprint of a folder's level files (their names and bytes, in file-name order): a
// recording made on other levels would not play the same, so a replay checks it first.
#include <filesystem>
#include <string>

namespace app {

std::string LevelSetVersion(const std::filesystem::path& directory);

}  // namespace app
