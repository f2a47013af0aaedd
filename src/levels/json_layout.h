#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace levels {

// Pretty-prints JSON for people who read diffs: a value that fits on one line of `width`
// columns stays on one line, larger objects and arrays get one member per line.
std::string layoutJson(const nlohmann::ordered_json& value, std::size_t width = 100);

}  // namespace levels
