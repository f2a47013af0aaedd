/*
 * Fills both texts once per enable from the slide log and the current level; a later slide does
 * not show until the next enable.
 */
#include "ui/par_row.h"

#include <string>

#include "flow/best_slides.h"
#include "flow/game_manager.h"
#include "flow/level_info.h"
#include "puzzle/slide_log.h"

namespace BaseGame {

void ParRow::OnEnable() {
    const int count = SlideLog::Instance ? SlideLog::Instance->slides() : 0;
    const LevelInfo* level = GameManager::currentLvlInfo.get();
    const int levelPar = level ? level->par : 0;
    const bool inPar = BestSlides::InPar(count, levelPar);
    if (slides) slides->text = std::to_string(count);
    if (par) {
        // A par of 0, also the value when no level is set, empties the text; a par of 7 that was
        // met reads "PAR 7  IN PAR!".
        par->text = levelPar > 0 ? "PAR " + std::to_string(levelPar) + (inPar ? "  IN PAR!" : "") : "";
        par->color = inPar ? kInParColor : engine::Color::White();
    }
}

}  // namespace BaseGame
