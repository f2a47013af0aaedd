// The small behaviours pages attach to their buttons and labels.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/device/headless/headless_device.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/sound_rig.h"
#include "ui/button_sound.h"
#include "ui/display_with_delay.h"
#include "ui/page_back_button.h"
#include "ui/value_scroll_anim.h"

namespace {

// Uses a bare engine without a scene, so each test creates only the objects it needs and decides
// when their first frame runs.
class SmallUiTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::HeadlessDevice device{engine};
};

// The sound manager is looked up once, when the component starts. The first frame starts the early
// button while there is none, and it stays silent even after the rig exists.
TEST_F(SmallUiTest, ButtonSoundClicksOnTheClickChannelOnlyWhenASoundManagerWasThereAtStart) {
    auto& silent = engine.CreateObject("Early button");
    auto& silentButton = silent.AddComponent<engine::Button>();
    silent.AddComponent<ButtonSound>();
    device.RunFrames(1);
    SoundManager& sound = testing_support::BuildSoundRig(engine);
    auto& loud = engine.CreateObject("Button");
    auto& button = loud.AddComponent<engine::Button>();
    loud.AddComponent<ButtonSound>();
    device.RunFrames(1);

    silentButton.Click();
    EXPECT_FALSE(sound.SOURCE3->isPlaying());
    button.Click();
    EXPECT_EQ(testing_support::Playing(sound.SOURCE3.get()), "fx3 0");
}

TEST_F(SmallUiTest, ABackButtonChangesThePageOnceUntilItsPageIsShownAgain) {
    testing_support::BuildSoundRig(engine);
    auto& page = engine.CreateObject("Page");
    auto& object = engine.CreateObject("Back", &page);
    auto& button = object.AddComponent<engine::Button>();
    int pageChanges = 0;
    // Stands in for the page change, so the count shows how many clicks got through to the
    // button's listeners.
    button.AddListener([&] { ++pageChanges; });
    object.AddComponent<PageBackButton>().ActiveOnEnable = true;
    device.RunFrames(1);

    button.Click();
    // The first click leaves the button unclickable, so a quick double click cannot change the
    // page twice.
    button.Click();
    EXPECT_EQ(pageChanges, 1);
    // Switching the parent off and on runs the child's enable step again, which with
    // ActiveOnEnable makes the button clickable once more.
    page.SetActive(false);
    page.SetActive(true);
    button.Click();
    EXPECT_EQ(pageChanges, 2);
}

// The page is enabled before the back button has started: the enable step fetches the button.
TEST_F(SmallUiTest, ABackButtonEnabledBeforeItStartedMakesItsButtonClickable) {
    // Created inactive so that the button and the flag can be set before the enable step runs. No
    // frame follows SetActive, so the result cannot come from the start step.
    auto& object = engine.CreateObject("Back", nullptr, false);
    auto& button = object.AddComponent<engine::Button>();
    button.interactable = false;
    object.AddComponent<PageBackButton>().ActiveOnEnable = true;
    object.SetActive(true);
    EXPECT_TRUE(button.interactable);
}

// The start step disables the graphics on the group and its children, exceptions included. The
// delay then brings back all but the exceptions, which stay off for other code to reveal.
TEST_F(SmallUiTest, DisplayWithDelayRevealsItsGraphicsAfterTheDelayButTheExceptions) {
    auto& group = engine.CreateObject("Group");
    auto& image = group.AddComponent<engine::Image>();
    auto& text = engine.CreateObject("Label", &group).AddComponent<engine::Text>();
    auto& keptImage = engine.CreateObject("Kept image", &group).AddComponent<engine::Image>();
    auto& keptText = engine.CreateObject("Kept text", &group).AddComponent<engine::Text>();
    auto& reveal = group.AddComponent<DisplayWithDelay>();
    // The exceptions must be listed before the reveal runs; here they are in place before the
    // first frame.
    reveal.imgExceptions.emplace_back(&keptImage);
    reveal.txtExceptions.emplace_back(&keptText);
    device.RunFrames(1);
    for (engine::Component* c : std::initializer_list<engine::Component*>{&image, &text, &keptImage, &keptText})
        EXPECT_FALSE(c->enabled());

    // The two checks, at about 4.9 s and 5.1 s, enclose the reveal.
    device.RunSeconds(4.9f);
    EXPECT_FALSE(image.enabled());
    device.RunSeconds(0.2f);
    EXPECT_TRUE(image.enabled());
    EXPECT_TRUE(text.enabled());
    EXPECT_FALSE(keptImage.enabled());
    EXPECT_FALSE(keptText.enabled());
}

TEST_F(SmallUiTest, ValueScrollAnimCountsUpAfterItsDelayAndRestartsFromZero) {
    auto& object = engine.CreateObject("Score");
    auto& label = object.AddComponent<engine::Text>();
    label.text = "-";
    auto& count = object.AddComponent<ValueScrollAnim>();

    count.ShowValue(0);
    // The count waits about one second before its first write, so the placeholder is still there
    // at 0.9 s.
    device.RunSeconds(0.9f);
    EXPECT_EQ(label.text, "-");
    device.RunSeconds(2.5f);
    EXPECT_EQ(label.text, "0");

    count.ShowValue(80);
    device.RunSeconds(2.0f);
    // Two seconds in, the delay is over and the count to 80 is under way; the wide bounds of 20
    // and 60 avoid fixing the exact curve. std::stoi would throw if the label still held the
    // placeholder.
    const int halfway = std::stoi(label.text);
    EXPECT_GT(halfway, 20);
    EXPECT_LT(halfway, 60);
    // Interrupts the running count. Just after the new delay the label must be under 20, while
    // carrying on from the halfway value would keep it above.
    count.ShowValue(500);
    device.RunSeconds(1.05f);
    EXPECT_LT(std::stoi(label.text), 20) << "a new count starts from 0";
    // Leaves time for the new count to finish; ending on 500 shows that the abandoned count to 80
    // no longer writes to the label.
    device.RunSeconds(2.5f);
    EXPECT_EQ(label.text, "500");
}

}  // namespace
