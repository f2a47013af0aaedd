/*
 * Builds two pages, each returned as its root object. The first holds two full-screen groups: an
 * offer with a countdown and two buttons, and a garage for choosing a vehicle; a mode component
 * receives both groups. The second shows three information tiles and a video offer whose coins fly
 * to a counter. Button presses go to the page controller, apart from the coin video, which goes to
 * its own component, and the page animation's lists decide how each part moves or fades.
 */
#include "content/art/sprites.h"
#include "content/garage/garage_page.h"
#include "content/ui/page_frame.h"
#include "ui/display_with_delay.h"
#include "content/ui/shared_page_mode.h"
#include "content/ui/style.h"
#include "economy/store_page_handler.h"
#include "economy/watch_video_coins.h"

namespace content::ui {
namespace sp = art::sprite;
namespace {

// The picture is a full disc, cut like a clock face as the fill amount falls. The ring look comes
// from stacking: a disc of 300 over one of 360 leaves a band 30 wide.
engine::Image& Ring(engine::SceneObject& parent, const char* name, float size, engine::Color color) {
    auto& image = AddImage(Widget(parent, name, {kCentre, {}, {size, size}}), sp::kCircle, color);
    image.fillMethod = engine::Image::FillMethod::Radial360;
    image.fillOrigin = engine::Image::FillOrigin::Top;
    return image;
}

}  // namespace

engine::SceneObject& BuildPreFailPage(PageContext& context) {
    // The button callbacks below hold this by reference, so the controller has to outlive the
    // page's buttons.
    auto& handler = context.handler;
    Page page = NewPage(context, "Page 3 PreFail", true);
    auto& mode = page.object.AddComponent<SharedPageMode>();
    // The title, clock, texts and buttons hang under this group rather than the page, so hiding
    // one object clears the whole offer when the vehicle selection takes over.
    auto& offer = FullScreen(page.object, "Offer");
    mode.offerGroup = engine::Ref<engine::SceneObject>(&offer);
    auto& title = OverScene(Label(offer, "Title", {kTop, {0, -260}, {900, 140}}, "CONTINUE?", style::kTitleType));
    page.animation.topElements.elements.emplace_back(&title.object());
    auto& clock = Widget(offer, "Countdown", {kCentre, {0, 250}, {360, 360}});
    handler.failtimer = engine::Ref<engine::Image>(&Ring(clock, "Ring", 360, engine::Color::Hex(0xf5a623)));
    handler.failTimer2 = engine::Ref<engine::Image>(&Ring(clock, "Inner ring", 300, engine::Color::Hex(0xffd36b)));
    handler.timerTxt = engine::Ref<engine::Text>(&Label(clock, "Seconds", {kCentre, {}, {200, 160}}, "5", 120));
    page.animation.scaleElements.elements.emplace_back(&clock);

    // Both texts stand at the same spot, so only one may show at a time. Entry 0 of TryAgainTypes
    // is the video wording and starts visible; entry 1 is the free wording.
    for (int i = 0; i < 2; ++i) {
        auto& variant = Widget(offer, "Offer " + std::to_string(i), {kCentre, {0, -80}, {700, 120}}, i == 0);
        Label(variant, "Text", {kCentre, {}, {700, 120}}, i == 0 ? "Watch a video to go on" : "Go on for free", 52);
        handler.TryAgainTypes.emplace_back(&variant);
        page.animation.onlyFadeElements.elements.emplace_back(&variant);
    }
    auto& go = Hold(page, ButtonWidget(offer, "Continue", {kBottom, {0, 520}, {460, 170}}, sp::kButtonGreen,
                                       sp::kVideo, [&handler] { handler.VideoContinue(); }));
    // One button is registered twice, here as a button and next as a scene object, so hiding
    // resumeBtn also takes continueBtn off the screen.
    handler.continueBtn = engine::Ref<engine::Button>(&go);
    handler.resumeBtn = engine::Ref<engine::SceneObject>(&go.object());
    auto& tap = Hold(page, ButtonWidget(offer, "No thanks", {kBottom, {0, 300}, style::kWordButton}, sp::kButtonGrey,
                                        nullptr, [&handler] { handler.ExitGame(); }));
    Label(tap.object(), "Text", {kCentre, {}, {360, 100}}, "NO THANKS", style::kCaptionType);
    handler.tapbtn = engine::Ref<engine::SceneObject>(&tap.object());
    // The free way out shows only after the paid one has had its moment.
    tap.object().AddComponent<DisplayWithDelay>().delay = 2;
    // Assigned, not appended: anything put into bottomElements before this point would be dropped.
    page.animation.bottomElements.elements = {&go.object(), &tap.object()};

    // The garage built into this group borrows the page's own veil, which is looked up by the
    // child name "Veil"; renaming that child would break the link.
    auto& vehicle = FullScreen(page.object, "Vehicle selection", false);
    mode.vehicleGroup = engine::Ref<engine::SceneObject>(&vehicle);
    // Selecting closes the selection itself; closing leaves once the page has faded out.
    BuildGaragePage(vehicle, {.afterClose = [&handler] { handler.CloseFishSelection(); },
                              .veil = page.object.FindChild("Veil")});
    return page.object;
}

engine::SceneObject& BuildStorePage(PageContext& context) {
    auto& handler = context.handler;
    Page page = NewPage(context, "Page 6 Store", true);
    Title(page, "STORE");
    Card(page, {kCentre, {0, -70}, {920, 1060}});
    auto& counter = CoinCounter(page.object, {kTopRight, {-200, -120}, {300, 90}});
    page.animation.topElements.elements.emplace_back(&counter);
    auto& store = page.object.AddComponent<StorePageHandler>();
    // Where coins come from: the tiles sell nothing, so they tell instead of offering.
    const char* items[] = {"500 EVERY DAY", "100-490 A CHEST", "175-346 A LEVEL"};
    for (int i = 0; i < 3; ++i) {
        // Centres fall at 300, 40 and -220, so tiles 220 high stand 40 apart inside the card. Rows
        // 0 and 2 join the left elements and row 1 the right ones.
        auto& slot = Widget(page.object, "Item " + std::to_string(i), {kCentre, {0, 300.0f - 260.0f * static_cast<float>(i)}, {760, 220}});
        // The page slides and fades the slot in; the tile inside it pulses, and holds no
        // picture of its own whose fade the pulse's reset could cut short.
        auto& tile = Widget(slot, "Tile", {kCentre, {}, {760, 220}});
        AddImage(Widget(tile, "Panel", {kCentre, {}, {760, 220}}), sp::kPanel, style::kCardRow);
        AddImage(Widget(tile, "Coin", {{0, 0.5f}, {120, 0}, {140, 140}}), sp::kCoin).raycastTarget = false;
        Label(tile, "Amount", {kCentre, {60, 0}, {560, 120}}, items[i], 56);
        // The store gets the inner tile while the page animation gets the slot around it, so the
        // pulse and the slide never write to the same object.
        store.items.emplace_back(&tile);
        (i % 2 ? page.animation.rightElements : page.animation.leftElements).elements.emplace_back(&slot);
    }
    // Coins for a video: they fly from the offer to the counter.
    auto& video = Widget(page.object, "Coins video", {kBottom, {0, 500}, {820, 180}});
    Label(video, "Text", {{0, 0.5f}, {240, 0}, {460, 120}}, "1000 FOR A VIDEO", 48);
    // Added before the button because the button's callback refers to it. The fields it needs are
    // filled in just after, before any press can arrive.
    auto& coins = video.AddComponent<WatchVideoCoins>();
    auto& watch = Hold(page, ButtonWidget(video, "Watch for coins", {{1, 0.5f}, {-160, 0}, {300, style::kControl}},
                                          sp::kButtonGreen, sp::kVideo, [&coins] { coins.WatchVideoToGetCoins(); }));
    coins.coinRef = engine::Ref<engine::SceneObject>(&FlyingCoinTemplate(page.object));
    // The coins start at the watch button itself and end at the counter's first child, so that
    // child has to stay the one the coins should land on.
    coins.genPoint = engine::Ref<engine::SceneObject>(&watch.object());
    coins.destinPoint = engine::Ref<engine::SceneObject>(&counter.child(0));
    page.animation.bottomElements.elements.emplace_back(&video);
    auto& close = BackButton(Hold(page, ButtonWidget(page.object, "Close", {kBottom, {0, 280}, {220, 180}}, sp::kButtonRed,
                                                     sp::kClose, [&handler] { handler.CloseStore(); })));
    page.animation.bottomElements.elements.emplace_back(&close.object());
    return page.object;
}

}  // namespace content::ui
