/*
 * Plain strings used as keys in saved state, so changing a string's value cuts existing saves off
 * from what they stored under it. Some differ from their field names, such as charactersBought.
 */
#pragma once
// Saved-state key names shared by several classes.
#include <string>

class GameEnums {
public:
    static inline std::string totalCoins = "totalCoins";
    static inline std::string charactersBought = "vehicleBought";
    static inline std::string levelsCompleted = "challangesDone";
    static inline std::string bestScore = "_bestScore";
    static inline std::string keysCollected = "_keysCollected";
    static inline std::string fishesAvailable = "_fishesAvail";
};
