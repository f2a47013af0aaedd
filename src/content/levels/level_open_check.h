#pragma once
// Checks a level in full (its road, drive, stars, alternates and tutorial, everything but the
// solver's search) when its level object first becomes active, and writes one error line for
// each problem: the start of the game only checked that the level is safe to build.
#include <memory>

#include "levels/level_loader.h"
#include "platform/core/behaviour.h"

namespace content {

class LevelOpenCheck final : public engine::CopyableBehaviour<LevelOpenCheck> {
public:
    std::shared_ptr<const levels::LoadedLevel> level;

    void OnEnable() override;

    // False after an enable found the level at fault.
    bool passed() const { return passed_; }

private:
    bool checked_ = false;
    bool passed_ = true;
};

}  // namespace content
