/*
 * Adds a start-up click handler that looks up the ad manager on each click and does nothing
 * without one.
 */
#include "services/show_rewarded_ad_button.h"

#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "services/ad_manager.h"

void ShowRewardedAdButton::Start() {
    auto* button = object().GetComponent<engine::Button>();
    if (!button) return;
    button->AddListener([] {
        if (auto* ads = AdManager::Instance()) ads->ShowRewarded();
    });
}
