#pragma once
// The links the game may hand to the system: web pages (store pages among them), written in plain
// printable ASCII with no spaces, so that no link can turn into something else on the way.
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kLongestUrl = 4096;

// http:// or https:// (scheme in any case) followed by a non-empty authority.
bool IsOpenableUrl(std::string_view url);
// The link as a log line may show it: anything unprintable becomes '?', long ones are cut.
std::string UrlForLog(std::string_view url);

}  // namespace engine
