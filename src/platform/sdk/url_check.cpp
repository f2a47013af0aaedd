/*
 * Decides which links may be opened and shortens links for log lines. IsOpenableUrl narrows down
 * in steps: length, characters, scheme, then the start of the authority. UrlForLog also gets links
 * that failed those steps, so it assumes nothing about its input.
 */
#include "platform/sdk/url_check.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {
constexpr std::array<std::string_view, 2> kSchemes = {"http", "https"};
constexpr std::size_t kLongestLoggedUrl = 200;

// Where char is signed, bytes from 0x80 up are negative and fail the first test; where it is
// unsigned, they fail the second.
bool Printable(char c) { return c > ' ' && c < 0x7f; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only `a` is lowered, so `b` must be lower case already, as the entries of kSchemes are.
bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == y; });
}
}  // namespace

bool IsOpenableUrl(std::string_view url) {
    if (url.empty() || url.size() > kLongestUrl) return false;
    if (!std::all_of(url.begin(), url.end(), Printable)) return false;
    std::size_t colon = url.find("://");
    if (colon == std::string_view::npos) return false;
    std::string_view scheme = url.substr(0, colon);
    if (std::none_of(kSchemes.begin(), kSchemes.end(), [&](std::string_view s) { return SameLetters(scheme, s); }))
        return false;
    std::string_view rest = url.substr(colon + 3);
    return !rest.empty() && rest.find_first_of("/?#") != 0;
}

std::string UrlForLog(std::string_view url) {
    std::string shown(url.substr(0, kLongestLoggedUrl));
    std::replace_if(shown.begin(), shown.end(), [](char c) { return c < ' ' || c == 0x7f; }, '?');
    if (url.size() > kLongestLoggedUrl) shown += "...";
    return shown;
}

}  // namespace engine
