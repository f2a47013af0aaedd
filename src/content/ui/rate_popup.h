#pragma once
// The rate-us popup over everything: a panel with the message, five stars and the rate and
// thank-you buttons, driven by a RatePopHandler on the returned object (hidden once it wakes).
#include "platform/core/scene_object.h"

namespace content::ui {

engine::SceneObject& BuildRatePopup(engine::SceneObject& canvas);

}  // namespace content::ui
