/*
 * Reads typed values out of a parsed JSON tree while tracking each value's path, so that a wrong
 * shape is reported with the exact place. A cursor moves to members or elements by making a new
 * cursor with a longer path, and the typed readers check the type before they convert. Problems
 * leave as a thrown FieldProblem, while the number helpers return the reason as text so that list
 * readers build an element's path only when it fails.
 */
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

// The reason a value is not an int, or none with the value in `out`.
std::optional<std::string> readInt(const nlohmann::json& v, int& out) {
  // The JSON type decides, not the value: 3.0 is parsed as a float and is refused here.
  if (!v.is_number_integer()) return "expected an integer, found " + typeName(v);
  // The parser stores non-negative integers as unsigned. They are compared as unsigned because one
  // above the int64 range would wrap if read as signed.
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return "integer out of range";
    out = static_cast<int>(u);
    return std::nullopt;
  }
  const auto i = v.get<std::int64_t>();
  if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return "integer out of range";
  out = static_cast<int>(i);
  return std::nullopt;
}

std::optional<std::string> readFloat(const nlohmann::json& v, float& out) {
  if (!v.is_number()) return "expected a number, found " + typeName(v);
  const double d = v.get<double>();
  // The bound also keeps the narrowing to float in range.
  if (!std::isfinite(d) || std::abs(d) > 1e6) return "number out of range";
  out = static_cast<float>(d);
  return std::nullopt;
}

}  // namespace

// Keeps only a pointer to the value, so the JSON tree must outlive the cursor and every cursor
// made from it.
JsonCursor::JsonCursor(const nlohmann::json& value, std::string path)
    : value_(&value), path_(std::move(path)) {}

// Always throws; the readers rely on this and go on without a return after calling it.
void JsonCursor::fail(std::string reason) const { throw FieldProblem{path_, std::move(reason)}; }

void JsonCursor::expectObject() const {
  if (!value_->is_object()) fail("expected an object, found " + typeName(*value_));
}

JsonCursor JsonCursor::field(std::string_view key) const {
  expectObject();
  // The root has an empty path, so its members are named "car" rather than ".car", and deeper ones
  // "car.position".
  const std::string child = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  const auto it = value_->find(key);
  // Reported under the missing member's own path, not the path of the object that lacks it.
  if (it == value_->end()) throw FieldProblem{child, "missing"};
  return JsonCursor(*it, child);
}

std::optional<JsonCursor> JsonCursor::optionalField(std::string_view key) const {
  expectObject();
  const auto it = value_->find(key);
  // An explicit null counts as absent, so callers need not tell the two apart.
  if (it == value_->end() || it->is_null()) return std::nullopt;
  return field(key);
}

void JsonCursor::allowOnlyKeys(std::initializer_list<std::string_view> keys) const {
  expectObject();
  for (const auto& [key, unused] : value_->items()) {
    bool known = false;
    for (std::string_view k : keys) known = known || (k == key);
    if (!known) {
      // Stops at the first unknown key, named by its full path.
      throw FieldProblem{path_.empty() ? key : path_ + "." + key, "unknown field"};
    }
  }
}

std::vector<JsonCursor> JsonCursor::items() const {
  if (!value_->is_array()) fail("expected an array, found " + typeName(*value_));
  std::vector<JsonCursor> out;
  out.reserve(value_->size());
  for (std::size_t i = 0; i < value_->size(); ++i) {
    out.push_back(element(i));
  }
  return out;
}

int JsonCursor::asInt() const {
  int out = 0;
  if (auto problem = readInt(*value_, out)) fail(std::move(*problem));
  return out;
}

std::uint64_t JsonCursor::asUnsigned() const {
  if (!value_->is_number_integer()) fail("expected an integer, found " + typeName(*value_));
  // A non-negative integer may also be held as signed, so only the sign is tested here. A negative
  // one would wrap to a huge value in the read below.
  if (!value_->is_number_unsigned() && value_->get<std::int64_t>() < 0) {
    fail("expected a non-negative integer");
  }
  return value_->get<std::uint64_t>();
}

float JsonCursor::asFloat() const {
  float out = 0.0f;
  if (auto problem = readFloat(*value_, out)) fail(std::move(*problem));
  return out;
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
  if (!value_->is_array()) fail("expected an array, found " + typeName(*value_));
  if (value_->size() != 3) fail("expected [x, y, z], found " + std::to_string(value_->size()) + " numbers");
  float xyz[3];
  for (std::size_t i = 0; i < 3; ++i) {
    // The error names the coordinate, so a bad y in "car.position" is reported as
    // "car.position[1]".
    if (auto problem = readFloat((*value_)[i], xyz[i])) element(i).fail(std::move(*problem));
  }
  return {xyz[0], xyz[1], xyz[2]};
}

// Lists are read without a cursor per element: an element's path is only spelled out for its error.
std::vector<int> JsonCursor::asIntList() const {
  if (!value_->is_array()) fail("expected an array, found " + typeName(*value_));
  // Sized in advance so that readInt can write each value straight into its place.
  std::vector<int> out(value_->size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (auto problem = readInt((*value_)[i], out[i])) element(i).fail(std::move(*problem));
  }
  return out;
}

JsonCursor JsonCursor::element(std::size_t i) const {
  return JsonCursor((*value_)[i], path_ + "[" + std::to_string(i) + "]");
}

}  // namespace levels
