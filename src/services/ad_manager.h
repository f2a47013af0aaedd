#pragma once
// The one ad service of the run. It starts the rewarded-video SDK, keeps one video loading, shows
// it when a screen asks and, when the player earns the reward, pays every offer whose pending
// flag is set. It also carries the boot scene's loading popup, the rate-us popup and the mini-ad
// panel of the level-complete screen, and survives scene loads with them.
//
// A screen that offers a video calls OfferVideo with its offer: the offer's pending flag is set
// only when a video went on screen, and a video closed early clears it again, so a flag never
// waits to be paid by some later, different video.
#include <array>
#include <functional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

class AdManager final : public engine::CopyableBehaviour<AdManager> {
public:
    // What a video can pay for, in the order one reward pays them.
    enum class Offer { SkipLevel, Coins, Vehicle, Keys, Hint, GarageCoins, MiniAdCoins };
    static constexpr std::size_t kOfferCount = 7;
    struct OfferHandler {
        // The pending flag on the screen's live instance; null while no such screen exists.
        std::function<bool*()> pendingFlag;
        // What the screen does with an earned reward; runs after its flag was cleared.
        std::function<void()> pay;
    };
    // The screen class of an offer registers how to reach its flag and its payment; a later
    // registration of the same offer replaces the earlier one.
    static void RegisterOffer(Offer offer, OfferHandler handler);

    bool _testMode = true;
    // Set with the scene; empty opens no store page.
    std::string PackageName;
    std::string rewardedAdUnitId = "roadblocks-rewarded";
    std::string testDeviceId = "5D0C3A1F9B7E42C68A1D0F3E7B9C2A45";
    bool skiplevel = false;
    engine::Ref<engine::SceneObject> Loadingpopup;
    engine::Ref<engine::SceneObject> Ratepopup;
    engine::Ref<engine::SceneObject> Miniad;
    engine::Ref<engine::SceneObject> MiniadButton1;
    engine::Ref<engine::SceneObject> MiniadButton2;
    engine::Ref<engine::SceneObject> MiniadButton3;
    int Ratelvlnum = 4;
    std::string Ratetext = "Enjoying Road Blocks? Rate us!";
    std::string miniadnum = "1";
    int adnum = 1;
    // What a video from a mini-ad button pays, and its pending flag.
    int miniAdCoins = 500;
    bool miniAdPending = false;

    // The live ad service, looked up in the loaded scenes when none is registered. May be null
    // (a scene started without the boot scene): every caller checks.
    static AdManager* Instance();

    void Awake() override;

    void RequestRewarded();
    // Shows the loaded video; false when none is loaded (nothing is shown then).
    bool ShowRewarded();
    // Shows the video for `offer` and, when it went on screen, sets the offer's pending flag.
    bool OfferVideo(Offer offer);
    // The reward-earned report: pays every pending offer, in offer order.
    void OnRewardedEarned();
    void Callnextscene();
    void RateUS();
    void Callminiad();
    void Hideminiad();

    void RemapRefs(const engine::RefRemap& map) override;

private:
    static inline engine::Ref<AdManager> _instance;
    static inline std::array<OfferHandler, kOfferCount> offers_{};
    static bool* PendingFlagOf(Offer offer);

    void OnVideoOpened() { rewardEarned_ = false; }
    void OnVideoClosed();

    bool rewardEarned_ = false;
};
