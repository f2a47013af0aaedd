/*
 * Builds the pause page: resume on top, a row of four buttons under it, then give up, and a replay
 * button near the screen's bottom edge where files can be offered. Clicks go to the handler, which
 * the callbacks hold by reference, so it has to outlive the page. Buttons pass through Hold for
 * their clicks and are then put in animation lists for their entrance.
 */
#include "content/art/sprites.h"
#include "content/ui/page_frame.h"
#include "content/ui/style.h"
#include "platform/core/engine.h"
#include "platform/replay/input_recorder.h"
#include "platform/sdk/services.h"
#include "puzzle/slide_log.h"

namespace content::ui {
namespace sp = art::sprite;
namespace {

// Where the device can hand a file to the player (the browser), the visit's recording.
void AddReplayDownload(Page& page) {
    // Decided once, while the page is built: without a file offer there is no button at all.
    if (!engine::CurrentServices().fileOffer()) return;
    auto& save = Hold(page, ButtonWidget(page.object, "Save replay", {kBottom, {0, 200}, style::kWordButton},
                                         sp::kButtonGrey, nullptr, [] {
                                             // The callback captures nothing and looks up the
                                             // engine and the service again at the click. The
                                             // recording's text is read then too, so it holds what
                                             // the recorder has at that moment, not at build time.
                                             auto& e = engine::Engine::Current();
                                             if (auto* offer = engine::CurrentServices().fileOffer())
                                                 offer->Offer("roadblocks.rec", e.System<engine::InputRecorder>().Text());
                                         }));
    Label(save.object(), "Text", {kCentre, {}, {360, 110}}, "SAVE REPLAY", style::kCaptionType);
    page.animation.bottomElements.elements.emplace_back(&save.object());
}

}  // namespace

engine::SceneObject& BuildPausePage(PageContext& context) {
    auto& handler = context.handler;
    Page page = NewPage(context, "Page 5 Pause", true);
    Title(page, "PAUSED");
    // The card spans y from -490 to 370. Give up, 160 high and centred at -370, ends at -450,
    // which leaves 40 below it.
    Card(page, {kCentre, {0, -60}, {900, 860}});
    auto& resume = Hold(page, ButtonWidget(page.object, "Resume", {kCentre, {0, 150}, {460, 190}}, sp::kButtonGreen,
                                           sp::kPlay, [&handler] { handler.ResumeGame(); }));
    // The four buttons of this row stand 212 apart, at -318, -106, 106 and 318. Being 190 wide
    // they leave gaps of 22, and the row reaches 413 to either side, within the card's 450.
    auto& settings = Hold(page, ButtonWidget(page.object, "Settings", {kCentre, {-318, -110}, {190, 180}},
                                             sp::kButtonBlue, sp::kSettings, [&handler] { handler.ShowSettingsPage(); }));
    auto& store = Hold(page, ButtonWidget(page.object, "Store", {kCentre, {-106, -110}, {190, 180}}, sp::kButtonOrange,
                                          sp::kCoin, [&handler] { handler.OpenStore(5); }));
    auto& home = Hold(page, ButtonWidget(page.object, "Home", {kCentre, {106, -110}, {190, 180}}, sp::kButtonOrange,
                                         sp::kHome, [&handler] { handler.GoMenu(); }));
    // Back to the level's scattered start, in place, once play goes on.
    auto& restart = Hold(page, ButtonWidget(page.object, "Restart", {kCentre, {318, -110}, {190, 180}}, sp::kButtonBlue,
                                            sp::kRetry, [&handler] {
                                                handler.ResumeGame();
                                                // The restart is asked for only after play has been
                                                // resumed. With no slide log present the button does
                                                // no more than resume.
                                                if (SlideLog::Instance) SlideLog::Instance->RestartOnResume();
                                            }));
    auto& giveUp = Hold(page, ButtonWidget(page.object, "Give up", {kCentre, {0, -370}, {400, style::kControl}}, sp::kButtonRed,
                                           nullptr, [&handler] { handler.GiveUp(); }));
    Label(giveUp.object(), "Text", {kCentre, {}, {380, 110}}, "GIVE UP", style::kBodyType);
    // Resume is in two lists, so it scales and fades together.
    page.animation.scaleElements.elements.emplace_back(&resume.object());
    page.animation.onlyFadeElements.elements.emplace_back(&resume.object());
    // This assignment replaces the whole list, so it has to come before AddReplayDownload, which
    // appends to it. The other way round, the replay button would drop out of the entrance.
    page.animation.bottomElements.elements = {&settings.object(), &store.object(), &home.object(), &restart.object(),
                                              &giveUp.object()};
    AddReplayDownload(page);
    return page.object;
}

}  // namespace content::ui
