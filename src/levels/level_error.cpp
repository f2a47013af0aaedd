#include "levels/level_error.h"

namespace levels {

std::string LevelError::message() const {
  std::string out = file.empty() ? std::string("level") : file;
  if (!field.empty()) out += ": " + field;
  out += ": " + reason;
  return out;
}

}  // namespace levels
