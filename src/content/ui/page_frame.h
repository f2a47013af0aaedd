#pragma once
// What the game scene's pages share: the page object with its animated base, its title, a coin
// counter, and the controller the pages' buttons talk to.
#include <string>

#include "content/ui/widgets.h"
#include "ui/ui_base.h"
#include "ui/ui_handler.h"

namespace content::ui {

struct PageContext {
    engine::SceneObject& canvas;
    BaseGame::UiHandler& handler;
};

struct Page {
    engine::SceneObject& object;
    BaseGame::UIBase& animation;
};

// A hidden full-screen page; `dimmed` lays a dark veil over the game behind it.
Page NewPage(PageContext& context, const std::string& name, bool dimmed);
// A card under the page's content (drawn over the veil, under everything else on the page),
// fading in and out with the page; returns its object, for content placed on it.
engine::SceneObject& Card(Page& page, const Place& place);
// The page's title, entering from above.
engine::Text& Title(Page& page, std::string text);
// "+" and the balance with a coin icon, following the wallet; returns the counter's object.
engine::SceneObject& CoinCounter(engine::SceneObject& parent, const Place& place);
// The hidden coin a fly-in copies, chiming as each copy lands.
engine::SceneObject& FlyingCoinTemplate(engine::SceneObject& parent);
// The button takes clicks only once its page has settled.
engine::Button& Hold(Page& page, engine::Button& button);
// A page's way back: after one click it takes no more until the page is shown again.
engine::Button& BackButton(engine::Button& button);

engine::SceneObject& BuildHudPage(PageContext& context);
engine::SceneObject& BuildLevelFailedPage(PageContext& context);
engine::SceneObject& BuildLevelCompletePage(PageContext& context);
engine::SceneObject& BuildPreFailPage(PageContext& context);
engine::SceneObject& BuildSettingsPage(PageContext& context);
engine::SceneObject& BuildPausePage(PageContext& context);
engine::SceneObject& BuildStorePage(PageContext& context);
// The chest room, after the game scene's seven pages; the level-complete page's chest button
// opens it.
engine::SceneObject& BuildChestRoomPage(PageContext& context);
// The daily-bonus popup over the pages, opened by a gift button on the in-game page `hud`.
void BuildDailyBonus(PageContext& context, engine::SceneObject& hud);

}  // namespace content::ui
