/*
 * Tests the container through which a program reaches its link opener, vibration, rewarded video,
 * analytics and notifications. They start out as local implementations, can be replaced by handing
 * over ownership, and go back to the local kind when given null. CurrentServices gives the same
 * container as the engine's own system lookup. The last tests cover a service replaced from its
 * own callback and a preferences store installed after the container was obtained.
 */
#include "platform/sdk/services.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/sdk/local_analytics.h"
#include "platform/sdk/local_rewarded_video.h"
#include "platform/sdk/recorded_vibration.h"
#include "platform/sdk/stored_notifications.h"
#include "platform/sdk/system_url_opener.h"
#include "platform/store/memory_prefs.h"
#include "platform/store/prefs_service.h"

namespace engine {
namespace {

TEST(ServicesTest, EveryServiceHasItsLocalImplementationFromTheStart) {
    Engine engine;
    Services& s = CurrentServices();
    EXPECT_EQ(&s, &engine.System<Services>());
    // dynamic_cast gives null for an unrelated type, so this checks the concrete class behind the
    // interface.
    EXPECT_NE(dynamic_cast<SystemUrlOpener*>(&s.urlOpener()), nullptr);
    EXPECT_NE(dynamic_cast<RecordedVibration*>(&s.vibration()), nullptr);
    EXPECT_NE(dynamic_cast<LocalRewardedVideo*>(&s.rewardedVideo()), nullptr);
    EXPECT_NE(dynamic_cast<LocalAnalytics*>(&s.analytics()), nullptr);
    EXPECT_NE(dynamic_cast<StoredNotifications*>(&s.notifications()), nullptr);
    EXPECT_EQ(s.applicationId(), "");
    s.SetApplicationId("com.example.roadblocks");
    EXPECT_EQ(s.applicationId(), "com.example.roadblocks");
}

TEST(ServicesTest, VibrationRequestsAreKeptAndEmptyOnesIgnored) {
    Engine engine;
    Vibration& v = CurrentServices().vibration();
    // Durations of 0 and below are not recorded, which leaves 200 and 35.
    for (int ms : {200, 0, -5, 35}) v.Vibrate(ms);
    EXPECT_EQ(dynamic_cast<RecordedVibration&>(v).requests(), (std::vector<int>{200, 35}));
}

TEST(ServicesTest, ReplacedServiceIsTheOneUsedAndNullBringsTheLocalOneBack) {
    Engine engine;
    Services& s = engine.System<Services>();
    auto mine = std::make_unique<RecordedVibration>();
    // Services owns the object after the move, so this pointer is not read again once null has
    // replaced it.
    RecordedVibration* kept = mine.get();
    s.SetVibration(std::move(mine));
    s.vibration().Vibrate(10);
    EXPECT_EQ(kept->requests(), std::vector<int>{10});
    s.SetVibration(nullptr);
    s.vibration().Vibrate(20);
    // A list of 20 alone shows that this is a fresh recorder, without the earlier 10.
    EXPECT_TRUE(dynamic_cast<RecordedVibration&>(s.vibration()).requests() == std::vector<int>{20});

    s.SetAnalytics(nullptr);
    s.SetRewardedVideo(nullptr);
    s.SetNotifications(nullptr);
    s.SetUrlOpener(nullptr);
    EXPECT_NE(dynamic_cast<LocalAnalytics*>(&s.analytics()), nullptr);
    EXPECT_NE(dynamic_cast<LocalRewardedVideo*>(&s.rewardedVideo()), nullptr);
    EXPECT_NE(dynamic_cast<StoredNotifications*>(&s.notifications()), nullptr);
    EXPECT_NE(dynamic_cast<SystemUrlOpener*>(&s.urlOpener()), nullptr);
}

TEST(ServicesTest, SdkReplacedFromItsOwnCallbackFinishesItsReportsAndTheNewOneTakesOver) {
    Engine engine;
    Services& s = engine.System<Services>();
    auto first = std::make_unique<LocalRewardedVideo>(engine.time(), 0.0f);
    LocalRewardedVideo* old = first.get();
    s.SetRewardedVideo(std::move(first));
    auto second = std::make_unique<LocalRewardedVideo>(engine.time());
    LocalRewardedVideo* next = second.get();
    std::vector<std::string> reports;
    // The service is replaced in the middle of its own report, so the old object must live on
    // until this callback has returned.
    old->SetCallbacks({.loaded = [&] {
        reports.push_back("old loaded");
        s.SetRewardedVideo(std::move(second));
    }});
    // Set while second still owns the object; ownership moves during the first frame, but the
    // address stays the same.
    next->SetCallbacks({.loaded = [&] { reports.push_back("new loaded"); }});
    old->Initialize();
    old->Load("unit");
    engine.Frame(0.02f);
    EXPECT_EQ(&s.rewardedVideo(), next);
    next->Initialize();
    next->Load("unit");
    engine.Frame(0.02f);
    engine.Frame(0.02f);
    EXPECT_EQ(reports, (std::vector<std::string>{"old loaded", "new loaded"}));
}

TEST(ServicesTest, LocalNotificationsWriteToTheStoreInstalledAtTheTime) {
    Engine engine;
    Services& s = engine.System<Services>();
    auto installed = std::make_unique<MemoryPrefs>();
    Prefs* later = installed.get();
    // Installed after Services was obtained: the notifications must look the store up when they
    // write, not keep an earlier one.
    engine.System<PrefsService>().Install(std::move(installed));
    // Scheduling to an unregistered channel is refused, so this comes first.
    s.notifications().RegisterChannel({.id = "channel_id"});
    EXPECT_TRUE(s.notifications().ScheduleIn({1, "channel_id", "Road Blocks", "Come back"}, 3600));
    EXPECT_TRUE(later->HasKey(StoredNotifications::kPendingKey));
    EXPECT_EQ(s.notifications().Pending().size(), 1u);
}

}  // namespace
}  // namespace engine
