/*
 * Each enable asks BestSlides afresh and sets every live badge on or off, so no earlier state
 * lingers.
 */
#include "ui/par_marks.h"

#include "flow/best_slides.h"

namespace BaseGame {

void ParMarks::OnEnable() {
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        if (marks[i].badge) marks[i].badge->SetActive(BestSlides::InPar(BestSlides::Of(level), marks[i].par));
    }
}

}  // namespace BaseGame
