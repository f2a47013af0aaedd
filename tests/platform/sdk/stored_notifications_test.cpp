/*
 * Checks the list of pending reminders that StoredNotifications keeps in a preference store, and
 * the text form it is saved in. The fixture supplies the store, the clock and the log, so a test
 * moves time by changing now and reopens the store by replacing prefs. Reminders go in through
 * ScheduleIn (a delay) or ScheduleAt (a local time) and are read back through Pending, which
 * leaves out those whose time has come. The last test works on the encoder and decoder directly,
 * without a store.
 */
#include "platform/sdk/stored_notifications.h"

#include <gtest/gtest.h>

#include "platform/sdk/notification_record.h"
#include "platform/store/memory_prefs.h"
#include "platform/store/scratch_directory.h"
#include "platform/store/sqlite_prefs.h"

namespace engine {
namespace {

using namespace std::chrono;

// 09:00 at UTC+01:00.
const sys_seconds kStart = sys_days{2026y / December / 24} + 8h;
const seconds kOffset = 1h;

NotificationChannel GameChannel() {
    NotificationChannel c;
    c.id = "channel_id";
    c.name = "Default Channel";
    c.description = "Generic notifications";
    c.importance = NotificationImportance::High;
    return c;
}

NotificationContent Reminder(int id, std::string text = "Come back and play") {
    return {id, "channel_id", "Road Blocks", std::move(text)};
}

// The log is declared before prefs and so is destroyed after it, which a store that was given the
// log may rely on.
class StoredNotificationsTest : public ::testing::Test {
protected:
    StoredNotificationsTest() { log.StartCapture(); }
    std::unique_ptr<StoredNotifications> Make() {
        // Store and clock are passed as functions and looked up at each call, so a test can change
        // now or swap prefs without making a new object.
        auto n = std::make_unique<StoredNotifications>([this]() -> Prefs& { return *prefs; }, [this] { return now; },
                                                       log);
        // Scheduling is refused for an unknown channel, so it is registered here for all the
        // tests.
        n->RegisterChannel(GameChannel());
        return n;
    }
    std::vector<int> PendingIds(StoredNotifications& n) {
        std::vector<int> ids;
        for (const auto& p : n.Pending()) ids.push_back(p.content.id);
        return ids;
    }

    Log log;
    WallTime now{kStart, kOffset};
    std::unique_ptr<Prefs> prefs = std::make_unique<MemoryPrefs>();
};

TEST_F(StoredNotificationsTest, ScheduledRemindersArePendingUntilTheirTime) {
    auto n = Make();
    EXPECT_TRUE(n->ScheduleIn(Reminder(1), 24 * 3600));
    EXPECT_TRUE(n->ScheduleIn(Reminder(2), 72 * 3600));
    EXPECT_TRUE(n->ScheduleAt(Reminder(3), "2026-12-31 20:00:00"));
    auto pending = n->Pending();
    ASSERT_EQ(pending.size(), 3u);
    EXPECT_EQ(pending[0], (ScheduledNotification{Reminder(1), kStart + 24h}));
    EXPECT_EQ(pending[1].fireTime, kStart + 72h);
    EXPECT_EQ(pending[2].fireTime, sys_days{2026y / December / 31} + 19h) << "20:00 at UTC+01:00";
    // Exactly the fire time of reminder 1: a reminder due at this very second no longer counts as
    // pending.
    now.utc = kStart + 24h;
    EXPECT_EQ(PendingIds(*n), (std::vector<int>{2, 3})) << "one whose time has come has fired";
    EXPECT_TRUE(log.captured().empty());
}

TEST_F(StoredNotificationsTest, SchedulingAPendingIdAgainReplacesIt) {
    auto n = Make();
    n->ScheduleIn(Reminder(1), 24 * 3600);
    n->ScheduleIn(Reminder(2), 72 * 3600);
    now.utc = kStart + 1h;
    n->ScheduleIn(Reminder(1, "new text"), 24 * 3600);
    auto pending = n->Pending();
    ASSERT_EQ(pending.size(), 2u);
    // The replaced reminder goes to the end of the list. The order is not by time, as reminder 2
    // at 72 hours stands before reminder 1 at 25 hours.
    EXPECT_EQ(pending[0].content.id, 2);
    EXPECT_EQ(pending[1], (ScheduledNotification{Reminder(1, "new text"), kStart + 25h}));
}

TEST_F(StoredNotificationsTest, CancelRemovesOnlyThatId) {
    auto n = Make();
    for (int id : {1, 2, 3}) n->ScheduleIn(Reminder(id), id * 3600);
    n->Cancel(2);
    // Cancelling an id that was never scheduled changes nothing.
    n->Cancel(42);
    EXPECT_EQ(PendingIds(*n), (std::vector<int>{1, 3}));
}

TEST_F(StoredNotificationsTest, PendingListSurvivesReopeningTheStore) {
    testing_store::ScratchDirectory dir;
    prefs = std::make_unique<SqlitePrefs>(dir / "prefs.db", log);
    {
        auto n = Make();
        n->ScheduleIn(Reminder(1, "tabs\tand\nlines \\ survive"), 3600);
        n->ScheduleIn(Reminder(2), 7200);
        n->ScheduleIn(Reminder(3), 9000);
        n->Cancel(3);
        n->ScheduleIn(Reminder(2, "replaced"), 5400);
    }
    // Closes the first store before the second opens the same file. Assigning alone would build
    // the new store while the old one was still open.
    prefs.reset();
    prefs = std::make_unique<SqlitePrefs>(dir / "prefs.db", log);
    auto n = Make();
    auto pending = n->Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0], (ScheduledNotification{Reminder(1, "tabs\tand\nlines \\ survive"), kStart + 1h}));
    EXPECT_EQ(pending[1], (ScheduledNotification{Reminder(2, "replaced"), kStart + 90min}));
    EXPECT_TRUE(log.captured().empty());
}

TEST_F(StoredNotificationsTest, ChannelsCanBeDeletedAndRegisteredAgain) {
    auto n = Make();
    EXPECT_EQ(n->FindChannel("channel_id"), GameChannel());
    n->ScheduleIn(Reminder(1), 3600);
    n->DeleteChannel("channel_id");
    EXPECT_FALSE(n->FindChannel("channel_id"));
    EXPECT_FALSE(n->ScheduleIn(Reminder(2), 3600));
    EXPECT_TRUE(log.Contains("Notification 2 not scheduled: there is no channel \"channel_id\""));
    EXPECT_EQ(PendingIds(*n), (std::vector<int>{1})) << "deleting a channel keeps what is scheduled";
    NotificationChannel renamed = GameChannel();
    renamed.name = "Reminders";
    n->RegisterChannel(renamed);
    // Registering the same channel twice is allowed and leaves it as it is.
    n->RegisterChannel(renamed);
    EXPECT_EQ(n->FindChannel("channel_id")->name, "Reminders");
    EXPECT_TRUE(n->ScheduleIn(Reminder(2), 3600));
}

TEST_F(StoredNotificationsTest, UnusableTimesAreRefusedWithAnErrorLine) {
    auto n = Make();
    EXPECT_FALSE(n->ScheduleIn(Reminder(1), -1));
    EXPECT_FALSE(n->ScheduleIn(Reminder(2), StoredNotifications::kFurthestAheadSeconds + 1));
    // Added to the present time this delay would overflow, so the limit has to be checked before
    // the sum is made.
    EXPECT_FALSE(n->ScheduleIn(Reminder(3), INT64_MAX));
    EXPECT_FALSE(n->ScheduleAt(Reminder(4), "next tuesday"));
    // One second before now, which is 09:00:00 in local time.
    EXPECT_FALSE(n->ScheduleAt(Reminder(5), "2026-12-24 08:59:59"));
    now.utc = sys_days{9990y / January / 1};
    // The delay itself is within the limit, but it is still refused when the clock stands this
    // late.
    EXPECT_FALSE(n->ScheduleIn(Reminder(6), StoredNotifications::kFurthestAheadSeconds));
    EXPECT_TRUE(n->Pending().empty());
    int errors = 0;
    for (const LogLine& line : log.captured()) errors += line.level == LogLevel::Error;
    EXPECT_EQ(errors, 6);
    // With the offset of one hour this is 00:00:01 UTC, one second after now, so the late year
    // alone is no reason to refuse.
    EXPECT_TRUE(n->ScheduleAt(Reminder(7), "9990-01-01 01:00:01"));
}

TEST_F(StoredNotificationsTest, DamagedSavedListIsReportedAndStartedAgain) {
    auto n = Make();
    n->ScheduleIn(Reminder(1), 3600);
    std::string saved = prefs->GetString(StoredNotifications::kPendingKey);
    // A line with too few fields costs only itself: reminder 1 is still read, and the log gives
    // the number left out.
    prefs->SetString(StoredNotifications::kPendingKey, saved + "x\tonly two fields\n");
    EXPECT_EQ(PendingIds(*n), (std::vector<int>{1}));
    EXPECT_TRUE(log.Contains("left out as unreadable: 1"));
    // A broken escape makes the whole list unreadable. It then counts as empty, and the next
    // reminder scheduled starts a new one.
    prefs->SetString(StoredNotifications::kPendingKey, "broken \\escape\n");
    EXPECT_TRUE(n->Pending().empty());
    EXPECT_TRUE(log.Contains("Pending notifications unreadable"));
    EXPECT_TRUE(n->ScheduleIn(Reminder(2), 3600));
    EXPECT_EQ(PendingIds(*n), (std::vector<int>{2}));
}

// Across a change of summer time the reminder still comes 24 hours after it was asked for.
TEST_F(StoredNotificationsTest, AChangeOfUtcOffsetMovesNoReminder) {
    auto n = Make();
    n->ScheduleIn(Reminder(1), 24 * 3600);
    now.utcOffset = 2h;
    // Had the local time 09:00 been saved and read at the new offset, the reminder would be due at
    // 07:00 UTC, 23 hours after the start, and would be gone by now.
    now.utc = kStart + 23h + 59min;
    EXPECT_EQ(PendingIds(*n), (std::vector<int>{1}));
    now.utc = kStart + 24h;
    EXPECT_TRUE(PendingIds(*n).empty());
}

TEST(NotificationRecordTest, SavedFormIsOneEscapedLineANotificationInUtcSeconds) {
    const sys_seconds at = sys_days{2026y / December / 25} + 9h;
    std::string text = EncodeNotifications({{{7, "channel_id", "Road\tBlocks", "Line\none"}, at}});
    // Tabs part the fields and a newline ends the record, so those inside the texts are written as
    // backslash escapes.
    EXPECT_EQ(text, "7\tchannel_id\t1798189200\tRoad\\tBlocks\tLine\\none\n");
    // The offset of 5 hours must have no effect here, because the saved time is in UTC seconds.
    auto back = DecodeNotifications(text, 5h);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->notifications.size(), 1u);
    EXPECT_EQ(back->notifications[0].fireTime, at);
    // An older save's local time is taken at the present offset.
    auto old = DecodeNotifications("7\tc\t2026-12-25 10:00:00\tt\tb\n", 1h);
    ASSERT_TRUE(old);
    ASSERT_EQ(old->notifications.size(), 1u);
    // 10:00 local time at an offset of one hour is 09:00 UTC, the same moment as above.
    EXPECT_EQ(old->notifications[0].fireTime, at);
    // In turn: an id that is no number, a date without a time, too few fields, an id too large for
    // a 32-bit int, and seconds with a letter behind them.
    for (const char* bad : {"x\tc\t2026-12-25 09:00:00\tt\tb\n", "7\tc\t2026-12-25\tt\tb\n", "7\tc\n",
                            "99999999999\tc\t2026-12-25 09:00:00\tt\tb\n", "7\tc\t12x\tt\tb\n"}) {
        auto decoded = DecodeNotifications(bad, 0s);
        // Decoding as a whole still succeeds; the bad record is only counted.
        ASSERT_TRUE(decoded) << bad;
        EXPECT_TRUE(decoded->notifications.empty()) << bad;
        EXPECT_EQ(decoded->unreadable, 1) << bad;
    }
}

}  // namespace
}  // namespace engine
