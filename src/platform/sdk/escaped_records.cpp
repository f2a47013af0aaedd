/*
 * Writes lists of text records into one string and reads them back. Encoding escapes the
 * separators inside fields, so decoding can go through the text once and treat a bare tab or
 * newline as structure. A malformed text yields nothing at all, not the records read before the
 * error.
 */
#include "platform/sdk/escaped_records.h"

namespace engine {
namespace {
void AppendEscaped(std::string& out, const std::string& field) {
    for (char c : field) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    }
}

// The inverse of AppendEscaped: a new escape has to be added to both, or encoded text will be
// refused on decoding.
std::optional<char> Unescaped(char c) {
    switch (c) {
        case '\\':
            return '\\';
        case 't':
            return '\t';
        case 'n':
            return '\n';
        default:
            return std::nullopt;
    }
}
}  // namespace

std::string EncodeRecords(const std::vector<TextRecord>& records) {
    std::string out;
    for (const TextRecord& record : records) {
        for (std::size_t i = 0; i < record.size(); ++i) {
            if (i > 0) out += '\t';
            AppendEscaped(out, record[i]);
        }
        out += '\n';
    }
    return out;
}

std::optional<std::vector<TextRecord>> DecodeRecords(std::string_view text) {
    std::vector<TextRecord> records;
    TextRecord record(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\') {
            // The index moves on to the escaped character here, so the loop doesn't read it again
            // as a separator. A backslash at the very end has no partner and is refused.
            std::optional<char> plain = i + 1 < text.size() ? Unescaped(text[++i]) : std::nullopt;
            if (!plain) return std::nullopt;
            record.back() += *plain;
        } else if (c == '\t') {
            record.emplace_back();
        } else if (c == '\n') {
            records.push_back(std::move(record));
            // The moved-from record is reset to one empty field, because the code above appends to
            // back(), which needs an element.
            record.assign(1, std::string());
        } else {
            record.back() += c;
        }
    }
    // After the last newline the record must be back in its starting state; "a\tb" without a
    // newline leaves two fields and is refused, while an empty text gives an empty list.
    if (record.size() != 1 || !record.front().empty()) return std::nullopt;
    return records;
}

}  // namespace engine
