/*
 * Finds the popup and its buttons by their paths under the canvas, clicks them in turn and
 * measures the payout as the change in the coin wallet. A missing canvas or a popup that stays
 * closed returns a visit with opened still false.
 */
#include "app/bot_daily_bonus.h"

#include "app/bot_clicks.h"
#include "economy/store_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace app {
namespace {
constexpr float kCurtainSeconds = 3;
}  // namespace

DailyVisit VisitDailyBonus(engine::HeadlessDevice& device) {
    DailyVisit visit;
    engine::SceneObject* canvas = device.engine().Find("Canvas");
    if (!canvas) return visit;
    // The curtain of the level start lies over the buttons until it has cleared.
    if (engine::SceneObject* curtain = canvas->FindChild("Fade curtain"))
        WaitFor(device, [curtain] { return !curtain->activeSelf(); }, kCurtainSeconds);
    engine::SceneObject* popup = canvas->FindChild("Daily bonus");
    // A landed tap is not proof enough: the popup itself must be active afterwards.
    if (!popup || !ClickWidget(device, canvas->FindChild("Page 0 InGame/Daily bonus")) || !popup->activeSelf()) return visit;
    visit.opened = true;
    if (auto* status = popup->FindChild("Panel/Status")) visit.status = status->GetComponent<engine::Text>()->text;
    engine::SceneObject* claim = popup->FindChild("Panel/Claim");
    // A claim button that takes no clicks leaves paid at 0, and the popup is still closed below.
    if (claim && claim->GetComponent<engine::Button>()->IsInteractable()) {
        int before = StoreManager::GetCoins();
        ClickWidget(device, claim);
        visit.paid = StoreManager::GetCoins() - before;
    }
    ClickWidget(device, popup->FindChild("Panel/Close"));
    return visit;
}

}  // namespace app
