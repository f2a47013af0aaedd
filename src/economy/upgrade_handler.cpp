/*
 * Runs the garage page: Awake rebuilds the unlocked flags, OnEnable picks the vehicle to show
 * first, and Update keeps the buttons in line with the selection. SelectUpgrade and
 * ShowSelectedUpgrade change which display is on stage, both through ShowOnly and the drop
 * animation. `selectedUpgrade`, `unlocked` and `totalUpgrades` are static, so the buying,
 * unlocking and video methods of the class work on the same values. Awake has to set
 * `totalUpgrades` before it reads the saved flags, because they are padded to that length.
 */
#include "economy/upgrade_handler.h"

#include <algorithm>

#include "economy/game_enums.h"
#include "flow/game_manager.h"
#include "platform/core/engine.h"
#include "platform/log/log_text.h"
#include "platform/store/prefs_service.h"
#include "platform/tween/tweens.h"

namespace BaseGame {
namespace {
constexpr float kPageShowDelay = 0.5f;
constexpr float kDropFrom = -250;
constexpr float kDropSeconds = 0.5f;
constexpr int kLastSet = 2;
// Negative, because the camera moves toward smaller x as the set number rises.
constexpr float kSetWidth = -800;
constexpr float kCameraSeconds = 1;
}  // namespace

void UpgradeHandler::Awake() {
    Instance = engine::Ref<UpgradeHandler>(this);
    UGPage = false;
    coinVideoPending = false;
    RegisterVideoOffers();
    totalUpgrades = static_cast<int>(upgrades.size());
    if (upgradePage) upgradePage->SetActive(false);
    Invoke("EnableUpgradePage", kPageShowDelay, [this] { EnableUpgradePage(); });
    unlocked = ReadUnlocked();
    // Vehicle 0 needs no unlocking, so its flag is set whatever the record says. It must be saved
    // before checkToUnlockTrains runs: UnlockCar reloads `unlocked` from saved state and would
    // drop a flag held only in memory.
    if (!unlocked.empty()) unlocked[0] = true;
    StoreUnlocked();
    selectedUpgrade = 0;
    ShowOnly(0);
    checkToUnlockTrains();
    CheckSoundBtn();
}

void UpgradeHandler::OnEnable() {
    auto& log = engine().log();
    log.Info("isUnlocked ", IsAllUnlocked());
    if (unlockAllBtn) unlockAllBtn->interactable = !IsAllUnlocked();
    GameManager::isPause = true;
    ShowSelectButtonIfUnlocked();
    unlocked = ReadUnlocked();
    log.Info("totalAvail ", unlocked.size(), " unlocked?? ", GetTotalUnlocked());
    // GetTotalUnlocked gives the highest unlocked index, not a count, so the garage opens on the
    // furthest vehicle unlocked.
    selectedUpgrade = GetTotalUnlocked();
    ShowSelectedUpgrade(true);
}

void UpgradeHandler::OnDisable() { GameManager::isPause = false; }

void UpgradeHandler::OnDestroy() {
    // Cleared only while it still points here, so a garage that has since registered itself stays
    // reachable.
    if (Instance.get() == this) Instance.reset();
}

void UpgradeHandler::EnableUpgradePage() {
    if (upgradePage) upgradePage->SetActive(true);
}

void UpgradeHandler::ShowSelectedUpgrade(bool isNxt) {
    ShowOnly(selectedUpgrade);
    auto& log = engine().log();
    log.Error("selectedUpgrade ", selectedUpgrade);
    if (selectedUpgrade >= 0 && selectedUpgrade < static_cast<int>(upgrades.size()) && upgrades[static_cast<std::size_t>(selectedUpgrade)])
        log.Error("___ ", upgrades[static_cast<std::size_t>(selectedUpgrade)]->position());
    ShowUnlockNotice();
    // The neighbour is shown as well: for vehicle 4 that is vehicle 3 when isNxt is true and
    // vehicle 5 otherwise. Vehicle 0 is shown alone.
    prevUpgrade = isNxt ? selectedUpgrade - 1 : selectedUpgrade + 1;
    if (selectedUpgrade != 0) SetShown(prevUpgrade, true);
    // The height is read before DropInCarParent lowers the parent, which makes it the end point of
    // the drop.
    if (_carParent) DropInCarParent(_carParent->localPosition().y);
}

void UpgradeHandler::SelectUpgrade(int index) {
    engine().log().Error("selected ", index, " fishesAvail ", engine::CurrentPrefs().GetInt(GameEnums::fishesAvailable, 1));
    // A thumbnail past the last display would leave nothing selectable on show.
    if (index < 0 || index >= totalUpgrades) return;
    ShowOnly(index);
    selectedUpgrade = index;
    if (_carParent) {
        engine::Vec3 at = _carParent->localPosition();
        _carParent->SetLocalPosition({at.x, 0, at.z});
        DropInCarParent(0);
    }
    ShowSelectButtonIfUnlocked();
    ShowUnlockNotice();
    if (selectedUpgrade != 0 && fishBuyPriceTxt) fishBuyPriceTxt->text = std::to_string(PriceOf(selectedUpgrade));
}

void UpgradeHandler::Next() {
    currentSet = std::clamp(currentSet + 1, 0, kLastSet);
    MoveCamera();
}

void UpgradeHandler::Prev() {
    currentSet = std::clamp(currentSet - 1, 0, kLastSet);
    MoveCamera();
}

void UpgradeHandler::Update() {
    if (prevBtn) prevBtn->interactable = currentSet > 0;
    if (nxtBtn) nxtBtn->interactable = currentSet <= 0;
    // Worked out afresh on each update, so an unlock by coins, video or level reaches these
    // buttons without a call from the code that made it.
    const bool u = IsUnlocked(selectedUpgrade);
    if (selectBtn) selectBtn->SetActive(u);
    if (lockBtn) lockBtn->object().SetActive(!u);
    if (videoUnlockBtn) videoUnlockBtn->SetActive(!u);
    if (trainUnlockInfo) trainUnlockInfo->object().SetActive(!u);
    if (spendCoinsBtn) spendCoinsBtn->SetActive(!u && IsCoinVehicle(selectedUpgrade));
}

// Empty entries are skipped, and an index without a display leaves the whole stage hidden.
void UpgradeHandler::ShowOnly(int display) {
    for (auto& upgrade : upgrades)
        if (upgrade) upgrade->SetActive(false);
    SetShown(display, true);
}

void UpgradeHandler::SetShown(int display, bool shown) {
    // The neighbour of the first or last vehicle has no display.
    if (display < 0 || display >= static_cast<int>(upgrades.size())) return;
    if (auto& upgrade = upgrades[static_cast<std::size_t>(display)]) upgrade->SetActive(shown);
}

void UpgradeHandler::DropInCarParent(float to) {
    // A drop still under way is stopped first, or two tweens would write the same height. Callers
    // check that `_carParent` is set.
    engine::KillTweensOf(*_carParent);
    engine::Vec3 at = _carParent->localPosition();
    _carParent->SetLocalPosition({at.x, kDropFrom, at.z});
    engine::LocalMoveAxisTo(*_carParent, engine::Axis::Y, to, kDropSeconds);
}

void UpgradeHandler::MoveCamera() {
    if (!upgradeCamera) return;
    engine::KillTweensOf(*upgradeCamera);
    // Set 0 puts the camera at x 0, set 1 at -800 and set 2 at -1600.
    engine::LocalMoveAxisTo(*upgradeCamera, engine::Axis::X, static_cast<float>(currentSet) * kSetWidth, kCameraSeconds);
}

void UpgradeHandler::ShowSelectButtonIfUnlocked() {
    if (selectBtn) selectBtn->SetActive(IsUnlocked(selectedUpgrade));
}

bool UpgradeHandler::IsUnlocked(int vehicle) { return IsUnlocked(vehicle, unlocked); }

// The result is -1 for a vehicle without a price, so a caller must test for a negative price
// before comparing it with a balance.
int UpgradeHandler::PriceOf(int vehicle) const {
    // Beyond the price table a vehicle cannot be bought: it costs more than any balance.
    if (vehicle < 0 || static_cast<std::size_t>(vehicle) >= prices.size()) return -1;
    return prices[static_cast<std::size_t>(vehicle)];
}

// A price takes precedence over a level. With the default tables vehicle 2 gives "FOR 2500 COINS"
// although it also has a threshold, vehicle 3 gives "AT LEVEL 30", and vehicle 11, past the ten
// thresholds, gives "FOR A VIDEO".
std::string UpgradeHandler::UnlockWay(int vehicle) const {
    if (IsCoinVehicle(vehicle) && PriceOf(vehicle) >= 0) return "FOR " + std::to_string(PriceOf(vehicle)) + " COINS";
    // Threshold i belongs to vehicle i + 1.
    const auto threshold = static_cast<std::size_t>(vehicle - 1);
    if (vehicle >= 1 && threshold < unlockeTargetCounts.size())
        return "AT LEVEL " + std::to_string(unlockeTargetCounts[threshold]);
    return "FOR A VIDEO";
}

void UpgradeHandler::ShowUnlockNotice() {
    if (trainUnlockInfo) trainUnlockInfo->text = "UNLOCKS " + UnlockWay(selectedUpgrade);
}

bool UpgradeHandler::IsCoinVehicle(int vehicle) const {
    return std::find(coinBasedUpgrades.begin(), coinBasedUpgrades.end(), vehicle) != coinBasedUpgrades.end();
}

// Hands over the scene references this object holds; a new Ref member has to be added here too.
// `Instance` is left out because it is static and belongs to no single object.
void UpgradeHandler::RemapRefs(const engine::RefRemap& map) {
    map(upgradePage);
    map(unlockEffect);
    map(blackScreen);
    map(unlockAllBtn);
    map(trainUnlockInfo);
    map(lockBtn);
    map(_carParent);
    map(upgradeCamera);
    map(upgrades);
    map(prevBtn);
    map(nxtBtn);
    map(fishBuyPriceTxt);
    map(selectBtn);
    map(videoUnlockBtn);
    map(spendCoinsBtn);
    map(videoRewardCoinsTxt);
    map(coinRef);
    map(destinatioPoint);
    map(sounOn);
    map(soundOff);
}

}  // namespace BaseGame
