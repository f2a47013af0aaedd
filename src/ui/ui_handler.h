#pragma once
// The game scene's page controller: the pause, settings and store pages with the time scale,
// moving on to the next level (bonus levels reload, a vehicle unlock shows the selection first),
// the level skip for a video, resetting progress and changing scene through the loading screen.
#include <string>
#include <vector>

#include "ui/ui_handler_base.h"

namespace BaseGame {

class UiHandler final : public engine::Copyable<UiHandler, UIHandlerBase> {
public:
    // Levels after which Next reloads the scene whatever else the score screen showed.
    std::vector<int> bonusTriggerLevels{10, 15};
    engine::Ref<engine::SceneObject> helpPanel;
    // The page the store returns to; -1 for none (the pause page).
    int pageBeforeStore = -1;
    // Shown for a moment when a give-up lets play go on.
    engine::Ref<engine::SceneObject> keepTryingInfo;

    void Awake() override;
    void OnEnable() override;
    // Runs the level skip once a video has paid for it; the base's countdown does not run here.
    void Update() override;

    void ShowMenu();
    void PauseGame() override;
    void ResumeGame() override;
    void ShowSettingsPage();
    void CloseSettings();
    void NextLevel();
    void OnNextFun();
    void ResetGame();
    void SkipLevel();
    void calllevelskip();
    engine::Routine OnSkip();
    void UnlockNextLevel();
    void OnlyRetry() override;
    void ExitGame();
    // The pause page's give-up control: play resumes and the attempt fails (not on a solved
    // board, whose level is won); when the fail goes on at once, a notice says so.
    void GiveUp();
    void OpenStore(int pageIndex);
    void CloseStore();
    void OpenLink(const std::string& _appId);
    void SkipLevelOld();
    void LoadANewScene(const std::string& str);
    void HideHelp();

    void RemapRefs(const engine::RefRemap& map) override;

private:
    int LevelCount() const;
    // One more unlocked level when the current one is the newest, stored; as Next and the skip do.
    void StoreProgressPastCurrent();
    // The level-skipped notice is up: the level is already being skipped.
    bool SkipUnderWay() const;
    void ReloadScene();
};

}  // namespace BaseGame
