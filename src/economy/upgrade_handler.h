#pragma once
// The vehicle garage: browsing the vehicle displays, picking the vehicle that drives the road,
// buying coin vehicles, the garage's coin button and smaller buttons, and unlocking vehicles by
// level progress, by coins, by a rewarded video or all at once.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/particle_system.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace BaseGame {

class UpgradeHandler final : public engine::CopyableBehaviour<UpgradeHandler> {
public:
    engine::Ref<engine::SceneObject> upgradePage;
    std::vector<int> prices{0,     2000,  2500,  4000,  5000,  6000,  8000,  10000, 12000, 13000,
                            15000, 18000, 20000, 20200, 20400, 20500, 21000, 22000, 22000, 22000,
                            22000, 22000, 22000, 22000, 22000, 22000, 22000, 22000, 22000, 22000};
    // The in-memory copy of the saved unlocked vehicles; always `totalUpgrades` entries or more.
    static inline std::vector<bool> unlocked;
    // Absent once the garage object is destroyed.
    static inline engine::Ref<UpgradeHandler> Instance;
    bool UGPage = false;
    // Pending reward of the coin button's video.
    bool coinVideoPending = false;
    // Threshold i unlocks vehicle i + 1 once the level progress reaches it.
    static constexpr std::array<int, 10> kLevelThresholds{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    std::vector<int> unlockeTargetCounts{kLevelThresholds.begin(), kLevelThresholds.end()};
    engine::Ref<engine::ParticleSystem> unlockEffect;
    engine::Ref<engine::Image> blackScreen;
    engine::Ref<engine::Button> unlockAllBtn;
    engine::Ref<engine::Text> trainUnlockInfo;
    engine::Ref<engine::Image> lockBtn;
    engine::Ref<engine::SceneObject> _carParent;
    int prevUpgrade = 0;
    engine::Ref<engine::SceneObject> upgradeCamera;
    std::vector<engine::Ref<engine::SceneObject>> upgrades;
    static inline int selectedUpgrade = 0;
    // Saved under kSelectedCarKey when chosen, and read back at start.
    static inline int selectedCar = 0;
    static inline const std::string kSelectedCarKey = "selectedCar";
    int currentSet = 0;
    static inline int totalUpgrades = 9;
    engine::Ref<engine::Button> prevBtn;
    engine::Ref<engine::Button> nxtBtn;
    std::vector<int> coinBasedUpgrades{2, 5, 7, 10, 12, 14};
    engine::Ref<engine::Text> fishBuyPriceTxt;
    engine::Ref<engine::SceneObject> selectBtn;
    engine::Ref<engine::SceneObject> videoUnlockBtn;
    engine::Ref<engine::SceneObject> spendCoinsBtn;
    engine::Ref<engine::Text> videoRewardCoinsTxt;
    int reward = 1000;
    engine::Ref<engine::SceneObject> coinRef;
    engine::Ref<engine::SceneObject> destinatioPoint;
    engine::Ref<engine::SceneObject> sounOn;
    engine::Ref<engine::SceneObject> soundOff;
    // The maker's developer page in the app store; set with the scene.
    std::string moreGamesUrl;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    void EnableUpgradePage();
    void ShowSelectedUpgrade(bool isNxt);
    void SelectUpgrade(int index);
    void Next();
    void Prev();
    void BuyChar(int type);
    void SelectIt();
    // Plays a rewarded video; `reward` coins come when it has been watched to the end.
    void WatchToAddCoins(engine::Button& btn);
    void CollectCoinAnimation();
    // The coin video's reward: pays `reward` and raises the next amount.
    void PayCoinReward();
    void SoundOn();
    void SoundOff();
    void CheckSoundBtn();
    void MoreGames();
    void ShowStore();
    void BackFromUpgrade();
    // Fades the page out over kCloseFadeSeconds.
    void CloseMe();
    static constexpr float kCloseFadeSeconds = 0.1f;

    // Unlocking.
    static void UnlockCar(int i);
    engine::Routine Unlock(int i, float delay);
    void WatchToUnlock(int i);
    void unlockcars();
    static void UnlockAll();
    bool IsAllUnlocked() const;
    static bool IsAllUpgradesUnlocked();
    static int GetTotalUnlocked();
    static std::vector<bool> GetUnlockedFishes();
    // How far the level progress has come toward the next vehicle that unlocks by level and is
    // still locked, before and after a completion that takes it from `before` to `after`: the
    // share of the way from the last threshold passed (or level 1) to that vehicle's. No vehicle
    // when every one that unlocks by level is unlocked.
    struct LevelVehicleProgress {
        std::optional<int> vehicle;
        float before = 1;
        float after = 1;
    };
    static LevelVehicleProgress TowardNextLevelVehicle(int before, int after);
    // What unlocks a locked vehicle, as "FOR 2500 COINS" (a coin vehicle), else "AT LEVEL 30"
    // (one that comes by level), else "FOR A VIDEO".
    std::string UnlockWay(int vehicle) const;
    // The vehicle chosen in an earlier run, when it is still unlocked; vehicle 0 otherwise.
    static void RestoreSelectedCar();

    // The presses that put a video on screen: the third disables the button.
    int coinPresses() const { return coinPresses_; }

    void RemapRefs(const engine::RefRemap& map) override;

private:
    // "vehicleBought" read with default false and size `totalUpgrades`, padded with false up to
    // `totalUpgrades` (a short or damaged record); never shortened.
    static std::vector<bool> ReadUnlocked();
    static void StoreUnlocked();
    static bool IsUnlocked(int vehicle);
    static bool IsUnlocked(int vehicle, const std::vector<bool>& flags);
    // The ad service pays the unlock video through `UGPage` of the live garage, and the coin
    // video through `coinVideoPending`.
    static void RegisterVideoOffers();
    void checkToUnlockTrains();
    void ShowOnly(int display);
    void SetShown(int display, bool shown);
    void DropInCarParent(float to);
    void MoveCamera();
    void ShowSelectButtonIfUnlocked();
    int PriceOf(int vehicle) const;
    bool IsCoinVehicle(int vehicle) const;
    std::string DescribeSelected() const;
    void ShowUnlockNotice();

    int coinPresses_ = 0;
};

}  // namespace BaseGame
