/*
 * Tests the small components that animate scenery: a rotator, a scale pulse, a texture scroll and
 * a timed removal. Each test attaches one to an object, sets its fields before the first frame and
 * then advances the device in fixed steps. Rotator reversals are counted from captured log lines,
 * so capture starts in the fixture's constructor.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/engine.h"
#include "platform/device/headless/headless_device.h"
#include "platform/ui/button.h"
#include "puzzle/auto_destroy.h"
#include "puzzle/rotator.h"
#include "puzzle/scale_tween.h"
#include "puzzle/tile_offset_move.h"

namespace {

// Frames of a quarter second: every time below lands on a frame exactly.
class AmbientTest : public ::testing::Test {
protected:
    AmbientTest() { engine.log().StartCapture(); }
    float Yaw() const { return spinner.localEulerAngles().y; }
    // Searching backwards from position 0 can match just at the start of a line, so this counts
    // the lines that begin with the prefix.
    int Reversals() {
        int n = 0;
        for (auto& line : engine.log().captured()) n += line.text.rfind("timePassed ", 0) == 0 ? 1 : 0;
        return n;
    }
    // Returns the component so that a test can set further fields, such as a delay, before the
    // first frame runs.
    Rotator& AddRotator(float speed) {
        auto& r = spinner.AddComponent<Rotator>();
        r.rotationSpeed = speed;
        r.Axis = {0, 1, 0};
        return r;
    }

    engine::Engine engine;
    engine::HeadlessDevice device{engine, 0.25f};
    // Built from the engine, so it has to stay declared after it.
    engine::SceneObject& spinner = engine.CreateObject("Spinner");
};

TEST_F(AmbientTest, ARotatorWaitsItsBeginDelayThenSpinsFiftyDegreesPerSecondOfSpeed) {
    AddRotator(0.4f).beginDelay = 2;
    // The last frame of this stretch is at 1.75 seconds, one frame short of the delay.
    device.RunSeconds(1.75f);
    EXPECT_NEAR(Yaw(), 0, 1e-3f);
    device.RunSeconds(1.25f);
    // Frames at 2.0, 2.25 ... 3.0 s: five turns of 0.25 s at 20 degrees per second.
    EXPECT_NEAR(Yaw(), 25, 1e-2f);
}

TEST_F(AmbientTest, ARotatorReversesFirstAfterItsTimerPlusOneSecondThenEveryFourToSixSeconds) {
    auto& r = AddRotator(1);
    // The first reversal is due at 3 + 1 = 4 seconds: the frame at 3.75 must not bring it and the
    // next one must.
    r.randomRotChangeTimer = 3;
    device.RunSeconds(3.75f);
    EXPECT_EQ(Reversals(), 0);
    EXPECT_FLOAT_EQ(r.rotationSpeed, 1);
    device.RunSeconds(0.25f);
    EXPECT_EQ(Reversals(), 1);
    EXPECT_FLOAT_EQ(r.rotationSpeed, -1);
    EXPECT_GE(r.addedDelay, 1);
    EXPECT_LE(r.addedDelay, 3);
    for (int turn = 2; turn < 8; ++turn) {
        // Worked out again on each turn, because the delay may differ after each reversal. With
        // addedDelay from 1 to 3 the wait is 4 to 6 seconds, and the check stops one frame before
        // it and then on it.
        float wait = static_cast<float>(r.randomRotChangeTimer + r.addedDelay);
        device.RunSeconds(wait - 0.25f);
        EXPECT_EQ(Reversals(), turn - 1);
        device.RunSeconds(0.25f);
        EXPECT_EQ(Reversals(), turn);
    }
}

TEST_F(AmbientTest, AGameDependedRotatorNeverTurnsNorReverses) {
    auto& r = AddRotator(1);
    // With this timer an ordinary rotator would first reverse after 2 seconds, so ten seconds
    // leave ample time for an unwanted reversal to show.
    r.randomRotChangeTimer = 1;
    r.gameDepended = true;
    device.RunSeconds(10);
    EXPECT_NEAR(Yaw(), 0, 1e-3f);
    EXPECT_EQ(Reversals(), 0);
}

TEST_F(AmbientTest, AScalePulseGoesOutAndBackOnlyOnWhatTakesClicksWhenItStarts) {
    auto& free = engine.CreateObject("Free");
    free.AddComponent<ScaleTween>();
    auto& live = engine.CreateObject("Live button");
    live.AddComponent<engine::Button>();
    live.AddComponent<ScaleTween>();
    auto& dead = engine.CreateObject("Disabled button");
    auto& off = dead.AddComponent<engine::Button>();
    off.interactable = false;
    dead.AddComponent<ScaleTween>();
    device.RunFrames(1);
    // Enabled again after the first frame, when the pulse has already been decided, so this button
    // must keep its scale of one to the end.
    off.interactable = true;
    device.RunSeconds(1);
    EXPECT_NEAR(free.localScale().x, 1.2f, 1e-3f);
    EXPECT_NEAR(live.localScale().y, 1.2f, 1e-3f);
    device.RunSeconds(1);
    EXPECT_NEAR(free.localScale().z, 1.0f, 1e-3f);
    // Half a second after returning to one the scale has grown again, which shows that the pulse
    // repeats.
    device.RunSeconds(0.5f);
    EXPECT_GT(free.localScale().x, 1.05f);
    EXPECT_EQ(dead.localScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(AmbientTest, ATextureScrollStaysWithinOneRepeat) {
    auto& scroll = spinner.AddComponent<TileOffsetMove>();
    scroll.thisMat = std::make_shared<engine::Material>();
    scroll.speed = 0.75f;
    // An hour of quarter-second frames.
    device.RunFrames(4 * 3600 + 1);
    EXPECT_GE(scroll.offsetChange, 0);
    EXPECT_LT(scroll.offsetChange, 1);
    // 0.75 per second over 3600.25 s leaves 0.1875 past the last whole repeat.
    EXPECT_NEAR(scroll.thisMat->mainTextureOffset.y, 0.1875f, 1e-4f);
    EXPECT_FLOAT_EQ(scroll.thisMat->mainTextureOffset.x, 0);
    // Each quarter-second frame now takes off 0.125: 0.1875 becomes 0.0625, and the next step,
    // -0.0625, wraps round to 0.9375 to stay within 0 and 1.
    scroll.speed = -0.5f;
    device.RunFrames(1);
    EXPECT_NEAR(scroll.offsetChange, 0.0625f, 1e-4f);
    device.RunFrames(1);
    EXPECT_NEAR(scroll.offsetChange, 0.9375f, 1e-4f);
}

TEST_F(AmbientTest, AnAutoDestroyRemovesItsObjectFiveSecondsAfterItStarts) {
    // The reference turns false once its object is destroyed, so the test can ask about the piece
    // without touching freed memory.
    engine::Ref<engine::SceneObject> piece(&engine.CreateObject("Piece"));
    piece->AddComponent<AutoDestroy>();
    device.RunSeconds(4.75f);
    EXPECT_TRUE(piece);
    device.RunSeconds(0.5f);
    EXPECT_FALSE(piece);
}

}  // namespace
