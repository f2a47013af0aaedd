/*
 * Checks the record of fewest slides kept for each level, where 0 stands for no record. A lower
 * count replaces the stored one, while a higher count or 0 leaves it alone. A negative stored
 * value reads as 0 and gives way to the next count, here 30.
 */
#include "flow/best_slides.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/store/prefs_service.h"

namespace {

using BaseGame::BestSlides;

TEST(BestSlides, KeepsTheFewestSlidesPerLevelAndReadsDamageAsNone) {
    engine::Engine e;
    EXPECT_EQ(BestSlides::Of(7), 0);
    BestSlides::Keep(7, 14);
    BestSlides::Keep(7, 19);
    EXPECT_EQ(BestSlides::Of(7), 14) << "a worse count does not replace a better one";
    BestSlides::Keep(7, 11);
    BestSlides::Keep(7, 0);
    EXPECT_EQ(BestSlides::Of(7), 11);
    EXPECT_EQ(BestSlides::Of(8), 0) << "per level";
    // Written past Keep, straight to the key made of "bestSlides" and the level number.
    engine::CurrentPrefs().SetInt("bestSlides9", -4);
    EXPECT_EQ(BestSlides::Of(9), 0);
    BestSlides::Keep(9, 30);
    EXPECT_EQ(BestSlides::Of(9), 30);
    struct Case {
        int slides, par;
        bool inPar;
    } cases[] = {{11, 11, true}, {10, 11, true}, {12, 11, false}, {0, 11, false}, {5, 0, false}};
    // Equal to par is within it; a count or par of 0 gives false.
    for (const Case& c : cases) EXPECT_EQ(BestSlides::InPar(c.slides, c.par), c.inPar) << c.slides << "/" << c.par;
}

}  // namespace
