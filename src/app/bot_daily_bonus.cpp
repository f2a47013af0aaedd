#include "app/bot_daily_bonus.h"

#include "economy/store_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_input.h"

namespace app {
namespace {
constexpr int kFramesPerClick = 3;
constexpr int kFramesForCurtain = 3 * 60;

bool Click(engine::HeadlessDevice& device, const engine::SceneObject* widget) {
    if (!widget || !widget->activeInHierarchy()) return false;
    device.Tap(device.engine().System<engine::WidgetInput>().ScreenCenterOf(*widget));
    device.RunFrames(kFramesPerClick);
    return true;
}
}  // namespace

DailyVisit VisitDailyBonus(engine::HeadlessDevice& device) {
    DailyVisit visit;
    engine::SceneObject* canvas = device.engine().Find("Canvas");
    if (!canvas) return visit;
    // The curtain of the level start lies over the buttons until it has cleared.
    if (engine::SceneObject* curtain = canvas->FindChild("Fade curtain"))
        device.RunUntil([curtain] { return !curtain->activeSelf(); }, kFramesForCurtain);
    engine::SceneObject* popup = canvas->FindChild("Daily bonus");
    if (!popup || !Click(device, canvas->FindChild("Page 0 InGame/Daily bonus")) || !popup->activeSelf()) return visit;
    visit.opened = true;
    if (auto* status = popup->FindChild("Panel/Status")) visit.status = status->GetComponent<engine::Text>()->text;
    engine::SceneObject* claim = popup->FindChild("Panel/Claim");
    if (claim && claim->GetComponent<engine::Button>()->IsInteractable()) {
        int before = StoreManager::GetCoins();
        Click(device, claim);
        visit.paid = StoreManager::GetCoins() - before;
    }
    Click(device, popup->FindChild("Panel/Close"));
    return visit;
}

}  // namespace app
