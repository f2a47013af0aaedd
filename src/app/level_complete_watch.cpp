/*
 * Polls the live UI once a frame and turns what it sees into a one-time log of the level-complete
 * sequence. Step runs the key and page checks, which hand each finding to Note, and Note drops a
 * text it has printed before. The wallet read at construction is the baseline for the payout, so
 * the object has to exist before the coins are paid.
 */
#include "app/level_complete_watch.h"

#include <cstdio>

#include "economy/game_enums.h"
#include "economy/store_manager.h"
#include "flow/game_manager.h"
#include "flow/timer.h"
#include "platform/anim/animator.h"
#include "platform/core/rounding.h"
#include "platform/store/prefs_service.h"
#include "platform/ui/button.h"
#include "ui/ui_handler_base.h"

namespace app {
namespace {
using BaseGame::GameManager;
using BaseGame::UIHandlerBase;

// An entry out of range or unset reads as empty, which matches none of the values the labels are
// compared with.
std::string Text(const UIHandlerBase& ui, std::size_t entry) {
    return entry < ui.textfields.size() && ui.textfields[entry] ? ui.textfields[entry]->text : std::string();
}

bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeInHierarchy(); }
}  // namespace

LevelCompleteWatch::LevelCompleteWatch(engine::Engine& engine, std::ostream& out)
    : engine_(engine), out_(out), walletBefore_(StoreManager::GetCoins()) {}

void LevelCompleteWatch::Note(const std::string& event) {
    // The whole text is the key: "star 1 lit" and "star 2 lit" print once each, and a wallet
    // growing in steps prints a line per new amount.
    if (!seen_.insert(event).second) return;
    char time[32];
    std::snprintf(time, sizeof time, "[%7.2f s] ", engine_.time().time());
    out_ << time << event << "\n";
}

bool LevelCompleteWatch::Step() {
    if (!UIHandlerBase::Instance) return false;
    WatchKey();
    WatchPage();
    return paid_ && counted_;
}

void LevelCompleteWatch::WatchKey() {
    const UIHandlerBase& ui = *UIHandlerBase::Instance;
    if (!ui.keyOrgPoint || !ui.keyRef) return;
    // Keys in flight are copies on the top of the screen-space layer.
    if (ui.keyOrgPoint->root().FindChild(ui.keyRef->name()))
        Note("a key flies in, keys held: " + std::to_string(engine::CurrentPrefs().GetInt(GameEnums::keysCollected, 0)));
}

void LevelCompleteWatch::WatchPage() {
    const UIHandlerBase& ui = *UIHandlerBase::Instance;
    const auto lc = static_cast<std::size_t>(UIHandlerBase::lcIndex);
    if (lc >= ui.pages.size() || !Shown(ui.pages[lc])) return;
    Note("level-complete page shown");
    for (std::size_t i = 0; i < ui.starAnimators.size(); ++i)
        if (ui.starAnimators[i] && ui.starAnimators[i]->object().activeSelf()) Note("star " + std::to_string(i + 1) + " lit");
    // Zero does not count as finished, so a label still at 0 is not taken for a final score.
    bool score = GameManager::Score > 0 && Text(ui, 1) == std::to_string(GameManager::Score);
    bool coins = GameManager::coinsCollected > 0 && Text(ui, 2) == std::to_string(GameManager::coinsCollected);
    std::string seconds = std::to_string(BaseGame::Timer::TimeSpentWhole()) + " Sec";
    bool time = Text(ui, 3) == seconds;
    if (score) Note("score counted up to " + std::to_string(GameManager::Score));
    if (coins) Note("coins counted: " + std::to_string(GameManager::coinsCollected));
    if (time) Note("time counted up to " + seconds);
    int wallet = StoreManager::GetCoins();
    if (wallet > walletBefore_) {
        Note("coins paid: +" + std::to_string(wallet - walletBefore_) + ", wallet " + std::to_string(wallet));
        paid_ = true;
    }
    if (auto* next = ui.pages[lc]->FindChild("Next"))
        if (auto* button = next->GetComponent<engine::Button>(); button && button->interactable) {
            std::string buttons = "Next";
            for (auto [offer, name] : {std::pair{&ui.chestBtn, "Chest"}, {&ui.bossLvlBtn, "Boss level"}, {&ui.bonusBtn, "Bonus"}})
                if (Shown(*offer)) buttons += std::string(", ") + name;
            Note("buttons shown: " + buttons);
        }
    // Worked out afresh each frame, unlike paid_, which stays true once set: all three labels must
    // show their final text in the same frame.
    counted_ = score && coins && time;
}

}  // namespace app
