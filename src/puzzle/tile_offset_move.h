#pragma once
// Scrolls a material's texture along v. The texture repeats, so the offset is kept within
// one repeat and keeps its precision however long the scroll runs.
#include <memory>

#include "platform/core/behaviour.h"
#include "platform/render/material.h"

class TileOffsetMove final : public engine::CopyableBehaviour<TileOffsetMove> {
public:
    std::shared_ptr<engine::Material> thisMat;
    float offsetChange = 0;
    // Texture repeats per second.
    float speed = 0;

    void Update() override;
};
