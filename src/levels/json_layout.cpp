/*
 * Prints JSON compactly where it fits and broken over lines where it does not. Each value is first
 * rendered on one line; if that is too wide, lists of plain values are filled like text and other
 * containers are split, with the same choice made again for each member.
 */
#include "levels/json_layout.h"

namespace levels {

namespace {

std::string inlineForm(const nlohmann::ordered_json& v) {
  if (v.is_object()) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, member] : v.items()) {
      // The key goes through dump so that quotes and control characters are escaped.
      out += (first ? "" : ", ") + nlohmann::json(key).dump() + ": " + inlineForm(member);
      first = false;
    }
    return out + "}";
  }
  if (v.is_array()) {
    std::string out = "[";
    for (std::size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + inlineForm(v[i]);
    return out + "]";
  }
  return v.dump();
}

bool allScalars(const nlohmann::ordered_json& array) {
  for (const auto& item : array) {
    if (item.is_object() || item.is_array()) return false;
  }
  return true;
}

// A long list of plain values fills its lines like a paragraph.
void writeFilled(const nlohmann::ordered_json& array, std::size_t indent, std::size_t width, std::string& out) {
  const std::string pad(indent + 2, ' ');
  std::string line = pad;
  out += "[\n";
  for (std::size_t i = 0; i < array.size(); ++i) {
    const std::string item = array[i].dump() + (i + 1 < array.size() ? "," : "");
    // The first test keeps an item wider than the limit from leaving an empty line: it gets a line
    // of its own.
    if (line.size() > pad.size() && line.size() + 1 + item.size() > width) {
      out += line + "\n";
      line = pad;
    }
    line += (line.size() > pad.size() ? " " : "") + item;
  }
  out += line + "\n" + std::string(indent, ' ') + "]";
}

void write(const nlohmann::ordered_json& v, std::size_t indent, std::size_t width, std::string& out) {
  const std::string flat = inlineForm(v);
  // Scalars and empty containers are never split. With width 100 and indent 2, a 98-character form
  // stays on one line and a 99-character one is broken.
  if ((!v.is_object() && !v.is_array()) || v.empty() || indent + flat.size() <= width) {
    out += flat;
    return;
  }
  if (v.is_array() && allScalars(v)) {
    writeFilled(v, indent, width, out);
    return;
  }
  const std::string pad(indent + 2, ' ');
  out += v.is_object() ? "{\n" : "[\n";
  std::size_t i = 0;
  // For an array, items() gives the index as the key, so the key is written for objects only.
  for (const auto& [key, member] : v.items()) {
    out += pad;
    if (v.is_object()) out += nlohmann::json(key).dump() + ": ";
    write(member, indent + 2, width, out);
    out += (++i < v.size()) ? ",\n" : "\n";
  }
  out += std::string(indent, ' ') + (v.is_object() ? "}" : "]");
}

}  // namespace

std::string layoutJson(const nlohmann::ordered_json& value, std::size_t width) {
  std::string out;
  write(value, 0, width, out);
  return out + "\n";
}

}  // namespace levels
