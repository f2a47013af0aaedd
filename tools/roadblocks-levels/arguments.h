#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tool {

// The words after the subcommand: options are taken out by name, what is left are operands.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

  bool takeFlag(const std::string& name);
  // Value of "--name VALUE"; an error is recorded when the value is missing.
  std::optional<std::string> takeValue(const std::string& name);
  std::optional<long long> takeNumber(const std::string& name);
  std::optional<std::vector<int>> takeNumberList(const std::string& name);
  // What remains; anything still starting with "-" is reported as an unknown option.
  std::vector<std::string> operands();

  const std::string& error() const { return error_; }
  bool failed() const { return !error_.empty(); }

 private:
  void fail(std::string message);
  std::vector<std::string> words_;
  std::string error_;
};

std::optional<long long> parseNumber(const std::string& text);

}  // namespace tool
