/*
 * Taps a shown widget at its screen centre and runs a few frames, or runs frames until a condition
 * holds.
 */
#include "app/bot_clicks.h"

#include "platform/ui/widget_input.h"

namespace app {
namespace {
constexpr int kFramesPerClick = 3;
}  // namespace

bool ClickWidget(engine::HeadlessDevice& device, const engine::SceneObject* widget) {
    if (!widget || !widget->activeInHierarchy()) return false;
    device.Tap(device.engine().System<engine::WidgetInput>().ScreenCenterOf(*widget));
    device.RunFrames(kFramesPerClick);
    return true;
}

bool WaitFor(engine::HeadlessDevice& device, const std::function<bool()>& done, float seconds) {
    // The cast drops the fraction, so one frame is added: 0.05 s at 0.02 s a frame gives 2 + 1 =
    // 3.
    return device.RunUntil(done, static_cast<int>(seconds / device.frameTime()) + 1);
}

}  // namespace app
