/*
 * Shows saved progress as open and locked level buttons, and sends a chosen level through the
 * loading scene into the game. Start reads the progress, collects and numbers the buttons, then
 * has them drawn. SelectLevel passes its choice on in statics, since the screen's scene is left
 * behind: GameManager::InitLevel takes the level, LaunchGame the scene name. Progress is held both
 * in unlockedLevels and in the saved value, and StoreUnlockAll writes the two together.
 */
#include "flow/level_selection_handler.h"

#include <algorithm>

#include "economy/game_enums.h"
#include "flow/launch_game.h"
#include "platform/core/engine.h"
#include "platform/sdk/link_opener.h"
#include "platform/store/prefs_service.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/ui_handler_base.h"

void LevelSelectionHandler::Awake() { Instance = engine::Ref<LevelSelectionHandler>(this); }

void LevelSelectionHandler::Start() {
    unlockedLevels = StoredProgress();
    // Rebuilt from the panel, because a button's position in this list is its level number less
    // one; leftover entries would shift the numbers.
    lvlButtons.clear();
    if (levelsPanel)
        for (auto* button : levelsPanel->GetComponentsInChildren<engine::Button>()) lvlButtons.emplace_back(button);
    engine().log().Info("unlockedLevels ", unlockedLevels);
    for (std::size_t i = 0; i < lvlButtons.size(); ++i) {
        // A button without its label keeps what it shows.
        engine::SceneObject* label = lvlButtons[i] ? lvlButtons[i]->object().FindChild("Text") : nullptr;
        if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr) text->text = std::to_string(i + 1);
    }
    RefreshVisualButtons();
}

void LevelSelectionHandler::ShowButton(engine::Button& button, bool unlocked) const {
    button.SetEnabled(unlocked);
    if (auto* image = button.object().GetComponent<engine::Image>()) image->sprite = unlocked ? unlockImg : lockImg;
}

void LevelSelectionHandler::RefreshVisualButtons() {
    for (auto& button : lvlButtons)
        if (button) ShowButton(*button, true);
    // A progress below 1 (a damaged save) locks every button rather than indexing before them.
    const auto firstLocked = static_cast<std::size_t>(std::max(unlockedLevels, 0));
    // With a progress of 3, entries 0 to 2 stay open and locking starts at entry 3, the button of
    // level 4. A progress beyond the last button locks none.
    for (std::size_t i = firstLocked; i < lvlButtons.size(); ++i)
        if (lvlButtons[i]) ShowButton(*lvlButtons[i], false);
}

void LevelSelectionHandler::StoreUnlockAll() {
    unlockedLevels = kUnlockAllLevel;
    engine::CurrentPrefs().SetInt(GameEnums::levelsCompleted, kUnlockAllLevel);
}

void LevelSelectionHandler::UnlockAllLevels() {
    StoreUnlockAll();
    if (auto* screen = Instance.get()) screen->RefreshVisualButtons();
}

// Works without a level-select screen, as the value is stored before one is looked for. With a
// screen, UnlockAllLevels stores the same value again and redraws the buttons.
void LevelSelectionHandler::UnlockAllLevelsStatic() {
    StoreUnlockAll();
    if (auto* screen = Instance.get()) screen->UnlockAllLevels();
}

void LevelSelectionHandler::AdClick(int _index) {
    if (_index < 0 || static_cast<std::size_t>(_index) >= adLinks.size()) {
        engine().log().Error("no promotion link at ", _index);
        return;
    }
    engine::OpenLink(adLinks[static_cast<std::size_t>(_index)]);
}

void LevelSelectionHandler::SelectLevel(engine::SceneObject& transf) {
    // The object's place under its parent decides the level: the third child has index 2 and opens
    // level 3. Reordering the buttons therefore changes what they open.
    currentLevel = transf.siblingIndex() + 1;
    // currentLevel alone would not do, because InitLevel replaces it with the saved progress
    // unless a chosen level is waiting.
    chosenLevel = currentLevel;
    engine().log().Error("SelectedLevel ", currentLevel);
    LaunchGame::sceneToLoad = SceneNameToLoad(currentLevel);
    engine().scenes().Load("LoadingScene");
}

// The same scene serves every level number; the level itself travels in the statics.
std::string LevelSelectionHandler::SceneNameToLoad(int) { return BaseGame::UIHandlerBase::GameSceneName; }

int LevelSelectionHandler::StoredProgress() {
    return std::max(engine::CurrentPrefs().GetInt(GameEnums::levelsCompleted, 1), 1);
}

void LevelSelectionHandler::GotoUpgrade() { engine().scenes().Load("UpgradeSelection"); }

void LevelSelectionHandler::RemapRefs(const engine::RefRemap& map) {
    map(levelsPanel);
    map(lvlButtons);
}
