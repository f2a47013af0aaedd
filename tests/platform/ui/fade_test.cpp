/*
 * Checks that fading changes a graphic's alpha over time, keeps it between 0 and 1, and stops when
 * the graphic is destroyed or its object's tweens are killed. The tests step a real engine in 0.05
 * s frames and read the alpha between runs.
 */
#include "platform/ui/fade.h"

#include <gtest/gtest.h>

#include "platform/tween/tweens.h"
#include "platform/ui/widget_fixture.h"

namespace engine {
namespace {

class FadeTest : public ::testing::Test {
protected:
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) engine.Frame(0.05f);
    }
    Engine engine;
    SceneObject& canvas = test::MakeCanvas(engine);
    Image& image = test::MakeImage(engine, canvas, "Coin", {50, 50});
};

TEST_F(FadeTest, ReachesTheAlphaAfterItsDelayAndDuration) {
    image.color = {0.2f, 0.4f, 0.6f, 0};
    FadeTo(image, 1, 0.4f).SetDelay(0.5f).SetEase(Ease::Linear);
    Run(0.45f);
    EXPECT_EQ(image.alpha(), 0);
    Run(0.2f);
    EXPECT_GT(image.alpha(), 0);
    EXPECT_LT(image.alpha(), 1);
    Run(0.5f);
    EXPECT_FLOAT_EQ(image.alpha(), 1);
    EXPECT_EQ(image.color.r, 0.2f);
}

TEST_F(FadeTest, OvershootingEasesStayWithinRange) {
    // A quarter of the way in, InBack is below zero, so a fade from 1 to 0 would rise above 1
    // without a clamp.
    FadeTo(image, 0, 0.4f).SetEase(Ease::InBack);
    engine.Frame(0.05f);
    engine.Frame(0.05f);
    EXPECT_LE(image.alpha(), 1);
    Run(0.5f);
    EXPECT_EQ(image.alpha(), 0);
}

TEST_F(FadeTest, EndsWithItsGraphicOrWhenTheObjectsTweensAreKilled) {
    FadeTo(image, 0, 1);
    Run(0.2f);
    KillTweensOf(image.object());
    float stopped = image.alpha();
    Run(1);
    EXPECT_EQ(image.alpha(), stopped);
    // Killing leaves the alpha part way and does not jump to the end value.
    EXPECT_GT(stopped, 0);

    FadeTo(image, 0, 1);
    engine.DestroyImmediate(image.object());
    // Half a second is too short for the one-second fade to finish, so an empty count means it
    // ended with its graphic.
    Run(0.5f);
    EXPECT_EQ(ActiveTweenCount(), 0);
}

}  // namespace
}  // namespace engine
