/*
 * Stores pattern tables on disk, one binary file per rule, and hands them back on later runs.
 * ruleText() spells the rule out; its hash names the file, and the text itself lies inside, so two
 * rules whose hashes clash are still told apart. load() first calls read(), which accepts a file
 * only after decode() and PatternDatabases::fromGroups both agree to it; otherwise it builds the
 * tables and passes them to write(). A file that cannot be used comes back as missing tables, and
 * a failed write as a message, so load() still returns what it built.
 */
#include "levels/pattern_table_cache.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace levels {

namespace {

constexpr char kMagic[8] = {'R', 'B', 'P', 'T', 'A', 'B', 'L', '1'};
// Goes up whenever what a table holds for the same rule changes (how the build counts slides),
// or how the file is laid out or checked.
constexpr std::uint32_t kVersion = 3;

// Everything the tables depend on, as text: the version, board, table size and each kind's
// blocks and cells.
std::string ruleText(const SlideModel& model, std::uint64_t maxEntries, bool followEmptyCell) {
  // The file name and the comparison in decode() both hang on this exact text, so rewording or
  // reordering it makes every kept file miss. For example, 9 cells, 1000 entries, one empty cell
  // and one kind with two blocks at home on 0 and 1 give "v3 cells 9 entries 1000 empty 1 followed
  // | 2: 0 1".
  std::string text = "v" + std::to_string(kVersion) + " cells " + std::to_string(model.cellCount()) + " entries " +
                     std::to_string(maxEntries) + " empty " + std::to_string(model.countOf(0)) +
                     (followEmptyCell ? " followed" : " ignored");
  for (int kind = 1; kind < model.kinds(); ++kind) {
    text += " | " + std::to_string(model.countOf(kind)) + ":";
    for (int cell : model.solvedCells(kind)) text += " " + std::to_string(cell);
  }
  return text;
}

// FNV-1a taken eight bytes at a time (then byte by byte for the tail): a byte at a time, the
// check of a game's tables cost more than reading them did.
std::uint64_t checksum(const char* bytes, std::size_t size) {
  constexpr std::uint64_t kPrime = 1099511628211ull;
  std::uint64_t hash = 1469598103934665603ull;
  std::size_t at = 0;
  // Whole words first: 13 bytes make one word here and leave five for the loop below.
  for (; at + sizeof(std::uint64_t) <= size; at += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    // Copied rather than read through a cast pointer, since the bytes need not be aligned for a
    // 64-bit number.
    std::memcpy(&word, bytes + at, sizeof word);
    hash = (hash ^ word) * kPrime;
  }
  // Without the unsigned cast, a byte above 127 would be sign-extended where char is signed and
  // change the upper bits of the hash too.
  for (; at < size; ++at) hash = (hash ^ static_cast<unsigned char>(bytes[at])) * kPrime;
  return hash;
}

class Writer {
 public:
  void bytes(const void* data, std::size_t size) { out_.append(static_cast<const char*>(data), size); }
  void u32(std::uint32_t v) { bytes(&v, sizeof v); }
  void u64(std::uint64_t v) { bytes(&v, sizeof v); }
  std::string& text() { return out_; }

 private:
  std::string out_;
};

// A cursor that checks bounds. at_ never passes the end, so the subtraction cannot wrap, and a
// read that does not fit changes neither at_ nor the target. It refers to the string, which must
// outlive it.
class Reader {
 public:
  explicit Reader(const std::string& in) : in_(in) {}
  bool bytes(void* data, std::size_t size) {
    if (in_.size() - at_ < size) return false;
    std::memcpy(data, in_.data() + at_, size);
    at_ += size;
    return true;
  }
  bool u32(std::uint32_t& v) { return bytes(&v, sizeof v); }
  bool u64(std::uint64_t& v) { return bytes(&v, sizeof v); }
  std::size_t left() const { return in_.size() - at_; }

 private:
  const std::string& in_;
  std::size_t at_ = 0;
};

// Magic, version, rule text, groups (kinds, weights, distances), then the checksum of all
// that. Numbers in the machine's byte order: the file never leaves the machine.
std::string encode(const std::string& rule, const PatternDatabases& tables) {
  Writer w;
  w.bytes(kMagic, sizeof kMagic);
  w.u32(kVersion);
  w.u32(static_cast<std::uint32_t>(rule.size()));
  w.bytes(rule.data(), rule.size());
  w.u32(static_cast<std::uint32_t>(tables.groups().size()));
  for (const auto& group : tables.groups()) {
    w.u32(static_cast<std::uint32_t>(group.kinds.size()));
    for (std::size_t j = 0; j < group.kinds.size(); ++j) {
      w.u32(static_cast<std::uint32_t>(group.kinds[j]));
      w.u32(group.weights[j]);
    }
    w.u64(group.distance.size());
    w.bytes(group.distance.data(), group.distance.size());
  }
  // The sum is worked out before u64 appends it, so it covers exactly the bytes ahead of it.
  w.u64(checksum(w.text().data(), w.text().size()));
  return std::move(w.text());
}

std::optional<std::vector<PatternDatabases::Group>> decode(const std::string& in, const std::string& rule,
                                                          std::uint64_t maxEntries) {
  // An empty or tiny file stops here; otherwise the subtraction below would wrap round.
  if (in.size() < sizeof(std::uint64_t)) return std::nullopt;
  const std::size_t body = in.size() - sizeof(std::uint64_t);
  std::uint64_t sum = 0;
  std::memcpy(&sum, in.data() + body, sizeof sum);
  // Damage and truncation are caught before any count in the file is acted on. The checks that
  // follow still matter, because a matching sum only shows that the bytes are as they were summed,
  // not that they follow this layout.
  if (sum != checksum(in.data(), body)) return std::nullopt;
  Reader r(in);
  char magic[sizeof kMagic];
  std::uint32_t version = 0;
  std::uint32_t ruleSize = 0;
  if (!r.bytes(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0) return std::nullopt;
  // The length is compared before the string is made, so its size comes from the caller's rule and
  // not from the file.
  if (!r.u32(version) || version != kVersion || !r.u32(ruleSize) || ruleSize != rule.size()) return std::nullopt;
  std::string stored(ruleSize, '\0');
  if (!r.bytes(stored.data(), ruleSize) || stored != rule) return std::nullopt;
  std::uint32_t groups = 0;
  if (!r.u32(groups) || groups > 64) return std::nullopt;
  std::vector<PatternDatabases::Group> out(groups);
  for (auto& group : out) {
    std::uint32_t kinds = 0;
    if (!r.u32(kinds) || kinds > 64) return std::nullopt;
    for (std::uint32_t j = 0; j < kinds; ++j) {
      std::uint32_t kind = 0;
      std::uint32_t weight = 0;
      if (!r.u32(kind) || !r.u32(weight)) return std::nullopt;
      group.kinds.push_back(static_cast<int>(kind));
      group.weights.push_back(weight);
    }
    std::uint64_t size = 0;
    // Checked before resize, so a wrong size cannot ask for a huge allocation. left() still
    // includes the eight bytes of the checksum; a table that ran into them would be turned away by
    // the test after the loop.
    if (!r.u64(size) || size > maxEntries || size > r.left()) return std::nullopt;
    group.distance.resize(size);
    if (!r.bytes(group.distance.data(), size)) return std::nullopt;
  }
  // Exactly the checksum must remain, so extra bytes after the last group are refused as well.
  if (r.left() != sizeof(std::uint64_t)) return std::nullopt;
  return out;
}

std::optional<std::string> readWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  // The stream was opened at its end, so the position is the file's size; tellg gives -1 on
  // failure.
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  // In one read: a character at a time, reading a game's tables took milliseconds.
  if (!in.read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

// Written beside the file and renamed over it, so a reader never sees half a file and two
// processes writing the same tables leave one whole copy.
std::string writeWhole(const std::filesystem::path& file, const std::string& bytes) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return "cannot make " + file.parent_path().string() + ": " + error.message();
  std::filesystem::path part = file;
  // The process id gives each process its own part file, and staying in the target's directory
  // keeps the rename within one directory.
  part += ".part" + std::to_string(::getpid());
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test, because buffered bytes may only reach the disk now and a full disk
    // may only show at this point.
    out.close();
    if (!out) {
      std::filesystem::remove(part, error);
      return "cannot write " + part.string();
    }
  }
  std::filesystem::rename(part, file, error);
  if (error) {
    std::filesystem::remove(part, error);
    return "cannot write " + file.string() + ": " + error.message();
  }
  return "";
}

}  // namespace

std::optional<std::filesystem::path> PatternTableCache::userDirectory() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  // An empty or relative value counts as unset and falls through to HOME.
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "roadblocks";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".cache" / "roadblocks";
  return std::nullopt;
}

std::filesystem::path PatternTableCache::fileFor(const SlideModel& model, std::uint64_t maxEntries,
                                                 bool followEmptyCell) const {
  const std::string rule = ruleText(model, maxEntries, followEmptyCell);
  char name[40];
  std::snprintf(name, sizeof name, "patterns-%016llx.bin",
                static_cast<unsigned long long>(checksum(rule.data(), rule.size())));
  return directory_ / name;
}

PatternTableCache::Kept PatternTableCache::read(const SlideModel& model, std::uint64_t maxEntries,
                                                bool followEmptyCell) const {
  const std::filesystem::path file = fileFor(model, maxEntries, followEmptyCell);
  Kept kept;
  std::error_code error;
  // An error while looking counts as no file. Once set, present stays true even if the contents
  // are refused below, which is how write() knows that it replaced something.
  kept.present = std::filesystem::exists(file, error);
  if (!kept.present) return kept;
  if (const auto bytes = readWhole(file)) {
    if (auto groups = decode(*bytes, ruleText(model, maxEntries, followEmptyCell), maxEntries)) {
      if (auto tables = PatternDatabases::fromGroups(model, maxEntries, std::move(*groups))) {
        kept.tables = std::make_shared<const PatternDatabases>(std::move(*tables));
      }
    }
  }
  return kept;
}

std::string PatternTableCache::write(const SlideModel& model, std::uint64_t maxEntries, bool followEmptyCell,
                                     const Kept& read, const PatternDatabases& built) const {
  const std::filesystem::path file = fileFor(model, maxEntries, followEmptyCell);
  std::string problem = writeWhole(file, encode(ruleText(model, maxEntries, followEmptyCell), built));
  // A failed write takes precedence over this message. A non-empty result therefore does not mean
  // that the tables were not kept.
  if (read.present && problem.empty()) problem = file.string() + " was damaged or out of date; built again";
  return problem;
}

PatternTableCache::Tables PatternTableCache::load(const SlideModel& model, std::uint64_t maxEntries,
                                                  bool followEmptyCell) const {
  Tables result;
  const Kept kept = read(model, maxEntries, followEmptyCell);
  if (kept.tables) {
    result.tables = kept.tables;
    result.read = true;
    return result;
  }
  auto built = std::make_shared<const PatternDatabases>(model, maxEntries, followEmptyCell);
  // Must come before the move below, which empties built.
  result.problem = write(model, maxEntries, followEmptyCell, kept, *built);
  result.tables = std::move(built);
  return result;
}

}  // namespace levels
