#include "levels/level_error.h"

namespace levels {

std::string LevelError::message() const {
  std::string out = file;
  for (const std::string* part : {&field, &reason}) {
    if (part->empty()) continue;
    out += (out.empty() ? "" : ": ") + *part;
  }
  return out;
}

}  // namespace levels
