/*
 * Salvages rows from a damaged store file and renames the file out of the way together with
 * SQLite's side files. Copies are numbered, and the lowest free number is taken: "prefs.db"
 * becomes "prefs.db.corrupt-1", and its journal "prefs.db.corrupt-1-journal". A shared number
 * keeps the pair together for SQLite when the copy is opened later. If a move stops between the
 * file and its side files, MoveOrphanJournalsAside brings the rest after it.
 */
#include "platform/store/prefs_file_rescue.h"

#include <fcntl.h>
#include <stdio.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace engine {
namespace {

constexpr std::array<const char*, 3> kJournalSuffixes = {"-journal", "-wal", "-shm"};
constexpr int kMostAsideCopies = 1000;

// A number counts as taken even if only a side file uses it, since a copy placed there would be
// paired with a foreign journal. A path whose status cannot be read counts as taken as well.
bool Taken(const std::filesystem::path& candidate) {
    std::error_code ec;
    if (std::filesystem::symlink_status(candidate, ec).type() != std::filesystem::file_type::not_found) return true;
    for (const char* suffix : kJournalSuffixes)
        if (std::filesystem::symlink_status(WithSuffix(candidate, suffix), ec).type() !=
            std::filesystem::file_type::not_found)
            return true;
    return false;
}

std::filesystem::path AsideName(const std::filesystem::path& file, int n) {
    return WithSuffix(file, ".corrupt-" + std::to_string(n));
}

}  // namespace

void RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& ec) {
    ec.clear();
    // The look and the rename are one step for the kernel: if the target has appeared in the
    // meantime, this fails with EEXIST instead of overwriting it.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
    if (errno != EINVAL && errno != ENOSYS) {
        ec.assign(errno, std::generic_category());
        return;
    }
    // A file system that cannot promise it: the caller has looked, so a plain rename.
    std::filesystem::rename(from, to, ec);
}

// Appending with += extends the file name itself, where the / operator would add a new path
// component.
std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path out = file;
    out += suffix;
    return out;
}

prefs_table::Rows SalvagePrefsFile(const std::filesystem::path& file) {
    // Only a regular file can hold values; reading a pipe would never end.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {};
    int rc = SQLITE_OK;
    SqliteDb db = OpenSqlite(file, SQLITE_OPEN_READONLY, rc);
    if (rc != SQLITE_OK) return {};
    return prefs_table::ReadableRows(db.get());
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error) {
    for (int n = 1; n <= kMostAsideCopies; ++n) {
        std::filesystem::path aside = AsideName(file, n);
        if (Taken(aside)) continue;
        std::error_code ec;
        RenameNoReplace(file, aside, ec);
        // The name was taken between the look and the rename, so the next number is tried; other
        // errors end the search.
        if (ec.value() == EEXIST) continue;
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
        // A journal left behind would be played into the fresh file that takes this name.
        for (const char* suffix : kJournalSuffixes) {
            std::filesystem::path journal = WithSuffix(file, suffix);
            if (std::filesystem::exists(journal, ec)) RenameNoReplace(journal, WithSuffix(aside, suffix), ec);
            // The main file has already moved by now and is not moved back, so the message names
            // both paths.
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

bool MoveOrphanJournalsAside(const std::filesystem::path& file, std::string& error) {
    int newest = 0;
    std::error_code ec;
    // The scan does not stop at a gap: with copies 1 and 3 on disk, newest ends as 3.
    for (int n = 1; n <= kMostAsideCopies; ++n)
        if (std::filesystem::symlink_status(AsideName(file, n), ec).type() != std::filesystem::file_type::not_found)
            newest = n;
    for (const char* suffix : kJournalSuffixes) {
        std::filesystem::path journal = WithSuffix(file, suffix);
        if (!std::filesystem::exists(journal, ec)) continue;
        std::filesystem::path to = WithSuffix(AsideName(file, newest), suffix);
        // Without a copy there is nothing the journal could belong to, and a copy that already has
        // such a side file keeps its own. Both cases are refused, and side files moved earlier in
        // the loop stay moved.
        if (newest == 0 || std::filesystem::exists(to, ec)) {
            error = "a journal " + journal.string() + " without its file is in the way";
            return false;
        }
        RenameNoReplace(journal, to, ec);
        if (ec) {
            error = "cannot move " + journal.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace engine
