#pragma once
// The SDK services of the engine, each behind its interface with a local implementation
// in place from the start. The app plugs in real SDKs where it has them, tests plug in their
// own; replacing a service with null puts the local one back. SDK reports reach the game
// once a frame, after Update.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/sdk/analytics.h"
#include "platform/sdk/file_offer.h"
#include "platform/sdk/link_opener.h"
#include "platform/sdk/local_notifications.h"
#include "platform/sdk/rewarded_video.h"
#include "platform/sdk/url_opener.h"
#include "platform/sdk/vibration.h"

namespace engine {

class Services : public EngineSystem {
public:
    explicit Services(Engine& engine);

    UrlOpener& urlOpener() { return *urlOpener_; }
    Vibration& vibration() { return *vibration_; }
    RewardedVideoSdk& rewardedVideo() { return *rewardedVideo_; }
    Analytics& analytics() { return *analytics_; }
    LocalNotifications& notifications() { return *notifications_; }
    // Null where the device has no way to hand a file to the player.
    FileOffer* fileOffer() { return fileOffer_.get(); }

    void SetUrlOpener(std::unique_ptr<UrlOpener> opener);
    void SetVibration(std::unique_ptr<Vibration> vibration);
    void SetRewardedVideo(std::unique_ptr<RewardedVideoSdk> sdk);
    void SetAnalytics(std::unique_ptr<Analytics> sdk);
    void SetNotifications(std::unique_ptr<LocalNotifications> notifications);
    void SetFileOffer(std::unique_ptr<FileOffer> offer) { fileOffer_ = std::move(offer); }

    // The application's package identifier in the app stores, for links to its own page.
    const std::string& applicationId() const { return applicationId_; }
    void SetApplicationId(std::string id) { applicationId_ = std::move(id); }
    // The web address of the store's product pages (taking the app as the query key "id"),
    // where links to the store app lead instead.
    const std::string& storePageAddress() const { return storePageAddress_; }
    void SetStorePageAddress(std::string address) { storePageAddress_ = std::move(address); }
    // Shared by every link the game opens.
    LinkLaunchRate& linkLaunchRate() { return linkLaunchRate_; }

    void AfterUpdate() override;

private:
    // An SDK replaced from inside one of its own callbacks is still running: it is released
    // once the frame's reports are over.
    void Retire(std::unique_ptr<PumpedSdk> sdk);

    std::unique_ptr<UrlOpener> urlOpener_;
    std::unique_ptr<Vibration> vibration_;
    std::unique_ptr<RewardedVideoSdk> rewardedVideo_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<LocalNotifications> notifications_;
    std::unique_ptr<FileOffer> fileOffer_;
    std::vector<std::unique_ptr<PumpedSdk>> retired_;
    std::string applicationId_;
    std::string storePageAddress_;
    LinkLaunchRate linkLaunchRate_;
};

// The services of the current engine.
Services& CurrentServices();

}  // namespace engine
