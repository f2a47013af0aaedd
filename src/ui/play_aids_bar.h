#pragma once
// The in-game page's aids: the undo button, the hint bulb (with its sign of thinking) and the
// count of slides on the board.
// The buttons take a press only when their aid may act now, and they stand away on the tutorial
// levels, whose arrows show the way.
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace BaseGame {

class PlayAidsBar final : public engine::CopyableBehaviour<PlayAidsBar> {
public:
    engine::Ref<engine::Button> undo;
    engine::Ref<engine::Button> hint;
    // Shown on the bulb while the hint is being thought out.
    engine::Ref<engine::SceneObject> hintThinking;
    engine::Ref<engine::Text> slides;

    void Update() override;
    // What the buttons do.
    static void Undo();
    static void Hint();

    void RemapRefs(const engine::RefRemap& map) override {
        map(undo);
        map(hint);
        map(hintThinking);
        map(slides);
    }

private:
    // The count the text shows; none yet, so the first frame writes it.
    int shownCount_ = -1;
};

}  // namespace BaseGame
