#pragma once
// Keeps its object through scene loads. A scene that is loaded again builds the object again:
// the copy that is already kept stays, the new one goes.
#include "platform/core/behaviour.h"

class PersistAcrossScenes final : public engine::CopyableBehaviour<PersistAcrossScenes> {
public:
    void Awake() override;
};
