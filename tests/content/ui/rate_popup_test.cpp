// The rate-us popup, clicked through its widgets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ui/rate_popup.h"
#include "platform/device/headless/headless_device.h"
#include "platform/sdk/services.h"
#include "platform/store/prefs_service.h"
#include "support/recording_url_opener.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widget_input.h"
#include "services/rate_pop_handler.h"

namespace {

// Opens the popup in a headless engine, taps its stars and buttons, and records the outcome in two
// members: the addresses that were opened and the number of confirmations.
class RatePopupTest : public ::testing::Test {
protected:
    RatePopupTest() {
        engine.screen().width = 540;
        engine.screen().height = 960;
        auto& services = engine.System<engine::Services>();
        // The opener writes what it is asked to open into opened, so no browser is involved.
        services.SetUrlOpener(std::make_unique<testing_support::RecordingUrlOpener>(opened));
        services.SetApplicationId("org.roadblocks.game");
        services.SetStorePageAddress("https://store.example.com/apps/details");
        auto& canvas = engine.CreateObject("Canvas");
        // The screen is half the size of the canvas's reference, so positions on the canvas and on
        // the screen differ. Tap therefore asks for the screen centre of a part.
        canvas.AddComponent<engine::Canvas>().referenceResolution = {1080, 1920};
        popup = &content::ui::BuildRatePopup(canvas);
        RatePopHandler::RateSuccessCallBack.Subscribe(this, [this] { ++confirmed; });
        device.RunFrames(1);
    }
    // The callback is static and outlives the fixture, and the subscribed function holds this.
    // Without the removal a later confirmation would write to a destroyed object.
    ~RatePopupTest() override { RatePopHandler::RateSuccessCallBack.Unsubscribe(this); }

    RatePopHandler& rate() const { return *RatePopHandler::instance; }
    engine::SceneObject& Part(const std::string& path) const { return *popup->FindChild(path); }
    void Tap(const std::string& path) {
        device.Tap(engine.System<engine::WidgetInput>().ScreenCenterOf(Part(path)));
        device.RunFrames(2);
    }
    // The wait lets the spring come to rest, so that the taps that follow find the buttons in
    // place.
    void OpenSettled() {
        rate().Open();
        device.RunSeconds(0.6f);
    }
    std::vector<bool> Filled() const {
        std::vector<bool> out;
        for (auto& star : rate().FillStars) out.push_back(star->activeSelf());
        return out;
    }
    bool Shown(const char* button) const { return Part(std::string("PopUp/") + button).activeSelf(); }

    engine::Engine engine;
    engine::HeadlessDevice device{engine};
    engine::SceneObject* popup = nullptr;
    std::vector<std::string> opened;
    int confirmed = 0;
};

TEST_F(RatePopupTest, ItDropsInFromAboveWithASpringThatOvershoots) {
    EXPECT_FALSE(popup->activeSelf()) << "hidden until opened";
    rate().Open();
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_FLOAT_EQ(rate().PopUp->localPosition().y, 1000);
    float lowest = 1000;
    for (int frame = 0; frame < 30; ++frame) {
        device.RunFrames(1);
        // The lowest point is kept over all frames, because the overshoot below 0 is gone again by
        // the time the popup rests.
        lowest = std::min(lowest, rate().PopUp->localPosition().y);
    }
    EXPECT_LT(lowest, -1.0f) << "the spring passes its end";
    EXPECT_NEAR(rate().PopUp->localPosition().y, 0, 1e-3f);
}

TEST_F(RatePopupTest, StarsPickTheButtonAndAHigherChoiceStaysFilled) {
    OpenSettled();
    EXPECT_EQ(Filled(), std::vector<bool>(5, false));
    EXPECT_FALSE(Shown("Rate us"));
    EXPECT_FALSE(Shown("Thank you"));
    Tap("PopUp/Stars/Rate star 3");
    EXPECT_EQ(Filled(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_TRUE(Shown("Thank you"));
    EXPECT_FALSE(Shown("Rate us"));
    Tap("PopUp/Stars/Rate star 5");
    EXPECT_TRUE(Shown("Rate us"));
    EXPECT_FALSE(Shown("Thank you"));
    // A lower choice does not empty stars: all five stay filled from the tap before. The button
    // follows the latest tap, so 2 stars bring back Thank you.
    Tap("PopUp/Stars/Rate star 2");
    EXPECT_EQ(Filled(), std::vector<bool>(5, true));
    EXPECT_TRUE(Shown("Thank you"));

    // Only 1 to 5 are star counts; the calls go straight to the handler since no widget could send
    // these.
    for (int outside : {0, 6, -1}) rate().StarClick(outside);
    EXPECT_TRUE(Shown("Thank you")) << "a star count outside the stars changes nothing";

    // Opening again starts afresh, even though the popup was not closed: no star is filled and no
    // button shows.
    OpenSettled();
    EXPECT_EQ(Filled(), std::vector<bool>(5, false));
    EXPECT_FALSE(Shown("Thank you"));
}

TEST_F(RatePopupTest, RateOpensTheStorePageOnceAndMarksTheGameRated) {
    OpenSettled();
    // Four stars are the lowest choice that offers Rate us; three still lead to Thank you.
    Tap("PopUp/Stars/Rate star 4");
    Tap("PopUp/Rate us");
    // The address is the store page with the application id added as its id parameter, and the
    // list holds it once.
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example.com/apps/details?id=org.roadblocks.game"});
    EXPECT_EQ(engine::CurrentPrefs().GetString("IsRated"), "true");
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(RatePopupTest, ThankYouMarksTheGameRatedAndOpensNothing) {
    OpenSettled();
    Tap("PopUp/Stars/Rate star 1");
    // This button confirms and stores the rating mark just as Rate us does, so the list of opened
    // addresses is what tells the two apart.
    Tap("PopUp/Thank you");
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(engine::CurrentPrefs().GetString("IsRated"), "true");
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(popup->activeSelf());
}

}  // namespace
