/*
 * Holds the platform services behind replaceable pointers, each starting as a local
 * implementation. Passing null to a setter brings the local one back, so the pointers stay set and
 * AfterUpdate can use them unchecked. The two pumped SDKs are retired when replaced instead of
 * being destroyed on the spot.
 */
#include "platform/sdk/services.h"

#include "platform/core/engine.h"
#include "platform/sdk/local_analytics.h"
#include "platform/sdk/local_rewarded_video.h"
#include "platform/sdk/recorded_vibration.h"
#include "platform/sdk/stored_notifications.h"
#include "platform/sdk/system_url_opener.h"
#include "platform/store/prefs_service.h"
#include "platform/time/wall_clock.h"

namespace engine {
namespace {
std::unique_ptr<UrlOpener> LocalUrlOpener(Engine& e) { return std::make_unique<SystemUrlOpener>(e.log()); }
std::unique_ptr<Vibration> LocalVibration(Engine&) { return std::make_unique<RecordedVibration>(); }
std::unique_ptr<RewardedVideoSdk> LocalVideo(Engine& e) { return std::make_unique<LocalRewardedVideo>(e.time()); }
std::unique_ptr<Analytics> LocalAnalyticsFor(Engine& e) { return std::make_unique<LocalAnalytics>(e.time()); }
std::unique_ptr<LocalNotifications> LocalNotificationsFor(Engine& e) {
    // Both lambdas look their system up on each call and hold the engine by reference, so the
    // engine must outlive this object.
    return std::make_unique<StoredNotifications>([&e]() -> Prefs& { return e.System<PrefsService>().prefs(); },
                                                 [&e] { return e.System<WallClock>().Now(); }, e.log());
}

template <class T>
std::unique_ptr<T> OrLocal(std::unique_ptr<T> given, Engine& e, std::unique_ptr<T> (*local)(Engine&)) {
    // Takes a function instead of a ready object, so the local service is built only when nothing
    // was given.
    return given ? std::move(given) : local(e);
}
}  // namespace

Services::Services(Engine& engine)
    : EngineSystem(engine),
      urlOpener_(LocalUrlOpener(engine)),
      vibration_(LocalVibration(engine)),
      rewardedVideo_(LocalVideo(engine)),
      analytics_(LocalAnalyticsFor(engine)),
      notifications_(LocalNotificationsFor(engine)) {}

void Services::SetUrlOpener(std::unique_ptr<UrlOpener> opener) {
    urlOpener_ = OrLocal(std::move(opener), engine(), LocalUrlOpener);
}

void Services::SetVibration(std::unique_ptr<Vibration> vibration) {
    vibration_ = OrLocal(std::move(vibration), engine(), LocalVibration);
}

void Services::SetRewardedVideo(std::unique_ptr<RewardedVideoSdk> sdk) {
    // The setter may be called from a callback that the old SDK is running inside its Pump, so the
    // old one must outlive this call. Its callbacks aren't carried over to the new SDK.
    Retire(std::exchange(rewardedVideo_, OrLocal(std::move(sdk), engine(), LocalVideo)));
}

void Services::SetAnalytics(std::unique_ptr<Analytics> sdk) {
    Retire(std::exchange(analytics_, OrLocal(std::move(sdk), engine(), LocalAnalyticsFor)));
}

void Services::SetNotifications(std::unique_ptr<LocalNotifications> notifications) {
    notifications_ = OrLocal(std::move(notifications), engine(), LocalNotificationsFor);
}

void Services::Retire(std::unique_ptr<PumpedSdk> sdk) { retired_.push_back(std::move(sdk)); }

void Services::AfterUpdate() {
    // Cleared before pumping: an SDK replaced during the pumps below stays alive until the next
    // AfterUpdate, when its own Pump has returned.
    retired_.clear();
    rewardedVideo_->Pump();
    analytics_->Pump();
}

Services& CurrentServices() { return Engine::Current().System<Services>(); }

}  // namespace engine
