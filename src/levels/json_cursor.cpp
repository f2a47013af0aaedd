#include "levels/json_cursor.h"

#include <cmath>
#include <limits>

namespace levels {

namespace {

std::string typeName(const nlohmann::json& v) {
  if (v.is_number_integer()) return "an integer";
  if (v.is_number_float()) return "a number with a fraction";
  if (v.is_string()) return "a string";
  if (v.is_boolean()) return "a boolean";
  if (v.is_null()) return "null";
  if (v.is_array()) return "an array";
  return "an object";
}

}  // namespace

JsonCursor::JsonCursor(const nlohmann::json& value, std::string path)
    : value_(&value), path_(std::move(path)) {}

void JsonCursor::fail(std::string reason) const { throw FieldProblem{path_, std::move(reason)}; }

void JsonCursor::expectObject() const {
  if (!value_->is_object()) fail("expected an object, found " + typeName(*value_));
}

JsonCursor JsonCursor::field(std::string_view key) const {
  expectObject();
  const std::string child = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  const auto it = value_->find(key);
  if (it == value_->end()) throw FieldProblem{child, "missing"};
  return JsonCursor(*it, child);
}

std::optional<JsonCursor> JsonCursor::optionalField(std::string_view key) const {
  expectObject();
  const auto it = value_->find(key);
  if (it == value_->end() || it->is_null()) return std::nullopt;
  return field(key);
}

void JsonCursor::allowOnlyKeys(std::initializer_list<std::string_view> keys) const {
  expectObject();
  for (const auto& [key, unused] : value_->items()) {
    bool known = false;
    for (std::string_view k : keys) known = known || (k == key);
    if (!known) {
      throw FieldProblem{path_.empty() ? key : path_ + "." + key, "unknown field"};
    }
  }
}

std::vector<JsonCursor> JsonCursor::items() const {
  if (!value_->is_array()) fail("expected an array, found " + typeName(*value_));
  std::vector<JsonCursor> out;
  out.reserve(value_->size());
  for (std::size_t i = 0; i < value_->size(); ++i) {
    out.emplace_back((*value_)[i], path_ + "[" + std::to_string(i) + "]");
  }
  return out;
}

int JsonCursor::asInt() const {
  if (!value_->is_number_integer()) fail("expected an integer, found " + typeName(*value_));
  if (value_->is_number_unsigned()) {
    const auto u = value_->get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) fail("integer out of range");
    return static_cast<int>(u);
  }
  const auto v = value_->get<std::int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
    fail("integer out of range");
  }
  return static_cast<int>(v);
}

std::uint64_t JsonCursor::asUnsigned() const {
  if (!value_->is_number_integer()) fail("expected an integer, found " + typeName(*value_));
  if (!value_->is_number_unsigned() && value_->get<std::int64_t>() < 0) {
    fail("expected a non-negative integer");
  }
  return value_->get<std::uint64_t>();
}

float JsonCursor::asFloat() const {
  if (!value_->is_number()) fail("expected a number, found " + typeName(*value_));
  const double v = value_->get<double>();
  if (!std::isfinite(v) || std::abs(v) > 1e6) fail("number out of range");
  return static_cast<float>(v);
}

bool JsonCursor::asBool() const {
  if (!value_->is_boolean()) fail("expected true or false, found " + typeName(*value_));
  return value_->get<bool>();
}

std::string JsonCursor::asString() const {
  if (!value_->is_string()) fail("expected a string, found " + typeName(*value_));
  return value_->get<std::string>();
}

Vec3 JsonCursor::asVec3() const {
  const auto parts = items();
  if (parts.size() != 3) fail("expected [x, y, z], found " + std::to_string(parts.size()) + " numbers");
  return {parts[0].asFloat(), parts[1].asFloat(), parts[2].asFloat()};
}

std::vector<int> JsonCursor::asIntList() const {
  std::vector<int> out;
  for (const JsonCursor& item : items()) out.push_back(item.asInt());
  return out;
}

}  // namespace levels
