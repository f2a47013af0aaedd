/*
 * Drives the page controller's fail countdown in the menu scene and checks its label, ring,
 * buttons and resulting page. Each test calls Fail twice, because the first fail goes on at once
 * and the second starts the timer at 5. Frames then bring timerVal down through zero to -2, where
 * page 1 opens unless ContinueGame has stopped it.
 */
#include <gtest/gtest.h>

#include "page_scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

using testing_support::PageSceneTest;

// A plain page controller with the pre-fail page's countdown parts.
class FailCountdownTest : public PageSceneTest {
protected:
    // Load comes first because the parts are attached to the controller that the scene creates.
    // Tap and Offer 0 start inactive, while Skip and Offer 1 start active, so each later check
    // sees a real change of state.
    void SetUp() override {
        Load(kMenu);
        auto& c = controller();
        auto& holder = engine.CreateObject("Countdown");
        c.timerTxt = engine::Ref<engine::Text>(&engine.CreateObject("Seconds", &holder).AddComponent<engine::Text>());
        c.failtimer = engine::Ref<engine::Image>(&engine.CreateObject("Ring", &holder).AddComponent<engine::Image>());
        c.continueBtn = engine::Ref<engine::Button>(&engine.CreateObject("Continue", &holder).AddComponent<engine::Button>());
        // Both handles lead to one object: hiding resumeBtn hides the Continue button, while its
        // interactable flag can still be read.
        c.resumeBtn = engine::Ref<engine::SceneObject>(&c.continueBtn->object());
        c.tapbtn = engine::Ref<engine::SceneObject>(&engine.CreateObject("Tap", &holder, false));
        c.skipLevel = engine::Ref<engine::SceneObject>(&engine.CreateObject("Skip", &holder));
        c.TryAgainTypes = {engine::Ref<engine::SceneObject>(&engine.CreateObject("Offer 0", &holder, false)),
                           engine::Ref<engine::SceneObject>(&engine.CreateObject("Offer 1", &holder))};
    }
    // Runs until the countdown reads `left` seconds (to the nearest frame).
    void RunTo(float left) { device.RunUntil([&] { return controller().timerVal <= left; }, 1000); }
};

TEST_F(FailCountdownTest, TheSecondFailCountsDownFromFiveAndOpensTheFailedPageAtMinusTwo) {
    controller().Fail();
    device.RunFrames(2);
    EXPECT_FALSE(controller().startTimer) << "the first fail goes on at once";
    EXPECT_TRUE(Shown(0));
    controller().Fail();
    EXPECT_TRUE(controller().TryAgainTypes[0]->activeSelf());
    EXPECT_FALSE(controller().TryAgainTypes[1]->activeSelf());
    struct Reading {
        float left;
        const char* label;
    };
    // Halves round to even: 4.5 reads 4, 0.5 reads 0.
    for (Reading r : {Reading{4.6f, "5"}, Reading{4.4f, "4"}, Reading{3.0f, "3"}, Reading{1.4f, "1"}, Reading{0.45f, "0"}}) {
        // The countdown stops at or just under the target, so the targets keep clear of the
        // rounding edges: 4.6 reads 5, while 4.4 reads 4.
        RunTo(r.left);
        EXPECT_EQ(controller().timerTxt->text, r.label) << r.left;
        EXPECT_TRUE(controller().continueBtn->interactable) << r.left;
    }
    // At 0.45 left the tap object has already replaced the resume object, although the button
    // stays interactable until zero is passed.
    EXPECT_TRUE(controller().tapbtn->activeSelf());
    EXPECT_FALSE(controller().resumeBtn->activeSelf());
    // Just below zero the ring is empty and the button is dead, but page 1 has to wait for the
    // remaining two seconds.
    RunTo(-0.05f);
    EXPECT_FALSE(controller().continueBtn->interactable);
    EXPECT_NEAR(controller().failtimer->fillAmount(), 0, 0.02f);
    EXPECT_FALSE(Shown(1));
    RunTo(-2.0f);
    // The extra frames let the page request made at the end of the countdown be carried out.
    device.RunFrames(2);
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(controller().startTimer);
    EXPECT_FALSE(controller().skipLevel->activeSelf()) << "only from the third fail";
}

TEST_F(FailCountdownTest, ContinueStopsTheCountdownAndResetsIt) {
    controller().Fail();
    controller().Fail();
    device.RunSeconds(2);
    controller().ContinueGame();
    EXPECT_FALSE(controller().startTimer);
    EXPECT_EQ(controller().timerVal, 5.0f);
    // From 5 down to -2 takes 7 seconds, so 8 seconds would expose a countdown that was still
    // running.
    device.RunSeconds(8);
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(0));
}

}  // namespace
