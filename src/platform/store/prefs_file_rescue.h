#pragma once
// What happens to a store file that cannot be used: its readable values are copied out and the
// file is renamed out of the way, never deleted, so nothing the player had is thrown away.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/store/prefs_table.h"

namespace engine {

// The values that can still be read, without writing to the file.
prefs_table::Rows SalvagePrefsFile(const std::filesystem::path& file);

// Renames `file` to "<file>.corrupt-N" with the first N not taken, and its journal files with
// it so they stay paired. The new name, or nothing (with `error` set) when it could not move.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);

// A kill while moving a file aside can leave its journal behind: it belongs with the newest
// "<file>.corrupt-N", and must never be played into a fresh file that takes the name.
bool MoveOrphanJournalsAside(const std::filesystem::path& file, std::string& error);

// A rename that never replaces what is already at `to` (it fails with EEXIST instead), so a
// file moved aside or into place cannot bury another one.
void RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& ec);

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix);

}  // namespace engine
