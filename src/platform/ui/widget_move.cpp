/*
 * Provides a tween track that carries one widget's pivot to another's in screen space. Begin fixes
 * both ends once, so a target that moves later is not followed; Apply interpolates and has
 * PlacePivotAt convert each point to a local position.
 */
#include "platform/ui/widget_move.h"

#include <memory>

#include "platform/core/engine.h"
#include "platform/tween/tween_system.h"
#include "platform/tween/tween_track.h"
#include "platform/ui/widget_layout.h"

namespace engine {
namespace {

class WidgetMoveTrack final : public TweenTrack {
public:
    WidgetMoveTrack(SceneObject& widget, const SceneObject& target) : widget_(widget), target_(&target) {}

    void Begin() override {
        // The zero fallback does no harm to a widget without a canvas, since PlacePivotAt refuses
        // to move it.
        from_ = PivotOnScreen(widget_).value_or(Vec2{});
        to_ = target_ ? PivotOnScreen(*target_).value_or(from_) : from_;
    }
    void Apply(const TweenStep& step) override { PlacePivotAt(widget_, from_ + (to_ - from_) * step.fraction); }

private:
    // The tween dies with the widget. A target gone before the move starts leaves the widget put.
    SceneObject& widget_;
    Ref<const SceneObject> target_;
    Vec2 from_{}, to_{};
};

}  // namespace

Tween& MoveWidgetTo(SceneObject& widget, const SceneObject& target, float duration) {
    return widget.engine().System<TweenSystem>().Add(widget.life(), nullptr,
                                                     std::make_unique<WidgetMoveTrack>(widget, target), duration);
}

}  // namespace engine
