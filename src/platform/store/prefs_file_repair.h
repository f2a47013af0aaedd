#pragma once
// Replacing a damaged store file so that a kill at any moment loses nothing: the fresh file is
// made and filled under a temporary name, the damaged one is moved aside, and the fresh one is
// moved into place last. Until that last rename the damaged file (or, after it moved aside,
// the finished fresh one) is what the next run finds, and that run carries the repair on.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/store/prefs_table.h"

namespace engine {

// "<file>.repair": where the fresh file is built.
std::filesystem::path RepairFileName(const std::filesystem::path& file);

struct PrefsRepair {
    bool done = false;
    std::optional<std::filesystem::path> aside;  // where the damaged file went
    std::string error;                           // why it could not be done
};

// Builds the fresh file holding `salvaged`, moves `file` aside and the fresh file into its
// place. When the fresh file cannot be made, the damaged file stays where it is.
PrefsRepair RepairPrefsFile(const std::filesystem::path& file, const prefs_table::Rows& salvaged);

// A run killed after the damaged file moved aside and before the fresh one moved in leaves no
// `file` and a finished "<file>.repair": this moves it into place (true). A leftover repair file
// that is not finished is removed; the damaged file it came from still holds everything.
bool FinishInterruptedRepair(const std::filesystem::path& file, std::string& error);

}  // namespace engine
