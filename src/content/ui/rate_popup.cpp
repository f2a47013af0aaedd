/*
 * Builds the rate popup and hands its parts to the handler component on the root: the panel, the
 * message text, the star fills and the two confirm buttons. The handler is added before the stars
 * and buttons because their callbacks hold a reference to it. From then on a star click passes the
 * star's number, and a confirm click calls the member function given for that button.
 */
#include "content/ui/rate_popup.h"

#include <string>

#include "content/art/sprites.h"
#include "content/ui/style.h"
#include "content/ui/widgets.h"
#include "services/rate_pop_handler.h"

namespace content::ui {
namespace sp = art::sprite;
namespace {
constexpr int kStars = 5;
constexpr float kStarSize = style::kControl;
constexpr float kStarStep = style::kControl + 10;
}  // namespace

engine::SceneObject& BuildRatePopup(engine::SceneObject& canvas) {
    auto& root = FullScreen(canvas, "Rate popup");
    Backdrop(root, "Veil", style::kVeil);
    auto& handler = root.AddComponent<RatePopHandler>();
    auto& panel = Widget(root, "PopUp", {kCentre, {}, {900, 760}});
    AddImage(panel, sp::kCard, style::kCard);
    handler.PopUp = engine::Ref<engine::SceneObject>(&panel);
    Label(panel, "Title", {kTop, {0, -90}, {800, 110}}, "RATE US", 84);
    handler.Desc = engine::Ref<engine::Text>(&Label(panel, "Desc", {kTop, {0, -220}, {820, 120}}, "", 48));

    auto& row = Widget(panel, "Stars", {kCentre, {0, 20}, {kStarStep * kStars, kStarSize}});
    for (int i = 0; i < kStars; ++i) {
        // Centres the row on its parent: with a step of 170 the stars stand at -340, -170, 0, 170
        // and 340.
        float x = kStarStep * (static_cast<float>(i) - (kStars - 1) / 2.0f);
        // Stars count from 1 for the handler. The callback copies this number, as it runs long
        // after the loop has ended.
        const int count = i + 1;
        auto& star = ButtonWidget(row, "Rate star " + std::to_string(count), {kCentre, {x, 0}, {kStarSize, kStarSize}},
                                  sp::kStarOutline, nullptr, [&handler, count] { handler.StarClick(count); });
        // The filled star lies hidden over the outline and ignores the pointer, so a tap on a lit
        // star still reaches the button below. Fills are added in order: index 0 belongs to star
        // 1.
        auto& fill = Widget(star.object(), "Fill", {kCentre, {}, {kStarSize, kStarSize}}, false);
        AddImage(fill, sp::kStar).raycastTarget = false;
        handler.FillStars.emplace_back(&fill);
    }
    // Makes one confirm button. Both are built at the same spot and start hidden, so they would
    // overlap if shown together; the handler gets a reference to each. The click callback copies
    // `confirm`, since this call is over by the time it runs.
    auto choice = [&](const char* name, const char* sprite, const char* caption, void (RatePopHandler::*confirm)()) {
        auto& button = ButtonWidget(panel, name, {kBottom, {0, 140}, {460, 150}}, sprite, nullptr,
                                    [&handler, confirm] { (handler.*confirm)(); });
        Label(button.object(), "Text", {kCentre, {}, {440, 120}}, caption, 56);
        button.object().SetActive(false);
        return engine::Ref<engine::SceneObject>(&button.object());
    };
    handler.RateBtn = choice("Rate us", sp::kButtonGreen, "RATE", &RatePopHandler::RateClick);
    handler.ThankYouBtn = choice("Thank you", sp::kButtonBlue, "THANK YOU", &RatePopHandler::ThankYouClick);
    return root;
}

}  // namespace content::ui
