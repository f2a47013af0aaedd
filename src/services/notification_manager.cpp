/*
 * Sets up the notification channel afresh and then hands the platform one scheduled notification
 * per list entry. The channel is registered before the loop, since the notifications refer to it
 * by its id. SendNotification does the conversion from hours to seconds and builds the content for
 * a single entry.
 */
#include "services/notification_manager.h"

#include <algorithm>
#include <cstdint>

#include "platform/sdk/services.h"

void NotificationManager::Notifcations() {
    auto& notifications = engine::CurrentServices().notifications();
    notifications.DeleteChannel(kChannelId);
    engine::NotificationChannel channel;
    channel.id = kChannelId;
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.importance = engine::NotificationImportance::High;
    channel.canBypassDoNotDisturb = false;
    channel.canShowBadge = false;
    channel.enableLights = false;
    channel.enableVibration = false;
    channel.lockScreenVisibility = engine::LockScreenVisibility::Private;
    notifications.RegisterChannel(channel);
    // List positions give the ids: entry 0 goes out as 1 and entry 2 as 3.
    for (std::size_t i = 0; i < _notifications.size(); ++i)
        SendNotification(kChannelId, static_cast<int>(i) + 1, _gameName, _notifications[i].Message,
                         _notifications[i].Delay);
}

// A `time` of 24 becomes 86400 seconds, and -2 becomes -7200, which is raised to 0.
void NotificationManager::SendNotification(const std::string& channel, int notificationID, const std::string& title,
                                           const std::string& text, int time) {
    // Hours as 64-bit seconds, so a large delay cannot wrap round into the past.
    const std::int64_t seconds = std::max<std::int64_t>(0, static_cast<std::int64_t>(time) * 3600);
    engine::NotificationContent content;
    content.id = notificationID;
    content.channelId = channel;
    content.title = title;
    content.text = text;
    engine::CurrentServices().notifications().ScheduleIn(content, seconds);
}
