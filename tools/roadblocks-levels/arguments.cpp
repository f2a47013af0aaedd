/*
 * Takes a command's words apart by removal: each take call cuts its option out of words_, and
 * operands() returns the rest. That makes operands() the last call, since an option not yet taken
 * counts as unknown there. Errors don't stop anything; the caller checks failed() at the end.
 */
#include "arguments.h"

#include <algorithm>
#include <charconv>

namespace tool {

std::optional<long long> parseNumber(const std::string& text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text has to be used up, so "12x" and " 12" are refused, as is a number too large for
  // long long.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

void Arguments::fail(std::string message) {
  // Keeps the first error; later ones are dropped.
  if (error_.empty()) error_ = std::move(message);
}

bool Arguments::takeFlag(const std::string& name) {
  const auto it = std::find(words_.begin(), words_.end(), name);
  if (it == words_.end()) return false;
  // Removes one occurrence, so a repeated flag is left for operands() to report.
  words_.erase(it);
  return true;
}

std::optional<std::string> Arguments::takeValue(const std::string& name) {
  const auto it = std::find(words_.begin(), words_.end(), name);
  if (it == words_.end()) return std::nullopt;
  if (it + 1 == words_.end()) {
    fail(name + " needs a value");
    words_.erase(it);
    return std::nullopt;
  }
  // The next word is taken even if it starts with "-", which lets negative numbers through.
  std::string value = *(it + 1);
  words_.erase(it, it + 2);
  return value;
}

std::optional<long long> Arguments::takeNumber(const std::string& name) {
  const auto text = takeValue(name);
  if (!text) return std::nullopt;
  const auto value = parseNumber(*text);
  if (!value) fail(name + " expects a whole number, got '" + *text + "'");
  return value;
}

std::optional<std::vector<int>> Arguments::takeNumberList(const std::string& name) {
  const auto text = takeValue(name);
  if (!text) return std::nullopt;
  std::vector<int> values;
  std::size_t start = 0;
  // Using <= makes a trailing comma fail: for "3," the second round starts at 2, the text's size,
  // and parses an empty piece.
  while (start <= text->size()) {
    const std::size_t comma = std::min(text->find(',', start), text->size());
    const auto value = parseNumber(text->substr(start, comma - start));
    if (!value || *value < 0 || *value > 1000) {
      fail(name + " expects numbers separated by commas, got '" + *text + "'");
      return std::nullopt;
    }
    values.push_back(static_cast<int>(*value));
    start = comma + 1;
  }
  return values;
}

std::vector<std::string> Arguments::operands() {
  for (const std::string& w : words_) {
    // A lone "-" counts as an operand.
    if (w.size() > 1 && w[0] == '-') fail("unknown option " + w);
  }
  return words_;
}

}  // namespace tool
