/*
 * Builds the settings page: three toggle rows that work on a Settings component added to the page,
 * buttons along the bottom, and a question that guards the reset. The component is made before the
 * rows, because their callbacks hold a reference to it, and the animator each row returns is
 * stored back in it. The reset button only opens the question; the handler's reset runs from the
 * question's "YES" alone.
 */
#include "content/anim/toggle_controller.h"
#include "content/art/sprites.h"
#include "content/ui/page_frame.h"
#include "content/ui/style.h"
#include "services/ad_manager.h"
#include "services/settings.h"
#include "ui/button_sound.h"

namespace content::ui {
namespace sp = art::sprite;
namespace {

// A row with an icon, a name and a toggle; a tap anywhere on the row flips the toggle and then
// runs `apply`.
engine::Animator& ToggleRow(Page& page, Settings& settings, const char* name, const char* icon, float y,
                            void (Settings::*apply)(engine::Animator&)) {
    auto& row = Widget(page.object, name, {kCentre, {0, y}, {860, style::kControl + 10}});
    AddImage(row, sp::kCard, style::kCardRow);
    AddImage(Widget(row, "Icon", {{0, 0.5f}, {90, 0}, {100, 100}}), icon).raycastTarget = false;
    Label(row, "Name", {kCentre, {-60, 0}, {400, 120}}, name, style::kHeadingType);
    auto& toggle = Widget(row, "Toggle", {{1, 0.5f}, {-130, 0}, {180, 90}});
    // The toggle, its knob, the icon and the name all ignore the pointer, so a tap on them falls
    // through to the row, whose own image still takes it.
    AddImage(toggle, sp::kPanel).raycastTarget = false;
    AddImage(Widget(toggle, std::string(kToggleKnobName), {kCentre, {kToggleKnobTravel, 0}, {80, 80}}), sp::kCircle)
        .raycastTarget = false;
    auto& animator = toggle.AddComponent<engine::Animator>();
    animator.controller = ToggleController();
    // Toggles keep moving while the game's time stands still.
    animator.unscaledTime = true;
    // The row itself is the button, so it is fitted out by hand instead of through ButtonWidget,
    // including the click sound that ButtonWidget would have added.
    auto& button = row.AddComponent<engine::Button>();
    row.AddComponent<ButtonSound>();
    // `settings` and `animator` are held by reference and must live as long as the row's button.
    // `apply` is a parameter, so it is copied.
    button.AddListener([&settings, &animator, apply] {
        // Both calls get the same animator, so `apply` sees it after the flip. Swapping them would
        // hand it the state from before the tap.
        settings.OnOrOFF(animator);
        (settings.*apply)(animator);
    });
    Hold(page, button);
    page.animation.leftElements.elements.emplace_back(&row);
    return animator;
}

// Asked before the progress goes: over the whole page, so nothing else takes a tap meanwhile,
// with the way out ("NO") the bigger and greener button.
engine::SceneObject& ResetQuestion(Page& page, BaseGame::UiHandler& handler) {
    // A child of the page, so it goes when the page goes. It starts hidden and is in none of the
    // page's animation lists, so it appears at once when opened.
    auto& question = Hidden(FullScreen(page.object, "Reset question"));
    AddImage(question, sp::kWhite, engine::Color{0, 0, 0, 0.6f});
    auto& panel = Widget(question, "Panel", {kCentre, {0, 0}, {900, 600}});
    AddImage(panel, sp::kPanel, style::kCard);
    Label(panel, "Text", {kTop, {0, -130}, {840, 120}}, "Reset all progress?", 64);
    Label(panel, "Detail", {kTop, {0, -230}, {840, 80}}, "Your levels start again from level 1.", style::kCaptionType);
    // Both answers are registered with the page although they are hidden at first: their clicks
    // are governed by the page's entrance, not by the opening of the question. On the panel "NO"
    // covers x from -400 to 0 and "YES" from 50 to 390, which leaves 50 between them.
    auto& no = Hold(page, ButtonWidget(panel, "Keep progress", {kBottom, {-200, 130}, {400, style::kControl}}, sp::kButtonGreen,
                                       nullptr, [&question] { question.SetActive(false); }));
    Label(no.object(), "Text", {kCentre, {}, {380, 130}}, "NO", 64);
    auto& yes = Hold(page, ButtonWidget(panel, "Confirm reset", {kBottom, {220, 130}, {340, style::kControl}}, sp::kButtonRed,
                                        nullptr, [&question, &handler] {
                                            // The question is closed before the reset runs, so it
                                            // is not still open when the page is shown again.
                                            question.SetActive(false);
                                            handler.ResetGame();
                                        }));
    Label(yes.object(), "Text", {kCentre, {}, {320, 100}}, "YES, RESET", style::kCaptionType);
    return question;
}

}  // namespace

engine::SceneObject& BuildSettingsPage(PageContext& context) {
    auto& handler = context.handler;
    Page page = NewPage(context, "Page 4 Settings", true);
    Title(page, "SETTINGS");
    // The card spans y from -200 to 440. The rows are 170 high and 180 apart, at 300, 120 and -60,
    // so they leave gaps of 10 between them and 55 at either end of the card.
    Card(page, {kCentre, {0, 120}, {940, 640}});
    auto& settings = page.object.AddComponent<Settings>();
    settings.soundBtn = engine::Ref<engine::Animator>(&ToggleRow(page, settings, "Sound", sp::kSoundOn, 300, &Settings::OnOffSounds));
    settings.musicBtn = engine::Ref<engine::Animator>(&ToggleRow(page, settings, "Music", sp::kMusic, 120, &Settings::OnOffMuisc));
    settings.vibrationBtn =
        engine::Ref<engine::Animator>(&ToggleRow(page, settings, "Vibration", sp::kVibration, -60, &Settings::OnOffVibration));

    auto& privacy = Hold(page, ButtonWidget(page.object, "Privacy", {kBottom, {-210, 520}, style::kWordButton}, sp::kButtonGrey,
                                            nullptr, [&settings] { settings.Privacypolicyclicked(); }));
    Label(privacy.object(), "Text", {kCentre, {}, {360, 100}}, "PRIVACY", style::kCaptionType);
    auto& rate = Hold(page, ButtonWidget(page.object, "Rate", {kBottom, {210, 520}, style::kWordButton}, sp::kButtonBlue,
                                         sp::kStar, [&settings] { settings.CallRate(); }));
    // Made without a click action, because the question it opens does not exist yet; the listener
    // is added once it does.
    auto& reset = Hold(page, ButtonWidget(page.object, "Reset", {kBottom, {0, 710}, style::kWordButton}, sp::kButtonOrange,
                                          nullptr, nullptr));
    Label(reset.object(), "Text", {kCentre, {}, {360, 100}}, "RESET", style::kCaptionType);
    auto& close = BackButton(Hold(page, ButtonWidget(page.object, "Close", {kBottom, {0, 300}, {220, 180}}, sp::kButtonRed,
                                                     sp::kClose, [&handler] { handler.CloseSettings(); })));
    // Replaces the list's contents, so anything added to it earlier would be lost. The toggle rows
    // are not affected, as they are in leftElements.
    page.animation.bottomElements.elements = {&reset.object(), &privacy.object(), &rate.object(), &close.object()};
    // Made last, so that it lies over the rest of the page.
    auto& question = ResetQuestion(page, handler);
    reset.AddListener([&question] { question.SetActive(true); });
    return page.object;
}

}  // namespace content::ui
