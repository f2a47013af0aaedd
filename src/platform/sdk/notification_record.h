#pragma once
// The saved form of the pending notifications: one escaped record (see escaped_records.h) per
// notification, with the fields id, channel id, fire time (UTC seconds since 1970), title and
// text. Older saves hold the fire time as local "YYYY-MM-DD HH:MM:SS", still read.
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
// Nothing when the text as a whole is not a record list. An old local fire time is taken at
// `utcOffset`.
std::optional<DecodedNotifications> DecodeNotifications(std::string_view text, std::chrono::seconds utcOffset);

}  // namespace engine
