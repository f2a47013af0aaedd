#pragma once
// Schedules the reminder notifications each time it is created: every entry of the list, a set
// number of hours from that moment, on the game's one channel, under the ids 1 to n (so a
// later schedule replaces the earlier one).
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "services/notification.h"

class NotificationManager final : public engine::CopyableBehaviour<NotificationManager> {
public:
    static constexpr const char* kChannelId = "channel_id";

    std::string _gameName = "Test";
    std::vector<Notification> _notifications;

    void Awake() override { Notifcations(); }

    void Notifcations();
    // `time` in hours; a negative one fires at once.
    void SendNotification(const std::string& channel, int notificationID, const std::string& title,
                          const std::string& text, int time);
};
