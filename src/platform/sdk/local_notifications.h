#pragma once
// Reminders the device shows while the game is closed: channels they are posted on, and
// notifications scheduled under ids the game chooses. Scheduling an id that is pending
// replaces it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <chrono>

#include "platform/sdk/local_time.h"

namespace engine {

// The platform's levels: 0, 2, 3 and 4.
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool canBypassDoNotDisturb = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;

    bool operator==(const NotificationChannel&) const = default;
};

struct NotificationContent {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;

    bool operator==(const NotificationContent&) const = default;
};

struct ScheduledNotification {
    NotificationContent content;
    // In UTC, so that a change of summer time or time zone moves no reminder.
    std::chrono::sys_seconds fireTime;

    bool operator==(const ScheduledNotification&) const = default;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    // Registering an id again replaces its settings.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Notifications already scheduled on it stay scheduled.
    virtual void DeleteChannel(const std::string& channelId) = 0;
    virtual std::optional<NotificationChannel> FindChannel(const std::string& channelId) const = 0;

    // False when refused: no such channel, a time in the past or beyond reach, an unreadable
    // time, or a store that could not keep it.
    virtual bool ScheduleIn(const NotificationContent& content, std::int64_t secondsFromNow) = 0;
    // `localTime` as "YYYY-MM-DD HH:MM:SS" on the device's clock, at its present UTC offset.
    virtual bool ScheduleAt(const NotificationContent& content, const std::string& localTime) = 0;
    virtual void Cancel(int id) = 0;
    // Those not yet due, in the order they were scheduled.
    virtual std::vector<ScheduledNotification> Pending() = 0;
};

}  // namespace engine
