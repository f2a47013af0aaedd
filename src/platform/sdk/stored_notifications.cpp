/*
 * Turns a delay or a local time into a UTC fire time and keeps the accepted notifications as one
 * encoded string in the store. Both ways of scheduling end in the same step, which reads the whole
 * saved list, changes it and writes it back; no copy stays in memory between calls. Channels do
 * live in memory, so a channel has to be registered before anything is scheduled on it. Due
 * entries are filtered out on reading, while the saved string still holds them until the next
 * write.
 */
#include "platform/sdk/stored_notifications.h"

#include <algorithm>

#include "platform/sdk/notification_record.h"

namespace engine {
namespace {
constexpr int kLastWritableYear = 9999;

// Flooring keeps a time before 1970 in its own day: one second before the epoch falls on
// 1969-12-31, where truncation would give 1970-01-01.
bool WithinFormat(std::chrono::sys_seconds time) {
    int year = static_cast<int>(std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(time)}.year());
    return year >= 0 && year <= kLastWritableYear;
}
}  // namespace

StoredNotifications::StoredNotifications(PrefsSource prefs, WallClockSource now, Log& log)
    : prefs_(std::move(prefs)), now_(std::move(now)), log_(log) {}

void StoredNotifications::RegisterChannel(const NotificationChannel& channel) {
    channels_.insert_or_assign(channel.id, channel);
}

void StoredNotifications::DeleteChannel(const std::string& channelId) { channels_.erase(channelId); }

std::optional<NotificationChannel> StoredNotifications::FindChannel(const std::string& channelId) const {
    auto it = channels_.find(channelId);
    if (it == channels_.end()) return std::nullopt;
    return it->second;
}

bool StoredNotifications::ScheduleIn(const NotificationContent& content, std::int64_t secondsFromNow) {
    // The range is checked before the addition, so that a huge count cannot overflow the time.
    if (secondsFromNow < 0 || secondsFromNow > kFurthestAheadSeconds)
        return Refuse(content, "it is " + std::to_string(secondsFromNow) + " seconds from now");
    return Schedule(content, now_().utc + std::chrono::seconds(secondsFromNow));
}

bool StoredNotifications::ScheduleAt(const NotificationContent& content, const std::string& localTime) {
    std::optional<LocalTime> fireTime = ParseLocalTime(localTime);
    if (!fireTime) return Refuse(content, "its time \"" + localTime + "\" is not YYYY-MM-DD HH:MM:SS");
    WallTime now = now_();
    // Local time is UTC plus the offset, so the offset is taken off: with an offset of two hours,
    // 12:00:00 local becomes 10:00:00 UTC. One clock reading supplies both the offset and the time
    // compared against.
    std::chrono::sys_seconds utc{fireTime->time_since_epoch() - now.utcOffset};
    if (utc < now.utc) return Refuse(content, "its time " + localTime + " has passed");
    return Schedule(content, utc);
}

bool StoredNotifications::Schedule(const NotificationContent& content, std::chrono::sys_seconds fireTime) {
    if (!channels_.contains(content.channelId))
        return Refuse(content, "there is no channel \"" + content.channelId + "\"");
    if (!WithinFormat(fireTime)) return Refuse(content, "its time is beyond the year 9999");
    std::vector<ScheduledNotification> pending = ReadPending();
    // An id stands for at most one pending notification: scheduling it again replaces the earlier
    // entry instead of adding a second.
    std::erase_if(pending, [&](const ScheduledNotification& n) { return n.content.id == content.id; });
    pending.push_back({content, fireTime});
    return WritePending(pending);
}

bool StoredNotifications::Refuse(const NotificationContent& content, const std::string& why) {
    log_.Error("Notification ", content.id, " not scheduled: " + why);
    return false;
}

void StoredNotifications::Cancel(int id) {
    std::vector<ScheduledNotification> pending = ReadPending();
    // Cancelling an id that is not pending leaves the store unwritten.
    if (std::erase_if(pending, [&](const ScheduledNotification& n) { return n.content.id == id; }) > 0)
        WritePending(pending);
}

std::vector<ScheduledNotification> StoredNotifications::Pending() { return ReadPending(); }

std::vector<ScheduledNotification> StoredNotifications::ReadPending() {
    Prefs& prefs = prefs_();
    // A missing key is the ordinary state before the first schedule, so it gives an empty list
    // without an error line.
    if (!prefs.HasKey(kPendingKey)) return {};
    WallTime now = now_();
    auto decoded = DecodeNotifications(prefs.GetString(kPendingKey), now.utcOffset);
    // The unreadable text stays in the store until a later schedule writes the new list over it.
    if (!decoded) {
        log_.Error("Pending notifications unreadable, starting a new list: ", kPendingKey);
        return {};
    }
    if (decoded->unreadable > 0)
        log_.Error("Pending notifications left out as unreadable: ", decoded->unreadable);
    std::erase_if(decoded->notifications, [&](const ScheduledNotification& n) { return n.fireTime <= now.utc; });
    return std::move(decoded->notifications);
}

bool StoredNotifications::WritePending(const std::vector<ScheduledNotification>& pending) {
    return prefs_().SetString(kPendingKey, EncodeNotifications(pending));
}

}  // namespace engine
