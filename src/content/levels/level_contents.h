#pragma once
// On a level object: builds what the level shows and plays the first time the object wakes,
// that is when the level start activates it.
#include <memory>

#include "content/templates/template_library.h"
#include "levels/layout_road.h"
#include "levels/level_loader.h"
#include "platform/core/behaviour.h"

namespace content {

class LevelContents final : public engine::CopyableBehaviour<LevelContents> {
public:
    std::shared_ptr<const levels::LoadedLevel> level;
    // The scene's templates; they live as long as the scene, and so as long as the level.
    std::shared_ptr<const TemplateLibrary> templates;
    // The level's road on any layout, worked out when the level is built: the board's tracer and
    // the solver's goal for the bot and the hint share it. None when the road does not trace.
    std::shared_ptr<const levels::LayoutRoad> road;

    void Awake() override;

private:
    // Copied with the object, so a copy of a built level is not built a second time.
    bool built_ = false;
};

}  // namespace content
