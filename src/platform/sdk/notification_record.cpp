/*
 * Converts pending notifications to escaped text records and back. Encoding writes the fire time
 * as a count of UTC seconds; decoding also takes the older local form. A broken record list fails
 * the whole decode, while a bad record inside a sound list is only counted and the rest are kept.
 */
#include "platform/sdk/notification_record.h"

#include <charconv>

#include "platform/sdk/escaped_records.h"

namespace engine {
namespace {
constexpr std::size_t kFieldCount = 5;

template <class Number>
std::optional<Number> ParseWhole(const std::string& text) {
    Number value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: "12x", an empty field and a value too large for the
    // type all give nothing.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<std::chrono::sys_seconds> ParseFireTime(const std::string& text, std::chrono::seconds utcOffset) {
    // A local time such as "2024-05-01 12:00:00" fails here because parsing stops at the first
    // dash, and so reaches the next line. At an offset of two hours it becomes 10:00:00 UTC.
    if (auto utc = ParseWhole<long long>(text)) return std::chrono::sys_seconds{std::chrono::seconds{*utc}};
    if (auto local = ParseLocalTime(text)) return std::chrono::sys_seconds{local->time_since_epoch() - utcOffset};
    return std::nullopt;
}

std::optional<ScheduledNotification> FromRecord(const TextRecord& record, std::chrono::seconds utcOffset) {
    if (record.size() != kFieldCount) return std::nullopt;
    std::optional<int> id = ParseWhole<int>(record[0]);
    std::optional<std::chrono::sys_seconds> fireTime = ParseFireTime(record[2], utcOffset);
    if (!id || !fireTime) return std::nullopt;
    // The fire time is field 2 in the record but stands outside the content here, so the indices
    // skip from 1 to 3.
    return ScheduledNotification{{*id, record[1], record[3], record[4]}, *fireTime};
}
}  // namespace

std::string EncodeNotifications(const std::vector<ScheduledNotification>& notifications) {
    std::vector<TextRecord> records;
    records.reserve(notifications.size());
    for (const ScheduledNotification& n : notifications)
        records.push_back({std::to_string(n.content.id), n.content.channelId, std::to_string(n.fireTime.time_since_epoch().count()),
                           n.content.title, n.content.text});
    return EncodeRecords(records);
}

std::optional<DecodedNotifications> DecodeNotifications(std::string_view text, std::chrono::seconds utcOffset) {
    auto records = DecodeRecords(text);
    if (!records) return std::nullopt;
    DecodedNotifications out;
    for (const TextRecord& record : *records) {
        if (auto n = FromRecord(record, utcOffset))
            out.notifications.push_back(std::move(*n));
        else
            ++out.unreadable;
    }
    return out;
}

}  // namespace engine
