// Every test of a program that links the game starts from the game's static state as it was
// before the first test ran, so the program passes run directly as one process, not only one
// process per test under ctest. A static the game adds belongs in the list below.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "economy/chest_handler.h"
#include "economy/daily_bonus.h"
#include "economy/delayed_payment.h"
#include "economy/game_enums.h"
#include "economy/store_manager.h"
#include "economy/store_page_handler.h"
#include "economy/upgrade_handler.h"
#include "economy/watch_video_coins.h"
#include "flow/game_manager.h"
#include "flow/level_selection_handler.h"
#include "flow/timer.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/puzzle_tiles.h"
#include "puzzle/slide_hint.h"
#include "puzzle/slide_log.h"
#include "services/sound_manager.h"
#include "ui/ui_handler_base.h"

namespace {

class StaticStateReset : public ::testing::EmptyTestEventListener {
public:
    // Taken when the program starts testing: every static holds its first value by then.
    void OnTestProgramStart(const ::testing::UnitTest&) override {
        using BaseGame::GameManager;
        using BaseGame::UIHandlerBase;
        using BaseGame::UpgradeHandler;
        Keep(LevelSelectionHandler::currentLevel, LevelSelectionHandler::unlockedLevels, LevelSelectionHandler::chosenLevel);
        Keep(GameManager::isPause, GameManager::Score, GameManager::coinsCollected, GameManager::gameActive,
             GameManager::isBossLevel, GameManager::bossLevel, GameManager::carReachDuration,
             GameManager::totalCompletes, GameManager::completesCount, GameManager::completesForChest,
             GameManager::completesForChest2, GameManager::currentLvlInfo, GameManager::_instance,
             GameManager::chestToOpenLevels);
        Keep(UIHandlerBase::Instance, UIHandlerBase::StartPageIndex, UIHandlerBase::GameSceneName,
             UIHandlerBase::lcIndex, UIHandlerBase::lfIndex, UIHandlerBase::preLf, UIHandlerBase::starsCollected,
             UIHandlerBase::showFishUnlockOnLc);
        Keep(SoundManager::ismutemusic, SoundManager::ismutesound, SoundManager::obj);
        Keep(UpgradeHandler::selectedCar, UpgradeHandler::selectedUpgrade, UpgradeHandler::totalUpgrades,
             UpgradeHandler::unlocked, UpgradeHandler::Instance);
        Keep(StoreManager::totalCoins, StoreManager::coinsUpdatedEvent, DelayedPayment::arrivals);
        Keep(GameEnums::totalCoins, GameEnums::charactersBought, GameEnums::levelsCompleted, GameEnums::bestScore,
             GameEnums::keysCollected, GameEnums::fishesAvailable);
        Keep(PuzzleTiles::gapCheck, PuzzleTiles::Instance, PuzzleController::movingActive, SlideLog::Instance,
             SlideHint::Instance);
        Keep(DailyBonus::lasttime, DailyBonus::keyy, DailyBonus::daycoins, DailyBonus::Instance);
        Keep(ChestHandler::Instance, WatchVideoCoins::Instance, StorePageHandler::_instance);
        Keep(BaseGame::Timer::Instance, BaseGame::Timer::timeSpend);
    }
    void OnTestStart(const ::testing::TestInfo&) override {
        for (auto& restore : restores_) restore();
    }

private:
    template <class... T>
    void Keep(T&... values) {
        (restores_.push_back([&value = values, first = values]() { value = first; }), ...);
    }

    std::vector<std::function<void()>> restores_;
};

const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new StaticStateReset);
    return true;
}();

}  // namespace
