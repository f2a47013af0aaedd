#pragma once
// Standard Base64 ("+" and "/", "=" padding), as the saved boolean arrays use it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string Base64Encode(const std::vector<std::uint8_t>& bytes);
// Empty when the text is not valid Base64 (bad character, bad length, misplaced padding).
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace engine
