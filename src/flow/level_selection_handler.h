#pragma once
// Level progression. The level being played and the highest unlocked level are read by many
// classes; the level-select screen itself is built separately.
class LevelSelectionHandler {
public:
    // 1-based number of the level being played.
    static inline int currentLevel = 1;
    // Highest unlocked level as last read from or written to saved state.
    static inline int unlockedLevels = 0;
};
