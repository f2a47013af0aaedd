/*
 * Clicks its way through the garage scene and compares the widgets on show with the handler's
 * static state and the saved unlock record. Several tests write a record before they open the
 * scene, because opening is what reads it, applies the level progress and picks the vehicle on
 * show. Coins, record and selection outlive a scene, so the tests that open the garage in a loop
 * call FreshSave before each round. Camera moves and scene changes need game time, so the device
 * is run before their results are read.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/art/vehicle_art.h"
#include "content/links.h"
#include "content/scenes/upgrade_scene.h"
#include "economy/game_enums.h"
#include "economy/store_manager.h"
#include "garage/garage_scene.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/prefs_service.h"
#include "platform/sdk/services.h"
#include "platform/sdk/system_url_opener.h"
#include "platform/ui/button.h"
#include "services/sound_manager.h"

namespace {

using BaseGame::UpgradeHandler;

class GarageTest : public testing_support::GarageSceneTest {
protected:
    // Gives a record of the garage's full size with only the listed vehicles unlocked; an empty
    // list gives all locked. The numbers index the vector unchecked, so they must lie between 0
    // and VehicleCount() - 1.
    std::vector<bool> Only(std::initializer_list<int> vehicles) const {
        std::vector<bool> flags(static_cast<std::size_t>(content::art::VehicleCount()), false);
        for (int v : vehicles) flags[static_cast<std::size_t>(v)] = true;
        return flags;
    }
    bool Interactable(const std::string& path) const { return Find(path).GetComponent<engine::Button>()->interactable; }
};

TEST_F(GarageTest, AFirstStartSavesVehicleZeroUnlockedAndShowsItWithTheSelectButton) {
    Open();
    const int vehicles = content::art::VehicleCount();
    // Other tests name vehicles as high as 13 by literal number, so a smaller garage would put
    // their indices out of range.
    ASSERT_GE(vehicles, 15);
    EXPECT_EQ(UpgradeHandler::totalUpgrades, vehicles);
    EXPECT_EQ(Saved(), Only({0}));
    EXPECT_EQ(DisplaysShown(), std::vector<int>{0});
    EXPECT_TRUE(Shown("Select"));
    EXPECT_FALSE(Shown("Lock"));
    EXPECT_FALSE(Shown("Buy"));
    // Every display is a vehicle of its own.
    std::set<const engine::Mesh*> meshes;
    // The set holds mesh pointers, so two displays that shared one mesh would leave it smaller
    // than the garage.
    for (auto& display : garage().upgrades) meshes.insert(display->GetComponent<engine::MeshRenderer>()->mesh.get());
    EXPECT_EQ(meshes.size(), static_cast<std::size_t>(vehicles));
}

TEST_F(GarageTest, ShowingJumpsToTheHighestUnlockedVehicleWithItsNeighbourBeside) {
    // Vehicle 5 carries the highest set flag, so the page opens there. Its neighbour is chosen by
    // number and not by lock state: 4 is shown although it is locked.
    Save(Only({0, 1, 5}));
    Open();
    EXPECT_EQ(UpgradeHandler::selectedUpgrade, 5);
    EXPECT_EQ(DisplaysShown(), (std::vector<int>{4, 5}));
    EXPECT_NEAR(garage()._carParent->localPosition().y, 0, 1e-3);
}

TEST_F(GarageTest, LevelProgressUnlocksEveryVehicleWhoseThresholdItReached) {
    struct Case {
        int progress;
        std::vector<int> unlocked;
    };
    // In these cases vehicle v unlocks at progress 10 * v. Progress 9 is one short of vehicle 1,
    // 35 passes 10, 20 and 30 but not 40, and 100 lands exactly on vehicle 10, so reaching a
    // threshold is enough.
    for (const Case& c : {Case{9, {0}}, Case{35, {0, 1, 2, 3}}, Case{100, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}}) {
        FreshSave();
        Open(c.progress);
        std::vector<bool> expected(Only({}));
        for (int v : c.unlocked) expected[static_cast<std::size_t>(v)] = true;
        EXPECT_EQ(Saved(), expected) << c.progress;
        EXPECT_EQ(engine.log().Contains("UnlockCar1"), c.progress >= 10) << c.progress;
        EXPECT_EQ(engine.log().Contains("UnlockCar3"), c.progress >= 30) << c.progress;
        EXPECT_EQ(engine.log().Contains("UnlockCar4"), c.progress >= 40) << c.progress;
    }
}

TEST_F(GarageTest, ACoinVehicleIsBoughtWithExactlyItsPriceAndNotOneCoinLess) {
    for (int balance : {5999, 6000}) {
        FreshSave();
        StoreManager::AddCoins(balance, false);
        Open();
        Show(5);
        EXPECT_TRUE(Shown("Buy"));
        EXPECT_EQ(Find("Buy/Price").GetComponent<engine::Text>()->text, "6000");
        Click("Buy");
        // With 5999 coins the click leaves balance, lock and Buy button as they were and only logs
        // the shortage. With 6000 the whole price is taken, which leaves 0, and Select replaces
        // Buy.
        const bool enough = balance == 6000;
        EXPECT_EQ(StoreManager::GetCoins(), enough ? 0 : 5999);
        EXPECT_EQ(Saved()[5], enough) << balance;
        EXPECT_EQ(Shown("Select"), enough) << balance;
        EXPECT_EQ(Shown("Buy"), !enough) << balance;
        // The second round expects this line to be absent although the first one logged it, so the
        // log has to start afresh between rounds.
        EXPECT_EQ(engine.log().Contains("Not enough coins 5"), !enough) << balance;
        EXPECT_EQ(garage().unlockEffect->isAlive(), enough) << "the unlock effect plays";
    }
}

TEST_F(GarageTest, ALockedVehicleThatIsNoCoinVehicleOffersOnlyTheVideoAndTheLevelNotice) {
    Open();
    Show(3);
    EXPECT_EQ(DisplaysShown(), std::vector<int>{3});
    EXPECT_FALSE(Shown("Buy"));
    EXPECT_FALSE(Shown("Select"));
    EXPECT_TRUE(Shown("Lock"));
    EXPECT_TRUE(Shown("Video unlock"));
    EXPECT_TRUE(Shown("Unlock info"));
    // The price label is filled in even while its Buy button is hidden, so Find has to reach
    // objects that are not shown.
    EXPECT_EQ(Find("Buy/Price").GetComponent<engine::Text>()->text, "4000") << "the price of any vehicle on show";
}

// The notice under a locked vehicle says what really unlocks it.
TEST_F(GarageTest, TheNoticeOfALockedVehicleNamesItsPriceElseItsLevelElseTheVideo) {
    Open();
    struct Case {
        int vehicle;
        const char* notice;
    };
    // The cases fix the order of choice. Vehicle 2 would also unlock at level 20, but it is sold
    // for coins, so its price wins; 1 and 9 have no coin offer and name level 10 * v; 11 and 13
    // have neither and fall through to the video.
    for (Case c : {Case{1, "UNLOCKS AT LEVEL 10"}, Case{9, "UNLOCKS AT LEVEL 90"}, Case{2, "UNLOCKS FOR 2500 COINS"},
                   Case{10, "UNLOCKS FOR 15000 COINS"}, Case{12, "UNLOCKS FOR 20000 COINS"}, Case{11, "UNLOCKS FOR A VIDEO"},
                   Case{13, "UNLOCKS FOR A VIDEO"}}) {
        Show(c.vehicle);
        EXPECT_TRUE(Shown("Unlock info")) << c.vehicle;
        EXPECT_EQ(Find("Unlock info").GetComponent<engine::Text>()->text, c.notice) << c.vehicle;
    }
}

// Without the ad service there is no video to watch, so the coin button pays nothing.
TEST_F(GarageTest, TheCoinButtonPaysNothingWithoutAVideo) {
    Open();
    for (int press = 0; press < 3; ++press) Click("Free coins");
    // Two seconds give a late reward time to arrive, and give the button time to become usable
    // again.
    device.RunSeconds(2);
    EXPECT_EQ(StoreManager::GetCoins(), 0);
    EXPECT_TRUE(Interactable("Free coins"));
}

TEST_F(GarageTest, TheCameraMovesBetweenItsThreeSetsAndTheArrowsFollowTheSet) {
    Open();
    EXPECT_FALSE(Interactable("Prev set"));
    Click("Next set");
    device.RunSeconds(1.1f);
    // The sets lie 800 units apart along x, so set n is in view at x = -800 * n: 0, -800 and
    // -1600.
    EXPECT_NEAR(garage().upgradeCamera->localPosition().x, -800, 1e-2);
    EXPECT_TRUE(Interactable("Prev set"));
    EXPECT_FALSE(Interactable("Next set")) << "the arrows move between sets 0 and 1";
    // The arrow is disabled on the middle set, so the last one is reached by calling Next()
    // directly. Two calls are one more than there are sets left, which shows that currentSet stops
    // at 2.
    garage().Next();
    garage().Next();
    device.RunSeconds(1.1f);
    EXPECT_EQ(garage().currentSet, 2);
    EXPECT_NEAR(garage().upgradeCamera->localPosition().x, -1600, 1e-2);
    Click("Prev set");
    device.RunSeconds(1.1f);
    EXPECT_NEAR(garage().upgradeCamera->localPosition().x, -800, 1e-2);
}

TEST_F(GarageTest, AShortOrDamagedRecordIsPaddedWithLockedVehiclesAndKeepsWhatItHolds) {
    const auto vehicles = static_cast<std::size_t>(content::art::VehicleCount());
    // Only three entries are saved. Vehicles 0 and 2 must keep their flags, and everything from
    // index 3 on is filled in as locked.
    Save({true, false, true});
    Open();
    std::vector<bool> expected = Only({0, 2});
    EXPECT_EQ(Saved(), expected);
    Show(static_cast<int>(vehicles) - 1);
    EXPECT_TRUE(Shown("Lock")) << "an entry past the old record's end is locked";
    garage().ShowSelectedUpgrade(false);
    EXPECT_EQ(DisplaysShown(), std::vector<int>{static_cast<int>(vehicles) - 1}) << "the last vehicle has no neighbour after it";
    // One past the last vehicle and one before the first: both requests are ignored and the
    // selection stays put.
    garage().SelectUpgrade(static_cast<int>(vehicles));
    garage().SelectUpgrade(-1);
    EXPECT_EQ(UpgradeHandler::selectedUpgrade, static_cast<int>(vehicles) - 1);

    // A longer record from a garage with more vehicles is never cut down.
    std::vector<bool> longer(vehicles + 3, false);
    // This flag lies two places past the garage's last vehicle. Unlocking vehicle 1 rewrites the
    // record, and the tail must come through that write unchanged.
    longer[vehicles + 1] = true;
    Save(longer);
    UpgradeHandler::UnlockCar(1);
    longer[1] = true;
    EXPECT_EQ(Saved(), longer);

    engine::CurrentPrefs().SetString(GameEnums::charactersBought, "not a record");
    // Text that cannot be read as a record counts as nothing unlocked beyond vehicle 0, and the
    // list in memory still gets one entry per vehicle, so indexing it stays valid.
    EXPECT_EQ(UpgradeHandler::GetTotalUnlocked(), 0);
    EXPECT_EQ(UpgradeHandler::unlocked.size(), vehicles);
}

// A record longer than the garage, with a vehicle past its end unlocked, opens on a vehicle
// that exists and keeps the record whole.
TEST_F(GarageTest, AnOverLongRecordOpensOnAVehicleThatExistsAndIsKeptWhole) {
    const auto vehicles = static_cast<std::size_t>(content::art::VehicleCount());
    // Vehicle 0 and vehicle 20 of 24.
    engine::CurrentPrefs().SetString(GameEnums::charactersBought, "AhgAAAABABA=");
    // Vehicle 20 must not exist in the garage, or the test would prove nothing; with at most 20
    // vehicles the last index is 19.
    ASSERT_LT(vehicles, 21u);
    Open();
    EXPECT_EQ(UpgradeHandler::selectedUpgrade, 0);
    EXPECT_EQ(DisplaysShown(), std::vector<int>{0});
    EXPECT_TRUE(Shown("Select"));
    Click("Select");
    EXPECT_EQ(UpgradeHandler::selectedCar, 0);
    // Read after both opening and selecting, so neither step may have written back a record cut to
    // the garage's size.
    std::vector<bool> saved = Saved();
    ASSERT_EQ(saved.size(), 24u);
    EXPECT_TRUE(saved[20]);
}

TEST_F(GarageTest, TheHighestUnlockedVehicleAndTheAllUnlockedTests) {
    Open();
    Save(Only({0, 2, 7}));
    // Despite its name the function returns the highest unlocked number and not a count: three
    // vehicles are unlocked here and the result is 7.
    EXPECT_EQ(UpgradeHandler::GetTotalUnlocked(), 7);
    EXPECT_FALSE(UpgradeHandler::IsAllUpgradesUnlocked());
    Save(std::vector<bool>(UpgradeHandler::unlocked.size(), true));
    EXPECT_TRUE(UpgradeHandler::IsAllUpgradesUnlocked());
    // Vehicle 0 is made unlocked and stored back even from a record that lost it.
    Save(Only({3}));
    EXPECT_EQ(UpgradeHandler::GetUnlockedFishes(), Only({0, 3}));
    EXPECT_EQ(Saved(), Only({0, 3}));
}

TEST_F(GarageTest, UnlockAllUnlocksEveryVehicleOnTheGarageAndNothingOnceTheGarageIsGone) {
    Open();
    UpgradeHandler::UnlockAll();
    device.RunFrames(2);
    const int vehicles = content::art::VehicleCount();
    EXPECT_EQ(engine::CurrentPrefs().GetInt(GameEnums::fishesAvailable, 0), vehicles);
    EXPECT_EQ(Saved(), std::vector<bool>(static_cast<std::size_t>(vehicles), true));
    EXPECT_TRUE(Shown("Select"));

    // Clearing the save first means that a key found below could only have been written by the
    // second UnlockAll.
    FreshSave();
    engine.scenes().Load("Menu");
    device.RunFrames(2);
    EXPECT_FALSE(UpgradeHandler::Instance);
    UpgradeHandler::UnlockAll();
    EXPECT_FALSE(engine::CurrentPrefs().HasKey(GameEnums::charactersBought));
    EXPECT_FALSE(engine::CurrentPrefs().HasKey(GameEnums::fishesAvailable));
    EXPECT_TRUE(engine.log().Contains("UnlockAll without a garage"));
}

TEST_F(GarageTest, WithoutTheGameScenesControllerTheStoreAndVideoButtonsOnlyLogTheirAbsence) {
    Open();
    Click("Store");
    EXPECT_TRUE(engine.log().Contains("ShowStore without the game-scene page controller"));
    Show(3);
    Click("Video unlock");
    EXPECT_TRUE(engine.log().Contains("WatchToUnlock Fish 3"));
    EXPECT_FALSE(garage().UGPage);
    EXPECT_EQ(engine.scenes().activeName(), content::kUpgradeSceneName);
}

TEST_F(GarageTest, SelectingMakesTheVehicleOnShowTheDrivingOneAndLeavesForTheMenu) {
    Save(Only({0, 4}));
    // No Show call is needed: 4 is the highest unlocked vehicle, so the garage opens on it.
    Open();
    Click("Select");
    EXPECT_EQ(UpgradeHandler::selectedCar, 4);
    EXPECT_NE(engine.Find("Menu root"), nullptr);
}

TEST_F(GarageTest, TheSoundButtonsSwitchMusicAndEffectsTogetherAndShowWhichWayTheyStand) {
    Open();
    EXPECT_TRUE(Shown("Sound on"));
    EXPECT_FALSE(Shown("Sound off"));
    // Each button shows the present state and a click reverses it, so pressing "Sound on" mutes.
    Click("Sound on");
    EXPECT_TRUE(SoundManager::ismutesound);
    EXPECT_TRUE(SoundManager::ismutemusic);
    EXPECT_TRUE(Shown("Sound off"));
    EXPECT_FALSE(Shown("Sound on"));
    Click("Sound off");
    EXPECT_FALSE(SoundManager::ismutesound);
    EXPECT_FALSE(SoundManager::ismutemusic);
    EXPECT_TRUE(Shown("Sound on"));
}

TEST_F(GarageTest, MoreGamesOpensTheMakersDeveloperPage) {
    std::vector<std::string> launched;
    // The launcher only records its arguments and reports success, so no browser starts. The
    // address is expected as the last argument.
    engine::CurrentServices().SetUrlOpener(std::make_unique<engine::SystemUrlOpener>(
        engine.log(), [&launched](const std::vector<std::string>& argv, std::string&) {
            launched = argv;
            return true;
        }));
    Open();
    Click("More games");
    ASSERT_FALSE(launched.empty());
    EXPECT_EQ(launched.back(), content::links::kDeveloperPage);
    EXPECT_EQ(garage().moreGamesUrl, content::links::kDeveloperPage);
}

}  // namespace
