#pragma once
// Local notifications for a machine without a notification service of its own: channels live
// for the run (the game registers its channel at every start); the pending list is kept in the
// store under kPendingKey so it survives restarts. Notifications whose time has come drop out
// of the list. Times are taken from the game's wall clock and kept in UTC.
#include <cstdint>
#include <functional>
#include <map>

#include "platform/log/log.h"
#include "platform/sdk/local_notifications.h"
#include "platform/store/prefs.h"
#include "platform/time/wall_clock.h"

namespace engine {

class StoredNotifications final : public LocalNotifications {
public:
    // Holds the saved form described in notification_record.h.
    static constexpr const char* kPendingKey = "localNotifications.pending";
    // About a century; further is surely a mistake.
    static constexpr std::int64_t kFurthestAheadSeconds = 100LL * 366 * 24 * 3600;

    // `prefs` is asked at every use, so a store installed later is the one written.
    using PrefsSource = std::function<Prefs&()>;
    StoredNotifications(PrefsSource prefs, WallClockSource now, Log& log);

    void RegisterChannel(const NotificationChannel& channel) override;
    void DeleteChannel(const std::string& channelId) override;
    std::optional<NotificationChannel> FindChannel(const std::string& channelId) const override;
    bool ScheduleIn(const NotificationContent& content, std::int64_t secondsFromNow) override;
    bool ScheduleAt(const NotificationContent& content, const std::string& localTime) override;
    void Cancel(int id) override;
    std::vector<ScheduledNotification> Pending() override;

private:
    bool Schedule(const NotificationContent& content, std::chrono::sys_seconds fireTime);
    bool Refuse(const NotificationContent& content, const std::string& why);
    // The saved list without the notifications that are due.
    std::vector<ScheduledNotification> ReadPending();
    bool WritePending(const std::vector<ScheduledNotification>& pending);

    PrefsSource prefs_;
    WallClockSource now_;
    Log& log_;
    std::map<std::string, NotificationChannel, std::less<>> channels_;
};

}  // namespace engine
