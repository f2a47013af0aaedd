#pragma once
// The saved form of the pending notifications: one escaped record (see escaped_records.h) per
// notification, with the fields id, channel id, fire time ("YYYY-MM-DD HH:MM:SS", local),
// title and text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/local_notifications.h"

namespace engine {

struct DecodedNotifications {
    std::vector<ScheduledNotification> notifications;
    // Records that could not be read back and were left out.
    int unreadable = 0;
};

std::string EncodeNotifications(const std::vector<ScheduledNotification>& notifications);
// Nothing when the text as a whole is not a record list.
std::optional<DecodedNotifications> DecodeNotifications(std::string_view text);

}  // namespace engine
