#include "platform/store/prefs_file_rescue.h"

#include <array>
#include <system_error>

namespace engine {
namespace {

constexpr std::array<const char*, 3> kJournalSuffixes = {"-journal", "-wal", "-shm"};
constexpr int kMostAsideCopies = 1000;

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path out = file;
    out += suffix;
    return out;
}

bool Taken(const std::filesystem::path& candidate) {
    std::error_code ec;
    if (std::filesystem::symlink_status(candidate, ec).type() != std::filesystem::file_type::not_found) return true;
    for (const char* suffix : kJournalSuffixes)
        if (std::filesystem::symlink_status(WithSuffix(candidate, suffix), ec).type() !=
            std::filesystem::file_type::not_found)
            return true;
    return false;
}

}  // namespace

prefs_table::Rows SalvagePrefsFile(const std::filesystem::path& file) {
    int rc = SQLITE_OK;
    SqliteDb db = OpenSqlite(file, SQLITE_OPEN_READONLY, rc);
    if (rc != SQLITE_OK) return {};
    return prefs_table::ReadableRows(db.get());
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error) {
    for (int n = 1; n <= kMostAsideCopies; ++n) {
        std::filesystem::path aside = WithSuffix(file, ".corrupt-" + std::to_string(n));
        if (Taken(aside)) continue;
        std::error_code ec;
        std::filesystem::rename(file, aside, ec);
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
        // A journal left behind would be played into the fresh file that takes this name.
        for (const char* suffix : kJournalSuffixes) {
            std::filesystem::path journal = WithSuffix(file, suffix);
            if (std::filesystem::exists(journal, ec)) std::filesystem::rename(journal, WithSuffix(aside, suffix), ec);
            if (ec) {
                error = "moved to " + aside.string() + " but not its journal " + journal.string() + ": " + ec.message();
                return std::nullopt;
            }
        }
        return aside;
    }
    error = "too many earlier copies next to it";
    return std::nullopt;
}

}  // namespace engine
