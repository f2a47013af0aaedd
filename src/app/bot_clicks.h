#pragma once
// Clicks for the bot's visits to the reward screens: a tap on the centre of a widget through
// the pointer, then a few frames for the click to take effect.
#include <functional>

#include "platform/core/scene_object.h"
#include "platform/device/headless/headless_device.h"

namespace app {

// False when the widget is missing or not shown.
bool ClickWidget(engine::HeadlessDevice& device, const engine::SceneObject* widget);
// Runs frames until `done` holds, for at most `seconds`.
bool WaitFor(engine::HeadlessDevice& device, const std::function<bool()>& done, float seconds);

}  // namespace app
