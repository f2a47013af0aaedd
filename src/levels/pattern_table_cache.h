#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "levels/pattern_databases.h"
#include "levels/slide_model.h"

namespace levels {

// Pattern tables kept in files between runs: building them takes seconds, reading them back a
// few milliseconds. One file per rule and table size, named by a hash of both and holding the
// whole description of the rule, so two rules never share a file. A file that is short, of
// another rule or version, or whose checksum does not match is built again and written anew.
class PatternTableCache {
 public:
  explicit PatternTableCache(std::filesystem::path directory) : directory_(std::move(directory)) {}

  // $XDG_CACHE_HOME/roadblocks when that is an absolute path, else ~/.cache/roadblocks; none
  // without either.
  static std::optional<std::filesystem::path> userDirectory();

  struct Tables {
    std::shared_ptr<const PatternDatabases> tables;
    bool read = false;    // taken from the file rather than built
    std::string problem;  // why the file could not be read or written, when it matters
  };
  // Tables as PatternDatabases(model, maxEntries, followEmptyCell) builds them: read when kept,
  // else built and kept.
  Tables load(const SlideModel& model, std::uint64_t maxEntries, bool followEmptyCell = true) const;

  // The two halves of load, for a caller that builds the tables itself in between.
  struct Kept {
    std::shared_ptr<const PatternDatabases> tables;  // none when there is no file or it is no good
    bool present = false;                            // a file was there
  };
  Kept read(const SlideModel& model, std::uint64_t maxEntries, bool followEmptyCell = true) const;
  // Keeps tables built because read had none; why they could not be kept, or why the file
  // present was not taken, when it matters.
  std::string write(const SlideModel& model, std::uint64_t maxEntries, bool followEmptyCell, const Kept& read,
                    const PatternDatabases& built) const;

  std::filesystem::path fileFor(const SlideModel& model, std::uint64_t maxEntries, bool followEmptyCell = true) const;

 private:
  std::filesystem::path directory_;
};

}  // namespace levels
