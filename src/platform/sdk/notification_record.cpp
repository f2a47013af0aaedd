/*
 * Maps scheduled notifications to text records and back, leaving separators and escapes to the
 * record functions. Damage is handled on two levels: a text that can't be split into records fails
 * as a whole, while a record with unusable fields is counted and skipped, so the other reminders
 * survive.
 */
#include "platform/sdk/notification_record.h"

#include <charconv>

#include "platform/sdk/escaped_records.h"

namespace engine {
namespace {
constexpr std::size_t kFieldCount = 5;

std::optional<int> ParseId(const std::string& text) {
    int id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The number must fill the whole field: "12x" stops at the x and is refused, as is a value too
    // large for an int.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return id;
}

std::optional<ScheduledNotification> FromRecord(const TextRecord& record) {
    // The indices below follow the order written by EncodeNotifications; a change there must be
    // made here and in kFieldCount as well.
    if (record.size() != kFieldCount) return std::nullopt;
    std::optional<int> id = ParseId(record[0]);
    std::optional<LocalTime> fireTime = ParseLocalTime(record[2]);
    if (!id || !fireTime) return std::nullopt;
    return ScheduledNotification{{*id, record[1], record[3], record[4]}, *fireTime};
}
}  // namespace

std::string EncodeNotifications(const std::vector<ScheduledNotification>& notifications) {
    std::vector<TextRecord> records;
    records.reserve(notifications.size());
    for (const ScheduledNotification& n : notifications)
        records.push_back({std::to_string(n.content.id), n.content.channelId, FormatLocalTime(n.fireTime),
                           n.content.title, n.content.text});
    return EncodeRecords(records);
}

std::optional<DecodedNotifications> DecodeNotifications(std::string_view text) {
    auto records = DecodeRecords(text);
    if (!records) return std::nullopt;
    DecodedNotifications out;
    for (const TextRecord& record : *records) {
        if (auto n = FromRecord(record))
            out.notifications.push_back(std::move(*n));
        else
            ++out.unreadable;
    }
    return out;
}

}  // namespace engine
