/*
 * Lets several screens share one rewarded video. Each offer registers a way to reach its pending
 * flag and an action that pays it; OfferVideo raises the flag, OnRewardedEarned clears it and
 * pays, and OnVideoClosed clears it unpaid. Awake initializes the SDK and requests the first
 * video, and each successful show requests the next.
 */
#include "services/ad_manager.h"

#include "economy/store_manager.h"
#include "platform/core/engine.h"
#include "platform/sdk/link_opener.h"
#include "platform/sdk/services.h"
#include "ui/ui_handler_base.h"

namespace {
constexpr const char* kSimulatorDevice = "SIMULATOR";

// The level skip is the page controller's own offer: its flag is turned into `skiplevel`, which
// the controller consumes on its next frame.
AdManager::OfferHandler SkipLevelOffer() {
    return {[]() -> bool* {
                auto* controller = BaseGame::UIHandlerBase::Instance.get();
                return controller ? &controller->lcskipbtn : nullptr;
            },
            [] {
                if (auto* ads = AdManager::Instance()) ads->skiplevel = true;
            }};
}
}  // namespace

void AdManager::RegisterOffer(Offer offer, OfferHandler handler) {
    offers_[static_cast<std::size_t>(offer)] = std::move(handler);
}

bool* AdManager::PendingFlagOf(Offer offer) {
    auto& handler = offers_[static_cast<std::size_t>(offer)];
    // The skip offer gets its handler here on first use, unless one was registered. Any other
    // offer without a handler yields null, which the callers pass over.
    if (!handler.pendingFlag && offer == Offer::SkipLevel) handler = SkipLevelOffer();
    return handler.pendingFlag ? handler.pendingFlag() : nullptr;
}

AdManager* AdManager::Instance() {
    // The lookup repeats on each call until a service is found, and is not tried without a running
    // engine.
    if (!_instance && engine::Engine::HasCurrent())
        _instance = engine::Ref<AdManager>(engine::Engine::Current().FindObjectOfType<AdManager>());
    return _instance.get();
}

void AdManager::Awake() {
    // Instance() may have registered this very object before it woke, so only a different one
    // makes it a duplicate. The duplicate leaves before it can touch the offers or the SDK.
    if (_instance && _instance.get() != this) {
        // One ad service per run: the first keeps its video and its mini-ad turn.
        engine().Destroy(object());
        return;
    }
    _instance = engine::Ref<AdManager>(this);
    object().MarkSurvivesSceneLoads();
    if (Miniad) Miniad->SetActive(false);
    // The offer table is static and can outlive this object, so the handlers ask Instance() each
    // time and do not capture this.
    RegisterOffer(Offer::MiniAdCoins, {[]() -> bool* {
                                           AdManager* ads = Instance();
                                           return ads ? &ads->miniAdPending : nullptr;
                                       },
                                       [] {
                                           if (AdManager* ads = Instance()) StoreManager::AddCoins(ads->miniAdCoins, false);
                                       }});
    engine::CurrentServices().rewardedVideo().Initialize();
    RequestRewarded();
}

void AdManager::RequestRewarded() {
    auto& sdk = engine::CurrentServices().rewardedVideo();
    // Each callback holds this reference and tests it, so a report arriving after the component is
    // gone does nothing.
    engine::Ref<AdManager> self(this);
    engine::RewardedVideoCallbacks callbacks;
    callbacks.opened = [self] {
        if (self) self->OnVideoOpened();
    };
    callbacks.earnedReward = [self](const engine::Reward&) {
        if (self) self->OnRewardedEarned();
    };
    callbacks.closed = [self] {
        if (self) self->OnVideoClosed();
    };
    sdk.SetCallbacks(std::move(callbacks));
    engine::AdRequest request;
    if (_testMode) request.testDevices = {kSimulatorDevice, testDeviceId};
    sdk.Load(rewardedAdUnitId, request);
}

bool AdManager::ShowRewarded() {
    auto& sdk = engine::CurrentServices().rewardedVideo();
    if (!sdk.IsLoaded()) return false;
    sdk.Show();
    // The next video is requested right after the show, without waiting for the player to close
    // this one.
    RequestRewarded();
    return true;
}

bool AdManager::OfferVideo(Offer offer) {
    if (!ShowRewarded()) return false;
    if (bool* flag = PendingFlagOf(offer)) *flag = true;
    return true;
}

void AdManager::OnRewardedEarned() {
    // Tells OnVideoClosed that the flags are already settled. OnVideoOpened resets it for the next
    // video.
    rewardEarned_ = true;
    // Offers are paid in enum order: with Coins and Hint both pending, Coins is paid first. Since
    // each flag is cleared before its payment, a second report for the same video finds nothing
    // left to pay.
    for (std::size_t i = 0; i < kOfferCount; ++i) {
        auto offer = static_cast<Offer>(i);
        bool* flag = PendingFlagOf(offer);
        if (!flag || !*flag) continue;
        *flag = false;
        if (offers_[i].pay) offers_[i].pay();
    }
}

void AdManager::OnVideoClosed() {
    if (rewardEarned_) return;
    // Closed before the end: the offers that asked for this video are not paid, and not left
    // waiting for another.
    for (std::size_t i = 0; i < kOfferCount; ++i)
        if (bool* flag = PendingFlagOf(static_cast<Offer>(i))) *flag = false;
}

void AdManager::Callnextscene() {
    engine().scenes().Load(1);
    if (Loadingpopup) Loadingpopup->SetActive(false);
}

void AdManager::RateUS() {
    engine::OpenLink(engine::LinkWithQuery(engine::CurrentServices().storePageAddress(), "id", PackageName));
}

void AdManager::Callminiad() {
    if (!Miniad) return;
    // The switch is read from the registered service, while the panel and buttons are this
    // object's own.
    AdManager* live = Instance();
    if (!live || live->miniadnum != "1") {
        Miniad->SetActive(false);
        return;
    }
    Miniad->SetActive(true);
    engine::Ref<engine::SceneObject>* buttons[] = {&MiniadButton1, &MiniadButton2, &MiniadButton3};
    // A number outside 1 to 3 leaves the panel up with its buttons as they were.
    if (adnum < 1 || adnum > 3) return;
    // With adnum 2 only the button at index 1 is shown, and the other two are hidden.
    for (int i = 0; i < 3; ++i)
        if (*buttons[i]) (*buttons[i])->SetActive(i == adnum - 1);
}

void AdManager::Hideminiad() {
    // The turn moves on when the panel is hidden, so the next showing has the next button: 1, 2,
    // 3, then 1 again.
    adnum = adnum + 1 > 3 ? 1 : adnum + 1;
    if (Miniad) Miniad->SetActive(false);
}

// Lists every scene object reference the class holds; a new one needs its own line here to be
// remapped.
void AdManager::RemapRefs(const engine::RefRemap& map) {
    map(Loadingpopup);
    map(Ratepopup);
    map(Miniad);
    map(MiniadButton1);
    map(MiniadButton2);
    map(MiniadButton3);
}
