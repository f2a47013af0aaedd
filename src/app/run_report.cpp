/*
 * Builds the JSON text that sums up a bot run: the bot's tallies, the saved prefs, the pending
 * reminders and the game's counters. Only the tallies are passed in; the rest is read from the
 * current services and static state at the moment of the call, so it has to run while those still
 * hold the run's final values. Ordered JSON keeps the fields in the order they are written here.
 */
#include "app/run_report.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "economy/game_enums.h"
#include "economy/prefs_codec.h"
#include "economy/upgrade_handler.h"
#include "flow/game_manager.h"
#include "flow/launch_game.h"
#include "flow/level_selection_handler.h"
#include "platform/sdk/services.h"
#include "platform/store/prefs_service.h"
#include "platform/time/wall_clock.h"
#include "ui/ui_handler_base.h"

namespace app {
namespace {

// Keys read with GetInt; a string pref belongs in kStringKeys, as each list has its own getter.
// The loop adds help1 to help11.
std::vector<std::string> IntKeys() {
    std::vector<std::string> keys = {GameEnums::totalCoins, GameEnums::levelsCompleted, GameEnums::bestScore,
                                     GameEnums::keysCollected, GameEnums::fishesAvailable, "musicIsOn",
                                     "soundsIsOn", "_vibration", "DayKey", BaseGame::UpgradeHandler::kSelectedCarKey};
    for (int flag = 1; flag <= 11; ++flag) keys.push_back("help" + std::to_string(flag));
    return keys;
}
const std::vector<std::string> kStringKeys = {GameEnums::charactersBought, "IsRated", "_dailyTimer"};

// Starting from an explicit array makes an empty set of reminders come out as [] and not null.
nlohmann::ordered_json Reminders() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& n : engine::CurrentServices().notifications().Pending())
        list.push_back({{"id", n.content.id},
                        {"channel", n.content.channelId},
                        {"title", n.content.title},
                        {"text", n.content.text},
                        {"due", engine::FormatIso8601({n.fireTime, {}})}});
    return list;
}

}  // namespace

std::string RunReport(const BotResult& result) {
    using BaseGame::GameManager;
    auto& prefs = engine::CurrentPrefs();
    nlohmann::ordered_json saved = nlohmann::ordered_json::object();
    // A key that was never saved is left out, so the report tells a missing value from a saved 0.
    for (const auto& key : IntKeys())
        if (prefs.HasKey(key)) saved[key] = prefs.GetInt(key);
    for (const auto& key : kStringKeys)
        if (prefs.HasKey(key)) saved[key] = prefs.GetString(key);
    // A braced list becomes an object only while each item is a pair starting with a string; one
    // item of another shape would turn the whole block into an array.
    nlohmann::ordered_json report = {
        {"levelsSolved", result.levelsSolved},
        {"levelsSkipped", result.levelsSkipped},
        {"slides", result.slides},
        {"fails", result.fails},
        {"continues", result.continues},
        {"retries", result.retries},
        {"videosWatched", result.videosWatched},
        {"videosClosed", result.videosClosed},
        {"vehiclesBought", result.vehiclesBought},
        {"undos", result.undos},
        {"hints", result.hints},
        {"stoppedBecause", result.stop},
        {"saved", saved},
        {"reminders", Reminders()},
        // The saved record decoded as it is stored, one flag per vehicle it holds.
        {"vehicles",
         {{"vehicleBought", PrefsCodec::GetBoolArray(GameEnums::charactersBought)},
          {"selectedCar", BaseGame::UpgradeHandler::selectedCar}}},
        {"counters",
         {{"currentLevel", LevelSelectionHandler::currentLevel},
          {"unlockedLevels", LevelSelectionHandler::unlockedLevels},
          {"totalCompletes", GameManager::totalCompletes},
          {"completesCount", GameManager::completesCount},
          {"completesForChest", GameManager::completesForChest},
          {"completesForChest2", GameManager::completesForChest2},
          {"Score", GameManager::Score},
          {"coinsCollected", GameManager::coinsCollected},
          {"isPause", GameManager::isPause},
          {"StartPageIndex", BaseGame::UIHandlerBase::StartPageIndex},
          {"loadingSpeed", LaunchGame::speed},
          {"gameActive", GameManager::gameActive},
          {"showFishUnlockOnLc", BaseGame::UIHandlerBase::showFishUnlockOnLc}}},
        {"clock", engine::FormatIso8601(engine::CurrentWallClock().Now())},
    };
    // Indents by 2 spaces. With its default error handling dump throws on text that is not valid
    // UTF-8, so the stop reason, saved strings and reminder texts must be.
    return report.dump(2);
}

}  // namespace app
