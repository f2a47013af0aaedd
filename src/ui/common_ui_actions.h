#pragma once
// Actions every page offers its controls.
#include "platform/core/behaviour.h"

class CommonUIActions : public engine::CopyableBehaviour<CommonUIActions> {
public:
    // The more-games link has no destination in this game.
    void ShowMoreGames() {}
};
