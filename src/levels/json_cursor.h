#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "levels/vec3.h"

namespace levels {

// Thrown by JsonCursor and caught by the level reader, which turns it into a LevelError; it
// never leaves the reader.
struct FieldProblem {
  std::string field;
  std::string reason;
};

// A JSON value together with its path in the file, with typed access that reports the path
// and the reason when the value has the wrong shape.
class JsonCursor {
 public:
  JsonCursor(const nlohmann::json& value, std::string path);

  const std::string& path() const { return path_; }
  bool isNull() const { return value_->is_null(); }

  JsonCursor field(std::string_view key) const;  // required member of an object
  std::optional<JsonCursor> optionalField(std::string_view key) const;  // absent or null: none
  void allowOnlyKeys(std::initializer_list<std::string_view> keys) const;

  std::vector<JsonCursor> items() const;  // elements of an array
  int asInt() const;
  std::uint64_t asUnsigned() const;
  float asFloat() const;
  bool asBool() const;
  std::string asString() const;
  Vec3 asVec3() const;  // [x, y, z]
  std::vector<int> asIntList() const;

  [[noreturn]] void fail(std::string reason) const;

 private:
  void expectObject() const;
  JsonCursor element(std::size_t i) const;
  const nlohmann::json* value_;
  std::string path_;
};

}  // namespace levels
