#include "content/art/sprites.h"
#include "content/sound/clips.h"
#include "content/ui/level_complete_rows.h"
#include "content/ui/page_frame.h"
#include "content/ui/style.h"
#include "platform/audio/audio_source.h"
#include "ui/par_row.h"

namespace content::ui {
namespace sp = art::sprite;
namespace {

// One row of the results at height `y`: its name on the left, its value right of the middle in a
// box `valueWidth` wide centred at `valueX`.
engine::Text& ResultRow(Page& page, const std::string& name, float y, float valueX = 220, float valueWidth = 360) {
    auto& label = Label(page.object, name + " name", {kCentre, {-200, y}, {380, 100}}, name, style::kBodyType);
    page.animation.leftElements.elements.emplace_back(&label.object());
    auto& value = Label(page.object, name, {kCentre, {valueX, y}, {valueWidth, 100}}, "0", 64);
    page.animation.leftElements.elements.emplace_back(&value.object());
    return value;
}

// Score, coins and time, one above the other from height `top`, `step` apart, written into the
// controller's labels from `first`.
void ScoreLabels(Page& page, BaseGame::UIHandlerBase& handler, std::size_t first, float top, float step) {
    const char* names[] = {"Score", "Coins earned", "Time"};
    for (std::size_t i = 0; i < 3; ++i)
        handler.textfields[first + i] =
            engine::Ref<engine::Text>(&ResultRow(page, names[i], top - step * static_cast<float>(i)));
}

// The slides of the try under the time, and the level's par beside them.
void AddParRow(Page& page, float y) {
    auto& row = page.object.AddComponent<BaseGame::ParRow>();
    auto& slides = ResultRow(page, "Slides", y, 100, 140);
    // "Slides" is the name of a sound's source already.
    slides.object().SetName("Slide total");
    auto& par = Label(page.object, "Par", {kCentre, {300, y}, {260, 80}}, "PAR 0", style::kCaptionType);
    page.animation.leftElements.elements.emplace_back(&par.object());
    row.slides = engine::Ref<engine::Text>(&slides);
    row.par = engine::Ref<engine::Text>(&par);
}

engine::Button& BottomButton(Page& page, const char* name, float x, const char* sprite, const char* icon,
                             std::function<void()> onClick = nullptr) {
    // The callback is moved into the button, and Hold then keeps clicks back until the page has
    // settled.
    auto& button =
        Hold(page, ButtonWidget(page.object, name, {kBottom, {x, 330}, {220, 180}}, sprite, icon, std::move(onClick)));
    page.animation.bottomElements.elements.emplace_back(&button.object());
    return button;
}

}  // namespace

engine::SceneObject& BuildLevelFailedPage(PageContext& context) {
    auto& handler = context.handler;
    Page page = NewPage(context, "Page 1 LevelFailed", true);
    Title(page, "LEVEL FAILED");
    Card(page, {kCentre, {0, 130}, {900, 520}});
    ScoreLabels(page, handler, 4, 260, 130);
    BottomButton(page, "Menu", -260, sp::kButtonBlue, sp::kHome, [&handler] { handler.GoMenu(); });
    BottomButton(page, "Retry", 0, sp::kButtonGreen, sp::kRetry, [&handler] { handler.Retry(); });
    auto& skip = BottomButton(page, "Skip level", 260, sp::kButtonOrange, sp::kVideo, [&handler] { handler.SkipLevel(); });
    handler.skipLevel = engine::Ref<engine::SceneObject>(&skip.object());
    return page.object;
}

engine::SceneObject& BuildLevelCompletePage(PageContext& context) {
    auto& handler = context.handler;
    Page page = NewPage(context, "Page 2 LevelComplete", true);
    Title(page, "LEVEL COMPLETE");
    Card(page, {kCentre, {0, 65}, {960, 900}});
    auto& number = OverScene(Label(page.object, "Level number", {kTop, {0, -390}, {600, 90}}, "LEVEL 1", 64));
    handler.lcLevelNumTxt = engine::Ref<engine::Text>(&number);
    page.animation.topElements.elements.emplace_back(&number.object());

    AddStarRow(page, handler);
    ScoreLabels(page, handler, 1, 240, 115);
    AddParRow(page, 240 - 3 * 115);
    AddCoinFlight(page, handler);
    AddBossRow(page, handler);
    AddVehicleBar(page, handler);

    auto& next = Hold(page, ButtonWidget(page.object, "Next", {kBottom, {0, 300}, {320, 180}}, sp::kButtonGreen,
                                         sp::kArrowRight, [&handler] { handler.NextLevel(); }));
    page.animation.bottomElements.elements.emplace_back(&next.object());
    // Any of the three may show at once (levels 9 and 19 offer both the boss and the bonus level).
    auto& chest = Hold(page, ButtonWidget(page.object, "Chest", {kBottom, {-300, 490}, {220, style::kControl}},
                                          sp::kButtonOrange, sp::kChest, nullptr));
    page.animation.bottomElements.elements.emplace_back(&chest.object());
    handler.chestBtn = engine::Ref<engine::SceneObject>(&Hidden(chest.object()));
    // What comes next, told as badges: nothing to press, so nothing that looks pressable.
    auto nextBadge = [&](const char* name, float x, engine::Color colour, const char* icon, const char* caption) {
        auto& badge = Widget(page.object, name, {kBottom, {x, 490}, {220, style::kControl}});
        AddImage(badge, sp::kPanel, colour).raycastTarget = false;
        AddImage(Widget(badge, "Icon", {kCentre, {0, 22}, {90, 90}}), icon).raycastTarget = false;
        Label(badge, "Text", {kBottom, {0, 28}, {210, 50}}, caption, 34).raycastTarget = false;
        page.animation.bottomElements.elements.emplace_back(&badge);
        return engine::Ref<engine::SceneObject>(&Hidden(badge));
    };
    handler.bossLvlBtn = nextBadge("Boss level", 0, engine::Color::Hex(0x7f1d1d, 0.85f), sp::kCrown, "BOSS NEXT");
    handler.bonusBtn = nextBadge("Bonus", 300, engine::Color::Hex(0x1e3a6e, 0.85f), sp::kGift, "BONUS");
    return page.object;
}

}  // namespace content::ui
