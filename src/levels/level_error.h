#pragma once

#include <string>
#include <utility>
#include <variant>

namespace levels {

// What is wrong with a level: which file, which field (a path such as
// "puzzleTiles.tiles[3]._objRef", empty for the file as a whole) and why.
struct LevelError {
  std::string file;
  std::string field;
  std::string reason;

  std::string message() const;
};

// A value or the error that prevented it.
template <class T>
class Result {
 public:
  Result(T value) : state_(std::move(value)) {}  // NOLINT: implicit on purpose
  Result(LevelError error) : state_(std::move(error)) {}  // NOLINT

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }
  const T& value() const& { return std::get<T>(state_); }
  T&& value() && { return std::get<T>(std::move(state_)); }
  const LevelError& error() const { return std::get<LevelError>(state_); }

 private:
  std::variant<T, LevelError> state_;
};

}  // namespace levels
