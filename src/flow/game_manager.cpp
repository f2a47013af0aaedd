/*
 * Brings a level into play in the game scene: it settles the level number, shows that level's
 * object, writes the label and opens play a second later. The number lives in
 * LevelSelectionHandler::currentLevel, and the level's descriptor in currentLvlInfo, where the
 * tutorial finds the board. The statics outlast a scene load, so InitLevel has to set the pause
 * flag and the level anew at each start.
 */
#include "flow/game_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "economy/game_enums.h"
#include "flow/help_handler.h"
#include "flow/level_selection_handler.h"
#include "platform/core/engine.h"
#include "platform/store/prefs_service.h"
#include "puzzle/puzzle_controller.h"
#include "services/ad_manager.h"
#include "ui/ui_handler_base.h"

namespace BaseGame {

bool GameManager::PlayStands() { return isPause || UIHandlerBase::BoardCovered(); }

GameManager* GameManager::Instance() {
    if (!_instance) _instance = engine::Ref<GameManager>(engine::Engine::Current().FindObjectOfType<GameManager>());
    return _instance.get();
}

void GameManager::Start() {
    InitLevel();
    if (auto* ads = AdManager::Instance()) ads->Hideminiad();
}

void GameManager::InitLevel() {
    auto& log = engine().log();
    // A reference, so each assignment below changes the shared level number that the tutorial and
    // the level-complete sequence read.
    int& level = LevelSelectionHandler::currentLevel;
    // A level chosen on the level-select screen is played once, whatever the saved progress.
    if (LevelSelectionHandler::chosenLevel > 0)
        level = std::exchange(LevelSelectionHandler::chosenLevel, 0);
    else
        level = engine::CurrentPrefs().GetInt(GameEnums::levelsCompleted, level);
    if (testingLevel > 0) level = testingLevel;
    // Saved progress can name a level the scene does not hold (unlock-all stores 50): play the
    // nearest one instead of reading past the list. The saved value stays as it is.
    int count = static_cast<int>(levelsList.size());
    // With 30 levels, 50 becomes 30 and 0 becomes 1. An empty list is left out because a clamp
    // needs its lower bound to be no greater than its upper one.
    if (count > 0 && (level < 1 || level > count)) {
        log.Error("level outside the level list ", level);
        level = std::clamp(level, 1, count);
    }
    log.Error("currentLevel to INIT ", level);
    isPause = false;
    for (auto& l : levelsList)
        if (l) l->SetActive(false);
    for (auto& l : bLevelsList)
        if (l) l->SetActive(false);
    log.Info(" currentLevel:: ", level - 1);
    // Without level objects there is nothing to index, and BeginGame is not started.
    if (count == 0) {
        log.Error("no level objects in the game scene", "");
        return;
    }
    // Levels count from 1, the list from 0. This comes before BeginGame, whose tutorial call reads
    // currentLvlInfo.
    ActivateLevel(level - 1);
    LabelLevel(level);
    StartRoutine(BeginGame());
    if (_uiHandler) {
        _uiHandler->ShowStoredKeys();
        _uiHandler->FadeInGame();
    }
}

void GameManager::ActivateLevel(int index) {
    auto& levelObject = levelsList[static_cast<std::size_t>(index)];
    if (!levelObject) return;
    levelObject->SetActive(true);
    currentLvlInfo = engine::Ref<LevelInfo>(levelObject->GetComponent<LevelInfo>());
}

void GameManager::LabelLevel(int level) {
    if (!_uiHandler) return;
    std::string label = "LEVEL " + std::to_string(level);
    if (_uiHandler->levelTxt) _uiHandler->levelTxt->text = label;
    if (_uiHandler->lcLevelNumTxt) _uiHandler->lcLevelNumTxt->text = label;
}

engine::Routine GameManager::BeginGame() {
    co_await engine::Wait(1.0f);
    // Set before ShowHelps, which turns it off again while a tutorial of levels 2 to 5 waits for
    // its first step; the other way round, that hold would be lost.
    gameActive = true;
    if (_helpHandler) _helpHandler->ShowHelps();
    PuzzleController::movingActive = true;
}

void GameManager::RemapRefs(const engine::RefRemap& map) {
    map(puzzleBoarders);
    map(themes);
    map(levelsList);
    map(bLevelsList);
    map(_uiHandler);
    map(_helpHandler);
    map(destinationPoint);
}

}  // namespace BaseGame
