/*
 * Chooses the directory for the player's files and creates it when it is missing.
 * PrepareDataDirectory gets the path from ResolveDataDirectory, which takes the first usable of
 * its sources, and then touches the disk; ResolveDataDirectory itself creates nothing. Variables
 * are read through the lookup passed in, so the choice does not depend on the real process
 * environment.
 */
#include "platform/store/data_directory.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {
constexpr const char* kAppFolder = "roadblocks";

// Unset, empty and relative values all count as absent, so the caller moves on to its next choice:
// "me" gives nothing, "/home/me" gives that path.
std::optional<std::filesystem::path> AbsoluteVariable(const EnvironmentLookup& environment, std::string_view name) {
    std::optional<std::string> value = environment(name);
    if (!value || value->empty()) return std::nullopt;
    std::filesystem::path path(*value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}
}  // namespace

std::optional<std::string> ProcessEnvironment(std::string_view name) {
    // getenv needs a terminated string, which a string_view does not promise, hence the copy. The
    // result is copied as well, because a later change of the environment can invalidate the
    // pointer.
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

std::optional<std::filesystem::path> ResolveDataDirectory(const std::string& explicitDirectory,
                                                          const EnvironmentLookup& environment) {
    if (!explicitDirectory.empty()) {
        std::error_code ec;
        std::filesystem::path absolute = std::filesystem::absolute(explicitDirectory, ec);
        // When no absolute form can be worked out, the path is used as given.
        return ec ? std::filesystem::path(explicitDirectory) : absolute;
    }
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (auto xdg = AbsoluteVariable(environment, "XDG_DATA_HOME")) return *xdg / kAppFolder;
    if (auto home = AbsoluteVariable(environment, "HOME")) return *home / ".local" / "share" / kAppFolder;
    return std::nullopt;
}

std::optional<std::filesystem::path> PrepareDataDirectory(const std::string& explicitDirectory,
                                                          const EnvironmentLookup& environment, Log& log) {
    std::optional<std::filesystem::path> directory = ResolveDataDirectory(explicitDirectory, environment);
    if (!directory) {
        log.Problem("No data directory: neither XDG_DATA_HOME nor HOME is an absolute path");
        return std::nullopt;
    }
    std::error_code ec;
    bool created = std::filesystem::create_directories(*directory, ec);
    // True only when a directory was made, so the rights of one that was already there stay as the
    // player set them.
    if (created) {
        // Progress is the player's own business; failing to narrow the rights is no reason to stop.
        std::error_code ignored;
        std::filesystem::permissions(*directory, std::filesystem::perms::owner_all, ignored);
    }
    // Failure shows in `ec` alone: a false `created` without an error means that the directory
    // existed before.
    if (ec) {
        log.Problem("Cannot create the data directory " + directory->string(), ": ", ec.message());
        return std::nullopt;
    }
    return directory;
}

}  // namespace engine
