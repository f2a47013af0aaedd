#include "levels/level_error.h"

namespace levels {
namespace {

// Text from a level file (names, JSON excerpts, the file name itself) shown on one line:
// control characters become '?' and a very long part is cut, as links are in log lines.
std::string shown(const std::string& text) {
  constexpr std::size_t kLongest = 300;
  std::string out = text.substr(0, kLongest);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  if (text.size() > kLongest) out += "...";
  return out;
}

}  // namespace

std::string LevelError::message() const {
  std::string out = shown(file);
  for (const std::string* part : {&field, &reason}) {
    if (part->empty()) continue;
    out += (out.empty() ? "" : ": ") + shown(*part);
  }
  return out;
}

}  // namespace levels
