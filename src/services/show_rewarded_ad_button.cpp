/*
 * Registers a click listener that holds its own copy of `offer` from Start, so later changes to
 * the field do not reach it.
 */
#include "services/show_rewarded_ad_button.h"

#include "platform/core/scene_object.h"
#include "platform/ui/button.h"

void ShowRewardedAdButton::Start() {
    auto* button = object().GetComponent<engine::Button>();
    if (!button) return;
    button->AddListener([offer = offer] {
        AdManager* ads = AdManager::Instance();
        if (!ads) return;
        if (offer)
            ads->OfferVideo(*offer);
        else
            ads->ShowRewarded();
    });
}
