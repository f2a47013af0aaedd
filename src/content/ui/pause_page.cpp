#include "content/art/sprites.h"
#include "content/ui/page_frame.h"
#include "content/ui/style.h"

namespace content::ui {
namespace sp = art::sprite;

engine::SceneObject& BuildPausePage(PageContext& context) {
    auto& handler = context.handler;
    Page page = NewPage(context, "Page 5 Pause", true);
    Title(page, "PAUSED");
    Card(page, {kCentre, {0, -60}, {900, 860}});
    auto& resume = Hold(page, ButtonWidget(page.object, "Resume", {kCentre, {0, 150}, {460, 190}}, sp::kButtonGreen,
                                           sp::kPlay, [&handler] { handler.ResumeGame(); }));
    auto& settings = Hold(page, ButtonWidget(page.object, "Settings", {kCentre, {-260, -110}, {200, 180}},
                                             sp::kButtonBlue, sp::kSettings, [&handler] { handler.ShowSettingsPage(); }));
    auto& store = Hold(page, ButtonWidget(page.object, "Store", {kCentre, {0, -110}, {200, 180}}, sp::kButtonOrange,
                                          sp::kCoin, [&handler] { handler.OpenStore(BaseGame::GamePage::Pause); }));
    auto& home = Hold(page, ButtonWidget(page.object, "Home", {kCentre, {260, -110}, {200, 180}}, sp::kButtonOrange,
                                         sp::kHome, [&handler] { handler.GoMenu(); }));
    auto& giveUp = Hold(page, ButtonWidget(page.object, "Give up", {kCentre, {0, -370}, {400, style::kControl}}, sp::kButtonRed,
                                           nullptr, [&handler] { handler.GiveUp(); }));
    Label(giveUp.object(), "Text", {kCentre, {}, {380, 110}}, "GIVE UP", style::kBodyType);
    page.animation.scaleElements.elements.emplace_back(&resume.object());
    page.animation.onlyFadeElements.elements.emplace_back(&resume.object());
    page.animation.bottomElements.elements = {&settings.object(), &store.object(), &home.object(), &giveUp.object()};
    return page.object;
}

}  // namespace content::ui
