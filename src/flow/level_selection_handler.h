#pragma once
// Level progression and the level-select screen. The statics are the game-wide progression:
// the level being played and the highest unlocked level, read by many classes. An instance is
// the level-select screen: numbered level buttons under one panel, locked beyond the unlocked
// level, a button into the garage and buttons to other apps' store pages.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"

class LevelSelectionHandler final : public engine::CopyableBehaviour<LevelSelectionHandler> {
public:
    // 1-based number of the level being played.
    static inline int currentLevel = 1;
    // Highest unlocked level as last read from or written to saved state.
    static inline int unlockedLevels = 0;
    // The level chosen on the level-select screen, which the next level start plays once as a
    // replay; 0 when none is waiting.
    static inline int chosenLevel = 0;
    // The level-select screen of the scene last loaded that had one.
    static inline engine::Ref<LevelSelectionHandler> Instance;

    static constexpr int kUnlockAllLevel = 50;

    // Sprite ids.
    std::string lockImg;
    std::string unlockImg;
    // The level buttons are its direct children, in level order.
    engine::Ref<engine::SceneObject> levelsPanel;
    std::vector<engine::Ref<engine::Button>> lvlButtons;
    // Store links of the maker's other apps, one per promotion button.
    std::vector<std::string> adLinks;

    void Awake() override;
    void Start() override;

    void RefreshVisualButtons();
    void UnlockAllLevels();
    static void UnlockAllLevelsStatic();
    // An index outside the list opens nothing.
    void AdClick(int _index);
    void SelectLevel(engine::SceneObject& transf);
    static std::string SceneNameToLoad(int lvlNumb);
    // The saved progress, the highest unlocked level: 1 when absent, and when below 1 (a
    // damaged save), so that level 1 can always be chosen.
    static int StoredProgress();
    void GotoUpgrade();

    void RemapRefs(const engine::RefRemap& map) override;

private:
    static void StoreUnlockAll();
    void ShowButton(engine::Button& button, bool unlocked) const;
};
