#pragma once
// Lists of text records in one string, for values kept under a single store key: each record
// ends with a newline, its fields are split by tabs, and a backslash escapes a tab ("\t"), a
// newline ("\n") or itself ("\\") inside a field. Any text survives the trip; a record has at
// least one field.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using TextRecord = std::vector<std::string>;

std::string EncodeRecords(const std::vector<TextRecord>& records);
// Nothing when the text was not written by EncodeRecords (a bad escape, a last record
// without its newline).
std::optional<std::vector<TextRecord>> DecodeRecords(std::string_view text);

}  // namespace engine
