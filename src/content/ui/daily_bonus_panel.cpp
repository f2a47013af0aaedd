/*
 * Builds the daily bonus popup over the canvas and the HUD button that opens it. DailyBonusPopup
 * does the work: it is given the calendar cells, texts and coin points made here, and the buttons
 * call its Open, Claim and Close. The HUD must exist already, since its coin counter is looked up
 * and the gift button is added to it.
 */
#include "content/art/sprites.h"
#include "content/ui/page_frame.h"
#include "content/ui/style.h"
#include "economy/daily_bonus.h"
#include "platform/ui/full_bleed.h"
#include "ui/daily_bonus_gift.h"
#include "ui/daily_bonus_popup.h"

namespace content::ui {
namespace sp = art::sprite;
namespace {

constexpr int kDays = 8;
// The calendar has just two heights, so kDays can be at most twice this: a ninth day would land on
// top of the fifth.
constexpr int kDaysPerRow = 4;

void AddCalendar(engine::SceneObject& panel, BaseGame::DailyBonusPopup& popup) {
    auto& calendar = Widget(panel, "Calendar", {kCentre, {0, 120}, {800, 440}});
    for (int day = 0; day < kDays; ++day) {
        // Index 5, named "Day 6", falls in column 5 % 4 = 1 of the lower row, at (-100, -110).
        float x = -300.0f + 200.0f * static_cast<float>(day % kDaysPerRow);
        float y = day < kDaysPerRow ? 110.0f : -110.0f;
        auto& cell = Widget(calendar, "Day " + std::to_string(day + 1), {kCentre, {x, y}, {180, 200}});
        // dayCells and dayAmounts each grow by one per day, so an index means the same day in
        // both, counted from 0 while the names count from 1.
        popup.dayCells.emplace_back(&AddImage(cell, sp::kPanel, BaseGame::DailyBonusPopup::kLaterColor));
        Label(cell, "Name", {kTop, {0, -35}, {170, 50}}, "DAY " + std::to_string(day + 1), 36);
        AddImage(Widget(cell, "Coin", {kCentre, {0, -5}, {70, 70}}), sp::kCoin).raycastTarget = false;
        popup.dayAmounts.emplace_back(&Label(cell, "Amount", {kBottom, {0, 35}, {170, 50}}, "", 40));
    }
}

}  // namespace

void BuildDailyBonus(PageContext& context, engine::SceneObject& hud) {
    auto& root = FullScreen(context.canvas, "Daily bonus", false);
    AddImage(root, sp::kWhite, style::kVeil);
    root.AddComponent<engine::FullBleed>();
    auto& popup = root.AddComponent<BaseGame::DailyBonusPopup>();
    root.AddComponent<DailyBonus>();
    auto& panel = Widget(root, "Panel", {kCentre, {}, {900, 1100}});
    AddImage(panel, sp::kCard, style::kCard);
    Label(panel, "Title", {kTop, {0, -90}, {800, 120}}, "DAILY BONUS", 80);
    AddCalendar(panel, popup);
    popup.statusTxt = engine::Ref<engine::Text>(&Label(panel, "Status", {kCentre, {0, -200}, {820, 90}}, "", 56));

    auto& claim = ButtonWidget(panel, "Claim", {kBottom, {-140, 150}, {360, 160}}, sp::kButtonGreen, sp::kCheck,
                               [&popup] { popup.Claim(); });
    popup.claimBtn = engine::Ref<engine::Button>(&claim);
    ButtonWidget(panel, "Close", {kBottom, {230, 150}, {180, 160}}, sp::kButtonRed, sp::kClose,
                 [&popup] { popup.Close(); });

    popup.coinRef = engine::Ref<engine::SceneObject>(&FlyingCoinTemplate(panel));
    popup.genPoint = engine::Ref<engine::SceneObject>(&claim.object());
    // Found by name: if the HUD has no "Coins" child, destinPoint is left unset.
    if (auto* counter = hud.FindChild("Coins")) popup.destinPoint = engine::Ref<engine::SceneObject>(&counter->child(0));

    auto& gift = ButtonWidget(hud, "Daily bonus", {{1, 0}, {-130, 150}, {170, 170}}, sp::kButtonGreen, sp::kCalendar,
                              [&popup] { popup.Open(); });
    // The picture pulses, not the button the page slides in, and only while a claim pays.
    gift.object().child(0).AddComponent<BaseGame::DailyBonusGift>();
    // Joins the elements on the page's right side, so the button moves in with the HUD's own;
    // without a UIBase it simply stays in place.
    if (auto* page = hud.GetComponent<BaseGame::UIBase>())
        page->rightElements.elements.emplace_back(&gift.object());
}

}  // namespace content::ui
