#include "flow/best_slides.h"

#include "platform/store/prefs_service.h"

namespace BaseGame {

int BestSlides::Of(int level) {
    const int saved = engine::CurrentPrefs().GetInt(KeyOf(level), 0);
    // A count the game cannot have written reads as none.
    return saved > 0 ? saved : 0;
}

void BestSlides::Keep(int level, int slides) {
    if (slides <= 0) return;
    const int best = Of(level);
    if (best == 0 || slides < best) engine::CurrentPrefs().SetInt(KeyOf(level), slides);
}

}  // namespace BaseGame
