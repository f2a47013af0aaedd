#include "app/bot_chest_room.h"

#include "app/bot_clicks.h"
#include "economy/chest_handler.h"
#include "economy/store_manager.h"
#include "platform/ui/button.h"
#include "ui/ui_handler_base.h"

namespace app {
namespace {
constexpr int kChestsPerTurn = 3;
constexpr float kPageSeconds = 4;
// Four seconds after the last chest opened, the way back shows.
constexpr float kTurnEndSeconds = 6;
// Two seconds after the last chest opened, the keys video is offered while views are left.
constexpr float kOfferSeconds = 3;

bool TakesClicks(const engine::SceneObject* widget) {
    auto* button = widget ? widget->GetComponent<engine::Button>() : nullptr;
    return button && button->IsInteractable();
}

engine::SceneObject* ClosedChest(ChestHandler& room) {
    for (auto& chest : room.chests)
        if (TakesClicks(chest.get())) return chest.get();
    return nullptr;
}

// Three chests of one turn, once they take clicks; false when the turn never opened.
bool OpenTurn(engine::HeadlessDevice& device, ChestHandler& room, ChestVisit& visit) {
    if (!WaitFor(device, [&room] { return ClosedChest(room) != nullptr; }, kPageSeconds)) return false;
    ++visit.turns;
    for (int i = 0; i < kChestsPerTurn; ++i) {
        if (!ClickWidget(device, ClosedChest(room))) return false;
        ++visit.chestsOpened;
    }
    if (!WaitFor(device, [&room] { return room.backBtn && room.backBtn->activeSelf(); }, kTurnEndSeconds)) return false;
    // A chest of the turn before, opened a frame after the others, may bring the way back up
    // early: the offer of this turn comes with this turn's own prizes.
    WaitFor(device, [&room] { return room.watchVideoForKeys && room.watchVideoForKeys->activeSelf(); }, kOfferSeconds);
    return true;
}

}  // namespace

ChestVisit VisitChestRoom(engine::HeadlessDevice& device, const std::function<bool()>& takeKeysVideo) {
    ChestVisit visit;
    auto* ui = BaseGame::UIHandlerBase::Instance.get();
    engine::SceneObject* chestButton = ui ? ui->chestBtn.get() : nullptr;
    if (!WaitFor(device, [chestButton] { return TakesClicks(chestButton); }, kPageSeconds) ||
        !ClickWidget(device, chestButton)) {
        visit.problem = "the chest button took no click";
        return visit;
    }
    ChestHandler* room = nullptr;
    WaitFor(device, [&room, &device] {
        room = device.engine().FindObjectOfType<ChestHandler>();
        return room != nullptr;
    }, kPageSeconds);
    if (!room) {
        visit.problem = "the chest room did not open";
        return visit;
    }
    visit.entered = true;
    int before = StoreManager::GetCoins();
    bool more = true;
    while (more) {
        if (!OpenTurn(device, *room, visit)) {
            visit.problem = "a turn of chests did not end";
            return visit;
        }
        more = room->watchVideoForKeys && room->watchVideoForKeys->activeSelf() && takeKeysVideo();
    }
    visit.coins = StoreManager::GetCoins() - before;
    engine::SceneObject* lc = ui->pages.size() > static_cast<std::size_t>(BaseGame::UIHandlerBase::lcIndex)
                                  ? ui->pages[static_cast<std::size_t>(BaseGame::UIHandlerBase::lcIndex)].get()
                                  : nullptr;
    ClickWidget(device, room->backBtn.get());
    visit.back = WaitFor(device, [lc] { return lc && lc->activeSelf(); }, kPageSeconds);
    if (!visit.back) visit.problem = "the back button did not bring the level-complete page";
    return visit;
}

}  // namespace app
