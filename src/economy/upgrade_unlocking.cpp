// Which vehicles are unlocked, and unlocking them by level, by coins, by video or all at once.
#include <algorithm>

#include "economy/game_enums.h"
#include "economy/prefs_codec.h"
#include "economy/upgrade_handler.h"
#include "platform/core/engine.h"
#include "platform/store/prefs_service.h"

namespace BaseGame {
namespace {
constexpr const char* kVideoButtonName = "VideoBtn";
}  // namespace

std::vector<bool> UpgradeHandler::ReadUnlocked() {
    std::vector<bool> flags = PrefsCodec::GetBoolArray(GameEnums::charactersBought, false, totalUpgrades);
    // The lower bound of 0 keeps a negative total from turning into a huge unsigned size. With a
    // total of 9, a record of 6 flags gains 3 locked entries.
    if (flags.size() < static_cast<std::size_t>(std::max(totalUpgrades, 0)))
        flags.resize(static_cast<std::size_t>(totalUpgrades), false);
    return flags;
}

// Writes the whole array, so `unlocked` has to be loaded first or newer saved flags would be
// overwritten.
void UpgradeHandler::StoreUnlocked() { PrefsCodec::SetBoolArray(GameEnums::charactersBought, unlocked); }

void UpgradeHandler::checkToUnlockTrains() {
    const int level = engine::CurrentPrefs().GetInt(GameEnums::levelsCompleted, 1);
    auto& log = engine().log();
    log.Error("unlockedLevels ", level);
    // The second condition keeps out vehicles the garage does not have. At level 35 the default
    // thresholds 10, 20 and 30 are met, which unlocks vehicles 1, 2 and 3.
    for (std::size_t i = 0; i < unlockeTargetCounts.size() && static_cast<int>(i) + 1 < totalUpgrades; ++i) {
        if (level < unlockeTargetCounts[i]) continue;
        UnlockCar(static_cast<int>(i) + 1);
        log.Error("UnlockCar", i + 1);
    }
}

void UpgradeHandler::UnlockCar(int i) {
    // Reloaded first, so the write below keeps flags saved since the last read.
    unlocked = ReadUnlocked();
    if (i < 0) return;
    // A vehicle past the stored record's end extends it rather than writing outside it.
    if (static_cast<std::size_t>(i) >= unlocked.size()) unlocked.resize(static_cast<std::size_t>(i) + 1, false);
    unlocked[static_cast<std::size_t>(i)] = true;
    StoreUnlocked();
}

// The flag is saved only after the wait, which is why BuyChar calls UnlockCar itself in the same
// transaction as the deduction. The bounds check comes after the save because a vehicle can be
// unlocked without having a display.
engine::Routine UpgradeHandler::Unlock(int i, float delay) {
    engine().log().Info("unlock ", i, " ", totalUpgrades);
    co_await engine::Wait(delay);
    UnlockCar(i);
    if (unlockEffect) unlockEffect->Play();
    ShowSelectButtonIfUnlocked();
    if (i < 0 || i >= static_cast<int>(upgrades.size()) || !upgrades[static_cast<std::size_t>(i)]) co_return;
    engine::SceneObject& display = *upgrades[static_cast<std::size_t>(i)];
    for (std::size_t c = 0; c < display.childCount(); ++c)
        if (display.child(c).name() == kVideoButtonName) display.child(c).SetActive(false);
}

// The unlock video's reward goes to the vehicle selected when the ad service pays.
void UpgradeHandler::unlockcars() { StartRoutine(Unlock(selectedUpgrade, 0)); }

void UpgradeHandler::UnlockAll() {
    auto& log = engine::Engine::Current().log();
    log.Info("UnlockAll fishes");
    UpgradeHandler* garage = Instance.get();
    if (!garage) {
        log.Info("UnlockAll without a garage ", totalUpgrades);
        return;
    }
    engine::CurrentPrefs().SetInt(GameEnums::fishesAvailable, totalUpgrades);
    unlocked = ReadUnlocked();
    for (std::size_t i = 0; i < unlocked.size(); ++i) {
        unlocked[i] = true;
        // Saved before the routine for this vehicle starts, because its UnlockCar replaces
        // `unlocked` with the saved record.
        StoreUnlocked();
        garage->StartRoutine(garage->Unlock(static_cast<int>(i), 0));
    }
    if (garage->unlockAllBtn) garage->unlockAllBtn->interactable = false;
}

// An index outside the flags counts as locked, so callers may pass an unchecked one.
bool UpgradeHandler::IsUnlocked(int vehicle, const std::vector<bool>& flags) {
    return vehicle >= 0 && static_cast<std::size_t>(vehicle) < flags.size() && flags[static_cast<std::size_t>(vehicle)];
}

// Judges the copy in memory, while IsAllUpgradesUnlocked reloads it first. Both are true for an
// empty list.
bool UpgradeHandler::IsAllUnlocked() const { return std::all_of(unlocked.begin(), unlocked.end(), [](bool b) { return b; }); }

bool UpgradeHandler::IsAllUpgradesUnlocked() {
    unlocked = ReadUnlocked();
    return std::all_of(unlocked.begin(), unlocked.end(), [](bool b) { return b; });
}

// Returns the highest unlocked index: flags 1, 1, 0, 1, 0 give 3. It also reloads `unlocked`, and
// sets vehicle 0 there without saving it.
int UpgradeHandler::GetTotalUnlocked() {
    unlocked = ReadUnlocked();
    if (!unlocked.empty()) unlocked[0] = true;
    // Entries past the garage's vehicles (a record from elsewhere) are kept but never chosen.
    for (std::size_t i = std::min(unlocked.size(), static_cast<std::size_t>(std::max(totalUpgrades, 0))); i-- > 0;)
        if (unlocked[i]) return static_cast<int>(i);
    return 0;
}

// Going from 12 to 18 with vehicle 2 locked, the last threshold passed is 10 and the next is 20,
// so the shares are 0.2 and 0.8. If vehicle 2 is already unlocked, the way runs from 10 to vehicle
// 3's 30, giving 0.1 and 0.4. An `after` beyond the threshold is held at 1.
UpgradeHandler::LevelVehicleProgress UpgradeHandler::TowardNextLevelVehicle(int before, int after) {
    const std::vector<bool> flags = ReadUnlocked();
    int passed = 1;
    for (std::size_t i = 0; i < kLevelThresholds.size(); ++i) {
        const int threshold = kLevelThresholds[i];
        const int vehicle = static_cast<int>(i) + 1;
        if (threshold <= before) {
            passed = threshold;
            continue;
        }
        if (IsUnlocked(vehicle, flags)) continue;
        auto share = [&](int progress) {
            // The divisor is above zero: `threshold` is greater than `before`, and `passed` is
            // either 1 or a threshold no greater than `before`.
            return std::clamp(static_cast<float>(progress - passed) / static_cast<float>(threshold - passed), 0.0f, 1.0f);
        };
        return {vehicle, share(before), share(after)};
    }
    return {};
}

void UpgradeHandler::RestoreSelectedCar() {
    const int saved = engine::CurrentPrefs().GetInt(kSelectedCarKey, 0);
    // Only a vehicle that is unlocked drives; anything else (a record from elsewhere) is vehicle 0.
    selectedCar = saved > 0 && IsUnlocked(saved, ReadUnlocked()) ? saved : 0;
}

// Unlike GetTotalUnlocked, this saves vehicle 0's flag. The caller receives a copy, so changing it
// unlocks nothing.
std::vector<bool> UpgradeHandler::GetUnlockedFishes() {
    unlocked = ReadUnlocked();
    if (!unlocked.empty()) unlocked[0] = true;
    StoreUnlocked();
    return unlocked;
}

}  // namespace BaseGame
