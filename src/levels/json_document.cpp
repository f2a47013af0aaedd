/*
 * Parses JSON text into a tree while noting the first key that is repeated within an object. The
 * parser calls the builder once per event; a key event picks the slot that the next value fills,
 * and opening or closing a container pushes or pops the stack of open ones. Handlers return true
 * to keep the parser going.
 */
#include "levels/json_document.h"

#include <utility>
#include <vector>

namespace levels {

namespace {

using nlohmann::json;

// Builds the tree from the parser's events; a repeated key is seen where the object already
// holds it, so no key is copied aside.
class DocumentBuilder {
 public:
  explicit DocumentBuilder(JsonDocument& document) : document_(document) {}

  bool null() { return put(nullptr); }
  bool boolean(bool v) { return put(v); }
  bool number_integer(json::number_integer_t v) { return put(v); }
  bool number_unsigned(json::number_unsigned_t v) { return put(v); }
  bool number_float(json::number_float_t v, const json::string_t&) { return put(v); }
  bool string(json::string_t& v) { return put(std::move(v)); }
  bool binary(json::binary_t& v) { return put(json::binary(std::move(v))); }

  bool start_object(std::size_t) { return open(json::value_t::object); }
  bool start_array(std::size_t) { return open(json::value_t::array); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool key(json::string_t& name) {
    auto& members = open_.back()->get_ref<json::object_t&>();
    auto [slot, fresh] = members.try_emplace(name);
    // A repeated key finds its existing slot, which the next value overwrites: {"a":1,"a":2} keeps
    // 2. Only the first repeated key is recorded.
    if (!fresh && !document_.repeatedKey) document_.repeatedKey = name;
    member_ = &slot->second;
    return true;
  }

  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& problem) {
    // Malformed text leaves the parser as an exception, so the result of sax_parse needs no check.
    throw problem;
  }

 private:
  // Stores a value as the root, as a new array element or in the slot of the last key, and returns
  // its address so that open can push it.
  template <class Value>
  json* place(Value&& v) {
    if (open_.empty()) {
      document_.value = json(std::forward<Value>(v));
      return &document_.value;
    }
    json& parent = *open_.back();
    if (parent.is_array()) {
      auto& elements = parent.get_ref<json::array_t&>();
      elements.emplace_back(std::forward<Value>(v));
      return &elements.back();
    }
    *member_ = json(std::forward<Value>(v));
    return member_;
  }

  template <class Value>
  bool put(Value&& v) {
    place(std::forward<Value>(v));
    return true;
  }

  bool open(json::value_t kind) {
    open_.push_back(place(kind));
    return true;
  }

  bool close() {
    open_.pop_back();
    return true;
  }

  JsonDocument& document_;
  // Containers from the root to the innermost open one. The pointers stay valid because a parent
  // array gains no elements while a child of it is open.
  std::vector<json*> open_;
  json* member_ = nullptr;
};

}  // namespace

JsonDocument parseJsonDocument(std::string_view text) {
  JsonDocument document;
  DocumentBuilder builder(document);
  json::sax_parse(text, &builder);
  return document;
}

}  // namespace levels
