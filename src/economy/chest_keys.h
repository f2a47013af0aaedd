#pragma once
// The keys held for the chest room, as saved: 0 when none are.
#include "economy/game_enums.h"
#include "platform/store/prefs_service.h"

inline int ChestKeysHeld() { return engine::CurrentPrefs().GetInt(GameEnums::keysCollected, 0); }
