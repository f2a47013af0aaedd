#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace levels {

struct JsonDocument {
  nlohmann::json value;
  std::optional<std::string> repeatedKey;  // the first key written twice in one object
};

// Parses JSON text in one pass, noting a key repeated in one object (the value kept is the last,
// as the parser's own reading does). Throws nlohmann::json::exception on malformed text.
JsonDocument parseJsonDocument(std::string_view text);

}  // namespace levels
