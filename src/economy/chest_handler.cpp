/*
 * Runs the chest room turn by turn. Enabling the room calls InitChests, which resets the grid,
 * plays the intro and lets clicks in a second later. OpenChest then hides a key and starts
 * OpenChestRoutine, which pays the prize and shows it; chestsOpen counts the openings, and the
 * third shuts the grid. Several routines can run side by side and outlast their turn, so they
 * compare their own turn number with turn_ before raising the shared buttons. The video's reward
 * comes back through the callback registered in Start and leads to InitChests again.
 */
#include "economy/chest_handler.h"

#include "economy/coin_fly_in.h"
#include "economy/delayed_payment.h"
#include "economy/game_enums.h"
#include "economy/saved_together.h"
#include "flow/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/store/prefs_service.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "services/ad_manager.h"

namespace {
// An index among the chest's children, so their order matters: a chest with fewer than four has no
// closed visual, and the code then skips it.
constexpr int kClosedVisual = 3;
constexpr int kChestsPerTurn = 3;
constexpr int kMaxVideoViews = 3;
// Chest i starts growing at 0.15 + 0.1 * i seconds and takes 0.4: the third runs from 0.35 to
// 0.75.
constexpr float kIntroSeconds = 0.4f;
constexpr float kIntroStagger = 0.1f;
constexpr float kFirstIntroDelay = 0.15f;
constexpr float kButtonsDelay = 1;
// Used both for holding the prize back from the coin counters and for the routine's first wait, so
// the two stay in step.
constexpr float kPrizeShowSeconds = 2;
constexpr float kBackButtonSeconds = 2;
constexpr int kPrizeStep = 10;
const engine::Vec3 kEffectPosition{1, 1, 1};
const engine::Vec3 kFullSize{1, 1, 1};

engine::Button* ButtonOf(const engine::Ref<engine::SceneObject>& chest) {
    return chest ? chest->GetComponent<engine::Button>() : nullptr;
}

engine::SceneObject* ClosedVisual(engine::SceneObject& chest) {
    return chest.childCount() > kClosedVisual ? &chest.child(kClosedVisual) : nullptr;
}

template <class T>
T* Part(engine::SceneObject& chest, const char* name) {
    engine::SceneObject* part = chest.FindChild(name);
    return part ? part->GetComponent<T>() : nullptr;
}

void Enable(engine::Component* component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

// Full size, still, and taking no clicks.
void Settle(engine::SceneObject& chest) {
    if (auto* button = chest.GetComponent<engine::Button>()) button->interactable = false;
    chest.SetLocalScale(kFullSize);
    // A chest still growing from the intro would otherwise have its scale overwritten. Clicks open
    // at 1 second, while a sixth chest would grow until 1.05.
    engine::KillTweensOf(chest);
}

}  // namespace

void ChestHandler::Start() {
    Instance = engine::Ref<ChestHandler>(this);
    getkeys = false;
    // Both callbacks look the room up through Instance instead of capturing `this`, so they find
    // null and do nothing once the room is gone.
    AdManager::RegisterOffer(AdManager::Offer::Keys, {[] { return Instance ? &Instance->getkeys : nullptr; },
                                                      [] {
                                                          if (Instance) Instance->Addmorekeys();
                                                      }});
}

void ChestHandler::OnEnable() {
    InitChests();
    if (AdManager* ads = AdManager::Instance()) ads->Hideminiad();
}

void ChestHandler::WatchVideoToGetKeys() {
    if (AdManager* ads = AdManager::Instance()) ads->OfferVideo(AdManager::Offer::Keys);
}

void ChestHandler::InitChests() {
    ++turn_;
    chestsToHide.clear();
    engine::SetShown(toHide, true);
    engine::SetShown(backBtn, false);
    if (rewardTxt) rewardTxt->text.clear();
    chests.clear();
    _delay = kFirstIntroDelay;
    chestsOpen = 0;
    if (chestGrid) {
        for (std::size_t i = 0; i < chestGrid->childCount(); ++i) {
            engine::SceneObject& chest = chestGrid->child(i);
            chests.emplace_back(&chest);
            if (auto* button = chest.GetComponent<engine::Button>()) button->interactable = false;
            Enable(Part<engine::Image>(chest, "coin icon"), false);
            if (auto* box = chest.FindChild("Coin Box")) box->SetActive(true);
            Enable(Part<engine::Image>(chest, "Chest selection"), false);
            if (auto* prize = Part<engine::Text>(chest, "prizeTxt")) prize->text.clear();
            chest.SetLocalScale(kFullSize);
            engine::KillTweensOf(chest);
            if (engine::SceneObject* visual = ClosedVisual(chest)) {
                // One whole turn about y back to where it stands.
                engine::Vec3 angles = visual->localEulerAngles();
                engine::ValueTo(*visual, 360, 0, kIntroSeconds, [visual, angles](float turn) {
                    visual->SetLocalEulerAngles({angles.x, angles.y + turn, angles.z});
                }).SetDelay(_delay).SetEase(engine::Ease::Spring);
            }
            // Reads back the full size set above, not a scale left by an interrupted intro, so the
            // growth ends at 1.
            engine::Vec3 size = chest.localScale();
            chest.SetLocalScale({0, 0, 0});
            engine::ScaleTo(chest, size, kIntroSeconds).SetDelay(_delay);
            _delay += kIntroStagger;
            if (engine::SceneObject* visual = ClosedVisual(chest)) {
                visual->SetActive(true);
                if (visual->childCount() > 0)
                    if (auto* lid = visual->child(0).GetComponent<engine::Animator>()) {
                        lid->speed = -1;
                        lid->Play("GiftOpen", 0);
                    }
            }
        }
    }
    engine().log().Error("randChest ", randChest);
    for (auto& key : keys)
        if (key) key->object().SetLocalScale(kFullSize);
    // A new turn within a second of the last one must not leave that turn's call behind.
    CancelInvoke("EnableButtons");
    Invoke("EnableButtons", kButtonsDelay, [this] { EnableButtons(); });
    engine::SetShown(watchVideoForKeys, false);
}

void ChestHandler::EnableButtons() {
    for (auto& chest : chests)
        if (auto* button = ButtonOf(chest)) button->interactable = true;
}

void ChestHandler::OpenChest(engine::SceneObject& chest) {
    randChest = chest.siblingIndex();
    engine().log().Error("open CHest ", chest.name(), " chestsOpen ", chestsOpen);
    if (engine::SceneObject* visual = ClosedVisual(chest)) {
        Enable(visual->GetComponent<engine::Animator>(), false);
        if (visual->childCount() > 0) Enable(visual->child(0).GetComponent<engine::Animator>(), true);
    }
    StartRoutine(OpenChestRoutine(engine::Ref<engine::SceneObject>(&chest)));
    // The count before this opening is the index of the key to hide: the first chest takes
    // keys[0], the third keys[2]. The key is scaled to nothing, not deactivated, and InitChests
    // restores its scale.
    if (chestsOpen >= 0 && static_cast<std::size_t>(chestsOpen) < keys.size() && keys[static_cast<std::size_t>(chestsOpen)])
        keys[static_cast<std::size_t>(chestsOpen)]->object().SetLocalScale({0, 0, 0});
    ++chestsOpen;
    Settle(chest);
    if (chestsOpen >= kChestsPerTurn) CloseTurnToClicks();
}

void ChestHandler::OpenRandomChest() {
    // The index is 0 until OpenChest stores a chest's sibling index, which matches `chests`
    // because that list is filled in child order. An empty grid fails the test.
    if (randChest < 0 || static_cast<std::size_t>(randChest) >= chests.size()) return;
    StartRoutine(OpenChestRoutine(chests[static_cast<std::size_t>(randChest)]));
}

void ChestHandler::CloseTurnToClicks() {
    for (auto& chest : chests)
        if (chest) Settle(*chest);
}

engine::Routine ChestHandler::OpenChestRoutine(engine::Ref<engine::SceneObject> chest) {
    // A copy kept by the routine, so it still names the turn of this chest after InitChests has
    // moved turn_ on.
    const int turn = turn_;
    engine::SetShown(toHide, false);
    chestsToHide.push_back(chest);
    engine().log().Error("randChest ", randChest);
    co_await engine::Wait(0);

    // The prize is drawn now and saved with the keys it spends: all of it, or none.
    const int prize = kPrizeStep * engine().random().Range(10, 50);
    {
        // The inner braces end `once` straight after the payment; without them it would live on
        // through the routine's later waits.
        SavedTogether once;
        // The first chest already clears all the saved keys. The rest of the turn relies on
        // chestsOpen, not on this value.
        engine::CurrentPrefs().SetInt(GameEnums::keysCollected, 0);
        // With 1000 coins and a prize of 270, the wallet holds 1270 at once while the counters
        // read 1000 for two seconds.
        DelayedPayment::Pay(prize, true, kPrizeShowSeconds);
    }
    for (auto& opened : chestsToHide)
        if (opened)
            if (engine::SceneObject* visual = ClosedVisual(*opened)) visual->SetActive(false);
    // Checked after the payment, so a chest destroyed during the wait loses only its display, not
    // the coins.
    if (!chest) co_return;
    Enable(Part<engine::Image>(*chest, "coin icon"), true);
    Enable(Part<engine::Image>(*chest, "Chest selection"), true);
    if (auto* label = Part<engine::Text>(*chest, "prizeTxt")) {
        label->SetEnabled(true);
        label->text = std::to_string(prize);
    }
    if (effect) {
        engine::SceneObject& burst = engine().Instantiate(effect->object(), chest.get());
        burst.SetActive(true);
        burst.SetLocalPosition(kEffectPosition);
        if (auto* particles = burst.GetComponent<engine::ParticleSystem>()) particles->Play();
    }
    if (rewardTxt) rewardTxt->text = std::to_string(prize);
    if (coinRef && destinatioPoint) PlayCoinFlyIn(CoinFlyInRow::ChestCoins(*coinRef, *chest, *destinatioPoint));
    co_await engine::Wait(kPrizeShowSeconds);

    // InitChests has hidden both buttons for the new turn; a routine left from the old one must
    // not bring them up in it.
    if (turn != turn_) co_return;
    // chestsOpen is read now, not when this chest was opened. With clicks at 0, 0.5 and 1 second,
    // the first chest's routine already sees 3 and raises the button about two seconds after the
    // first click.
    if (chestsOpen >= kChestsPerTurn && totalVideoViews < kMaxVideoViews) engine::SetShown(watchVideoForKeys, true);
    co_await engine::Wait(kBackButtonSeconds);

    if (turn == turn_) engine::SetShown(backBtn, true);
}

void ChestHandler::Addmorekeys() {
    engine::SetShown(watchVideoForKeys, false);
    InitChests();
    // Neither InitChests nor OnEnable resets this count, so disabling and enabling the room does
    // not renew the three videos.
    ++totalVideoViews;
}

void ChestHandler::ShowLC() {
    if (BaseGame::GameManager* manager = BaseGame::GameManager::Instance())
        manager->StartRoutine(manager->ShowLCUIFromChest());
}

// The vectors are remapped element by element. A new Ref member needs its own line here to be
// remapped with the others.
void ChestHandler::RemapRefs(const engine::RefRemap& map) {
    map(chestGrid);
    map(toHide);
    map(watchVideoForKeys);
    map(backBtn);
    for (auto& chest : chests) map(chest);
    for (auto& key : keys) map(key);
    map(rewardTxt);
    map(effect);
    for (auto& chest : chestsToHide) map(chest);
    map(coinRef);
    map(destinatioPoint);
}
