#pragma once
// The fewest slides a level was ever finished in, saved per level under "bestSlides" and the
// level's number; 0 while it has not been finished since slides were counted. A level finished
// in at most its par (the proven fewest slides) is finished in par.
#include <string>

namespace BaseGame {

class BestSlides {
public:
    static std::string KeyOf(int level) { return "bestSlides" + std::to_string(level); }
    static int Of(int level);
    // Keeps `slides` when it is the level's first count or fewer than the one saved.
    static void Keep(int level, int slides);
    static bool InPar(int slides, int par) { return slides > 0 && par > 0 && slides <= par; }
};

}  // namespace BaseGame
