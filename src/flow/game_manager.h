#pragma once
// The game scene's controller: the global game state in statics, and the level start.
#include <vector>

#include "flow/level_info.h"
#include "platform/core/behaviour.h"
#include "platform/core/scene_object.h"

namespace BaseGame {

class UIHandlerBase;
class HelpHandler;

class GameManager final : public engine::CopyableBehaviour<GameManager> {
public:
    // Global state; initial values once per process, kept across scene loads.
    static inline bool isPause = false;
    static inline int Score = 0;
    static inline int coinsCollected = 0;
    static inline bool gameActive = false;
    static inline bool isBossLevel = false;
    static inline int bossLevel = 5;
    static inline int carReachDuration = 5;
    static inline int totalCompletes = 0;
    static inline int completesCount = 0;
    static inline int completesForChest = 0;
    static inline int completesForChest2 = 0;
    static inline engine::Ref<LevelInfo> currentLvlInfo;
    static inline engine::Ref<GameManager> _instance;
    static inline int chestToOpenLevels = 3;

    // Scene content.
    std::vector<engine::Ref<engine::SceneObject>> puzzleBoarders;
    std::vector<engine::Ref<engine::SceneObject>> themes;
    std::vector<engine::Ref<engine::SceneObject>> levelsList;
    std::vector<engine::Ref<engine::SceneObject>> bLevelsList;
    engine::Ref<UIHandlerBase> _uiHandler;
    engine::Ref<HelpHandler> _helpHandler;
    int testingLevel = 22;
    engine::Ref<engine::SceneObject> destinationPoint;

    // Play stands: paused, or a page other than the in-game page covers the board. Swipes and
    // the level timer wait while it does.
    static bool PlayStands();

    // The registered controller, looked up in the current scene when absent or destroyed.
    static GameManager* Instance();
    LevelInfo* getCLevel() const { return currentLvlInfo.get(); }

    void Start() override;
    void InitLevel();
    engine::Routine BeginGame();

    // The level-complete sequence: counts the completion, hands out a key on every third one,
    // then brings up the level-complete page and, a second later, the rate check.
    engine::Routine LevelComplete();
    engine::Routine ShowLCUI();
    // Back from the chest room to the level-complete page.
    engine::Routine ShowLCUIFromChest();

    void RemapRefs(const engine::RefRemap& map) override;

private:
    void ActivateLevel(int index);
    void callratepopup();
    void LabelLevel(int level);
};

}  // namespace BaseGame
