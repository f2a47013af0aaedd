#include "content/ui/level_select_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/art/sprites.h"
#include "content/links.h"
#include "content/sound/clips.h"
#include "content/ui/style.h"
#include "content/ui/widgets.h"
#include "economy/game_enums.h"
#include "flow/level_selection_handler.h"
#include "platform/audio/audio_source.h"
#include "platform/store/prefs_service.h"
#include "ui/locked_tap_feedback.h"
#include "ui/paged_panel.h"
#include "ui/par_marks.h"
#include "ui/ui_base.h"
#include "ui/ui_handler_base.h"
#include "ui/value_scroll_anim.h"

namespace content::ui {
namespace sp = art::sprite;
namespace {
constexpr int kColumns = 4;
constexpr int kRows = 5;
constexpr int kPerPage = kColumns * kRows;
// Pages of levels stand this far apart, so a wide screen (a tablet's 3:4 is 1440 wide) shows
// none of the next page's buttons at its edge.
constexpr float kPageWidth = 1600;
// At 540 x 960 a button is 95 pixels wide and its number 42 pixels high.
constexpr float kCell = 210;
constexpr float kButton = 190;
constexpr float kNumberSize = 84;
// The star in a button's top right corner for a level finished in par.
constexpr float kParBadge = 64;
constexpr float kGridY = 140;
// The row of the maker's other apps along the bottom, and the garage's row over it.
constexpr float kAppsY = 110;
constexpr float kAppStep = style::kControl + 10;
constexpr float kGarageRowY = kAppsY + style::kControl + 20;

engine::Button& Captioned(engine::Button& button, const char* caption, float width, float size = 52) {
    Label(button.object(), "Text", {kCentre, {}, {width - 20, 120}}, caption, size);
    return button;
}

// Level i stands on page i / 20, in rows of four; all are children of the panel, in level order.
void AddLevelButtons(engine::SceneObject& panel, LevelSelectionHandler& screen, BaseGame::UIBase& animation,
                     const LevelSelectOptions& options, BaseGame::ParMarks& marks) {
    const int levelCount = options.levelCount;
    for (int i = 0; i < levelCount; ++i) {
        const int page = i / kPerPage, row = (i % kPerPage) / kColumns, column = i % kColumns;
        Place place{kCentre,
                    {kPageWidth * static_cast<float>(page) + kCell * (static_cast<float>(column) - (kColumns - 1) / 2.0f),
                     kCell * ((kRows - 1) / 2.0f - static_cast<float>(row))},
                    {kButton, kButton}};
        auto& button = ButtonWidget(panel, "Level " + std::to_string(i + 1), place, sp::kButtonBlue, nullptr, nullptr);
        engine::SceneObject& object = button.object();
        button.AddListener([&screen, &object] {
            // The game opens on its in-game page, whichever page of the menu this is.
            BaseGame::UIHandlerBase::StartPageIndex = BaseGame::GamePage::InGame;
            screen.SelectLevel(object);
        });
        // Locked until the screen's start unlocks the levels reached: the page is up for a frame
        // before its start runs.
        button.SetEnabled(false);
        // Like the page's other buttons, they wait for the page to settle.
        animation.buttons.emplace_back(&button);
        // The number is written when the screen starts.
        Label(object, "Text", {kCentre, {}, {kButton, kButton}}, "", kNumberSize);
        auto& badge = Hidden(Widget(object, "In par", {{1, 1}, {-24, -24}, {kParBadge, kParBadge}}));
        AddImage(badge, sp::kStar).raycastTarget = false;
        const auto level = static_cast<std::size_t>(i);
        marks.marks.push_back({engine::Ref<engine::SceneObject>(&badge), level < options.pars.size() ? options.pars[level] : 0});
    }
}

}  // namespace

engine::SceneObject& BuildLevelSelectPage(engine::SceneObject& canvas, const LevelSelectOptions& options) {
    auto& page = FullScreen(canvas, "Page 5 Levels", false);
    auto& animation = page.AddComponent<BaseGame::UIBase>();
    // The menu's scene stays behind the page, dimmed.
    animation.onlyFadeElements.elements.emplace_back(&Backdrop(page, "Veil", style::kVeil).object());
    auto& title = OverScene(Label(page, "Title", {kTop, {0, -150}, {900, 130}}, "LEVELS", 104));
    animation.topElements.elements.emplace_back(&title.object());
    auto& caption = Label(page, "Levels done caption", {kTop, {-70, -250}, {320, 80}}, "COMPLETED", 44);
    animation.topElements.elements.emplace_back(&caption.object());
    // Shown at once for the ways in that do not count it up (the retry, back from the garage).
    const int progress = LevelSelectionHandler::StoredProgress();
    auto& done = Label(page, "Levels done", {kTop, {110, -250}, {160, 80}}, std::to_string(std::max(progress - 1, 0)), 56);
    done.object().AddComponent<ValueScrollAnim>();
    animation.topElements.elements.emplace_back(&done.object());

    auto& screen = page.AddComponent<LevelSelectionHandler>();
    auto& locked = page.AddComponent<LockedTapFeedback>();
    page.AddComponent<engine::AudioSource>().clip = sound::LockedClip();
    screen.unlockImg = sp::kButtonBlue;
    screen.lockImg = sp::kButtonGrey;
    screen.adLinks = links::kOtherApps;
    auto& panel = Widget(page, "Levels", {kCentre, {0, kGridY}, {kPageWidth, kCell * kRows}});
    screen.levelsPanel = engine::Ref<engine::SceneObject>(&panel);
    AddLevelButtons(panel, screen, animation, options, page.AddComponent<BaseGame::ParMarks>());
    for (auto* button : panel.GetComponentsInChildren<engine::Button>(true)) locked.lockedButtons.emplace_back(button);

    auto& pager = page.AddComponent<PagedPanel>();
    pager.panel = engine::Ref<engine::SceneObject>(&panel);
    pager.pageWidth = kPageWidth;
    pager.pageCount = (options.levelCount + kPerPage - 1) / kPerPage;
    // It opens on the page of the highest unlocked level.
    pager.startPage = [] { return (LevelSelectionHandler::StoredProgress() - 1) / kPerPage; };

    const float rowY = kGridY - kCell * kRows / 2 - 110;
    std::vector<engine::Button*> buttons = {
        &ButtonWidget(page, "Previous", {kCentre, {-380, rowY}, {170, style::kControl}}, sp::kButtonOrange, sp::kArrowLeft,
                      [&pager] { pager.Previous(); }),
        &ButtonWidget(page, "Start", {kCentre, {0, rowY}, {400, 180}}, sp::kButtonGreen, sp::kPlay, options.start),
        &ButtonWidget(page, "Next", {kCentre, {380, rowY}, {170, style::kControl}}, sp::kButtonOrange, sp::kArrowRight,
                      [&pager] { pager.Next(); }),
    };
    if (options.garage)
        buttons.push_back(&Captioned(ButtonWidget(page, "Garage", {kBottom, {-220, kGarageRowY}, style::kWordButton},
                                                  sp::kButtonGreen, nullptr,
                                                  [&screen, page = options.menuPage] {
                                                      BaseGame::UIHandlerBase::StartPageIndex = page;
                                                      screen.GotoUpgrade();
                                                  }),
                                     "GARAGE", style::kWordButton.x));
    if (options.unlockAll)
        buttons.push_back(&Captioned(ButtonWidget(page, "Unlock all", {kBottom, {220, kGarageRowY}, style::kWordButton},
                                                  sp::kButtonRed, nullptr, [&screen] { screen.UnlockAllLevels(); }),
                                     "UNLOCK ALL", style::kWordButton.x, 44));
    for (int i = 0; i < static_cast<int>(links::kOtherApps.size()); ++i)
        buttons.push_back(&ButtonWidget(page, "Other app " + std::to_string(i + 1),
                                        {kBottom, {kAppStep * (static_cast<float>(i) - 2.5f), kAppsY},
                                         {style::kControl, style::kControl}},
                                        sp::kButtonGrey, sp::kGift, [&screen, i] { screen.AdClick(i); }));
    for (auto* button : buttons) {
        animation.buttons.emplace_back(button);
        animation.bottomElements.elements.emplace_back(&button->object());
    }
    return page;
}

}  // namespace content::ui
