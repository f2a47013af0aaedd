/*
 * Runs the popup on its own scene object. Awake publishes the shared reference and hides the
 * popup, Open resets the stars and buttons and starts the drop, and StarClick picks the button to
 * show. Both buttons store the rated flag and then go through Confirm, which raises the callback
 * and closes. Open does not look at the flag itself, so a caller that must not ask twice has to
 * check it first.
 */
#include "services/rate_pop_handler.h"

#include "platform/core/engine.h"
#include "platform/sdk/link_opener.h"
#include "platform/sdk/services.h"
#include "platform/store/prefs_service.h"
#include "platform/tween/tweens.h"
#include "services/ad_manager.h"

using engine::SetShown;

namespace {
constexpr float kDropHeight = 1000;
constexpr float kDropSeconds = 0.4f;
}  // namespace

void RatePopHandler::Awake() {
    instance = engine::Ref<RatePopHandler>(this);
    object().SetActive(false);
}

void RatePopHandler::Open() {
    object().SetActive(true);
    for (auto& star : FillStars) SetShown(star, false);
    SetShown(ThankYouBtn, false);
    SetShown(RateBtn, false);
    // The text is read again at each opening; without an ad manager the label keeps what it had.
    if (auto* ads = AdManager::Instance(); ads && Desc) Desc->text = ads->Ratetext;
    if (auto* popUp = PopUp.get()) {
        popUp->SetLocalPosition({0, 0, 0});
        engine::Vec3 start = popUp->localPosition();
        start.y = kDropHeight;
        popUp->SetLocalPosition(start);
        engine::LocalMoveTo(*popUp, {0, 0, 0}, kDropSeconds).SetEase(engine::Ease::Spring);
    }
}

void RatePopHandler::StarClick(int StarCount) {
    // Guards the indexing below: with five stars, 0 and 6 both return before a button changes.
    if (StarCount < 1 || static_cast<std::size_t>(StarCount) > FillStars.size()) return;
    SetShown(RateBtn, false);
    SetShown(ThankYouBtn, false);
    for (int i = 0; i < StarCount; ++i) SetShown(FillStars[static_cast<std::size_t>(i)], true);
    SetShown(StarCount >= 4 ? RateBtn : ThankYouBtn, true);
}

void RatePopHandler::ThankYouClick() {
    engine::CurrentPrefs().SetString(kRatedKey, "true");
    Confirm();
}

void RatePopHandler::RateClick() {
    engine::CurrentPrefs().SetString(kRatedKey, "true");
    engine::OpenLink(engine::LinkWithQuery("market://details", "id", engine::CurrentServices().applicationId()));
    Confirm();
}

void RatePopHandler::Confirm() {
    // Subscribers run while the popup is still active; hiding it comes last.
    if (RateSuccessCallBack.HasSubscribers()) RateSuccessCallBack.Raise();
    Close();
}

void RatePopHandler::Close() { object().SetActive(false); }

void RatePopHandler::RemapRefs(const engine::RefRemap& map) {
    map(PopUp);
    map(FillStars);
    map(RateBtn);
    map(ThankYouBtn);
    map(Desc);
}
