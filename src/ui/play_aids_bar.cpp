/*
 * Polls the slide log and the hint bulb every frame to set the buttons, the thinking sign and the
 * count; presses go to the same two instances, and either may be absent.
 */
#include "ui/play_aids_bar.h"

#include <string>

#include "flow/game_manager.h"
#include "flow/help_handler.h"
#include "flow/level_selection_handler.h"
#include "puzzle/slide_hint.h"
#include "puzzle/slide_log.h"

namespace BaseGame {

void PlayAidsBar::Update() {
    SlideLog* log = SlideLog::Instance.get();
    SlideHint* bulb = SlideHint::Instance.get();
    const bool tutorial = HelpHandler::IsTutorialLevel(LevelSelectionHandler::currentLevel);
    const int count = log ? log->slides() : 0;
    if (undo) {
        undo->object().SetActive(!tutorial && log);
        undo->interactable = log && count > 0 && log->CanChange();
    }
    if (hint) {
        hint->object().SetActive(!tutorial && bulb && bulb->planner);
        // A hint already on show or still being thought out holds back another press.
        hint->interactable = bulb && bulb->CanShow() && !bulb->showing() && !bulb->thinking();
    }
    if (hintThinking) hintThinking->SetActive(bulb && bulb->thinking());
    // The string is built only when the count changes, not every frame; a missing log counts as 0.
    if (slides && count != shownCount_) {
        shownCount_ = count;
        slides->text = "SLIDES " + std::to_string(count);
    }
}

void PlayAidsBar::Undo() {
    if (auto* log = SlideLog::Instance.get()) log->Undo();
}

void PlayAidsBar::Hint() {
    if (auto* bulb = SlideHint::Instance.get()) bulb->Ask();
}

}  // namespace BaseGame
