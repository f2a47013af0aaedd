#include "content/art/sprites.h"
#include "content/ui/page_frame.h"

namespace content::ui {
namespace sp = art::sprite;

engine::SceneObject& BuildPausePage(PageContext& context) {
    auto& handler = context.handler;
    Page page = NewPage(context, "Page 5 Pause", true);
    Title(page, "PAUSED");
    auto& resume = Hold(page, ButtonWidget(page.object, "Resume", {kCentre, {0, 150}, {460, 190}}, sp::kButtonGreen,
                                           sp::kPlay, [&handler] { handler.ResumeGame(); }));
    auto& settings = Hold(page, ButtonWidget(page.object, "Settings", {kCentre, {-130, -110}, {200, 180}},
                                             sp::kButtonBlue, sp::kSettings, [&handler] { handler.ShowPage(4); }));
    auto& home = Hold(page, ButtonWidget(page.object, "Home", {kCentre, {130, -110}, {200, 180}}, sp::kButtonOrange,
                                         sp::kHome, nullptr));
    page.animation.scaleElements.elements.emplace_back(&resume.object());
    page.animation.bottomElements.elements = {&settings.object(), &home.object()};
    return page.object;
}

}  // namespace content::ui
