// Reminders scheduled at creation, the analytics start and the promotion button, on the
// engine's local services with a clock the test sets.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/device/headless/headless_device.h"
#include "platform/sdk/local_analytics.h"
#include "platform/sdk/services.h"
#include "platform/store/prefs_service.h"
#include "platform/time/wall_clock.h"
#include "support/recording_url_opener.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/analytics_init.h"
#include "services/notification_manager.h"
#include "services/promo_app.h"

namespace {
using namespace std::chrono;
using namespace std::chrono_literals;

const sys_seconds kFirstStart = sys_days{2026y / December / 24} + 9h;

// The engine's own reminders, on the game's wall clock (what --clock sets), not the machine's.
class RemindersTest : public ::testing::Test {
protected:
    // The clock source reads now on each call, so a test moves time on by changing that member.
    RemindersTest() {
        engine.log().StartCapture();
        engine::CurrentWallClock().SetSource([this] { return now; });
    }
    engine::LocalNotifications& notifications() { return engine.System<engine::Services>().notifications(); }
    NotificationManager& Create(std::vector<Notification> list) {
        // Created inactive, because activation is what schedules the reminders and the name and
        // list must be in place by then.
        auto& manager = engine.CreateObject("Notifications", nullptr, false).AddComponent<NotificationManager>();
        manager._gameName = "Road Blocks";
        manager._notifications = std::move(list);
        manager.object().SetActive(true);
        return manager;
    }
    // Reduces the pending reminders to id and fire time, in the order the service lists them, so
    // that a whole schedule can be compared at once.
    std::vector<std::pair<int, sys_seconds>> Pending() {
        std::vector<std::pair<int, sys_seconds>> out;
        for (const auto& p : notifications().Pending()) out.emplace_back(p.content.id, p.fireTime);
        return out;
    }

    engine::Engine engine;
    // The fire times expected below are counted from kFirstStart alone; the 1h given here does not
    // shift them.
    engine::WallTime now{kFirstStart, 1h};
};

TEST_F(RemindersTest, EachCreationSchedulesTheListAgainUnderTheSameIds) {
    Create({{"Your road is waiting", 24}, {"New levels to solve", 72}});
    auto pending = notifications().Pending();
    // Stops the test here if the count is wrong, because the next lines index into the list.
    ASSERT_EQ(pending.size(), 2u);
    // Ids count from 1 in list order. The game's name becomes the title and the list entry
    // supplies the text.
    EXPECT_EQ(pending[0].content, (engine::NotificationContent{1, "channel_id", "Road Blocks", "Your road is waiting"}));
    EXPECT_EQ(pending[1].content.text, "New levels to solve");
    EXPECT_EQ(Pending(), (std::vector<std::pair<int, sys_seconds>>{{1, kFirstStart + 24h}, {2, kFirstStart + 72h}}));

    // Created an hour later, the same list fires at 25 and 73 hours after the first start. There
    // are still two entries and not four, because a reminder scheduled under a known id takes the
    // place of the old one.
    now.utc += 1h;
    Create({{"Your road is waiting", 24}, {"New levels to solve", 72}});
    EXPECT_EQ(Pending(), (std::vector<std::pair<int, sys_seconds>>{{1, kFirstStart + 25h}, {2, kFirstStart + 73h}}));
}

TEST_F(RemindersTest, TheChannelIsMadeAfreshEvenWithNoReminders) {
    // Plants a channel under the same id with another name and the badge on. Comparing the whole
    // channel afterwards shows that no old setting is left behind.
    notifications().RegisterChannel({.id = "channel_id", .name = "Old", .canShowBadge = true});
    Create({});
    auto channel = notifications().FindChannel("channel_id");
    ASSERT_TRUE(channel);
    EXPECT_EQ(*channel, (engine::NotificationChannel{"channel_id", "Default Channel", "Generic notifications",
                                                     engine::NotificationImportance::High, false, false, false, false,
                                                     engine::LockScreenVisibility::Private}));
    EXPECT_TRUE(Pending().empty());
}

// Hours beyond what 32-bit seconds hold still land in the future; a negative delay fires at once.
TEST_F(RemindersTest, DelaysAreCountedIn64BitSecondsAndANegativeOneIsNone) {
    // 600000 hours are 2160000000 seconds, more than the 2147483647 that a signed 32-bit count
    // holds; wrapped around, the reminder would land in the past.
    Create({{"far", 600000}, {"past", -5}});
    // The reminder with the negative delay is due at once and so is no longer pending, which
    // leaves id 1 alone in the list.
    EXPECT_EQ(Pending(), (std::vector<std::pair<int, sys_seconds>>{{1, kFirstStart + 600000h}}));
    EXPECT_FALSE(engine.log().Contains("not scheduled")) << "the negative delay is scheduled for now, not refused";
}

TEST(AnalyticsInitTest, CollectionIsSwitchedOnWhenTheDependencyCheckReports) {
    engine::Engine engine;
    engine::HeadlessDevice device(engine);
    auto& services = engine.System<engine::Services>();
    auto sdk = std::make_unique<engine::LocalAnalytics>(engine.time());
    // Kept as a plain pointer because ownership moves to the services below; it can be used as
    // long as they hold the object.
    auto* analytics = sdk.get();
    // Switched off first, so that finding it on at the end can only be the work of the component.
    analytics->SetCollectionEnabled(false);
    services.SetAnalytics(std::move(sdk));
    engine.CreateObject("Analytics").AddComponent<AnalyticsInit>();
    // Frame by frame on purpose: collection must still be off after the first frame and on after
    // the second.
    device.RunFrames(1);
    EXPECT_FALSE(analytics->collectionEnabled()) << "the check reports on a later frame";
    device.RunFrames(1);
    EXPECT_TRUE(analytics->collectionEnabled());
}

TEST(PromoAppTest, EverySetupAddsAClickThatOpensTheLinkAndUnsafeLinksAreRefused) {
    engine::Engine engine;
    engine.log().StartCapture();
    std::vector<std::string> opened;
    engine.System<engine::Services>().SetUrlOpener(std::make_unique<testing_support::RecordingUrlOpener>(opened));
    auto& object = engine.CreateObject("Promo");
    auto& image = object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<engine::Button>();
    auto& promo = object.AddComponent<PromoApp>();
    // Set before Setup, which writes the sprite into this image.
    promo._image = engine::Ref<engine::Image>(&image);

    promo.Setup("promo picture", "https://example.com/other-app?ref=road blocks");
    // The second call adds another click handler and does not replace the first, so one click asks
    // for the link twice.
    promo.Setup("promo picture", "https://example.com/other-app?ref=road blocks");
    EXPECT_EQ(image.sprite, "promo picture");
    button.Click();
    // Both handlers run; the second is within the second that holds every link back.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/other-app?ref=road%20blocks"}));
    EXPECT_TRUE(engine.log().Contains("a link was opened less than a second ago"));
    // The log keeps the link as it was given, with the space, and puts "_url" behind it.
    EXPECT_TRUE(engine.log().Contains("https://example.com/other-app?ref=road blocks_url"));

    opened.clear();
    // This one has no image set and gets an empty sprite name, so Setup must cope without an image
    // and still connect the button.
    auto& bad = engine.CreateObject("Bad promo").AddComponent<PromoApp>();
    bad.object().AddComponent<engine::Button>();
    bad.Setup("", "file:///etc/passwd");
    bad.object().GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(opened.empty());
    // An empty list alone would not prove the refusal, since the one-second hold after the earlier
    // click could also have kept the link from opening. The log line names the reason.
    EXPECT_TRUE(engine.log().Contains("Refused to open link file:///etc/passwd"));
}

}  // namespace
