#include "content/art/sprites.h"
#include "content/ui/page_frame.h"
#include "content/ui/style.h"
#include "flow/timer.h"
#include "services/sound_switch.h"
#include "ui/play_aids_bar.h"
#include "platform/ui/rect_transform.h"

namespace content::ui {
namespace sp = art::sprite;
using BaseGame::Timer;
namespace {
// The countdown only shows the time left; running out ends nothing.
constexpr int kLevelSeconds = 300;
// The shade behind the top row reaches down past the keys.
constexpr float kShadeHeight = 560;
// Opaque, so the page's fades bring an empty slot back as it was coloured.
constexpr engine::Color kEmptySlot = engine::Color::Hex(0x3b4652);
// Undo and the hint between the vehicle and daily-bonus buttons, the slide count over them.
void AddPlayAids(Page& page) {
    auto& aids = page.object.AddComponent<BaseGame::PlayAidsBar>();
    const engine::Vec2 size{style::kControl, style::kControl};
    auto& undo = ButtonWidget(page.object, "Undo", {kBottom, {-110, 150}, size}, sp::kButtonBlue, sp::kUndo,
                              [] { BaseGame::PlayAidsBar::Undo(); });
    auto& hint = ButtonWidget(page.object, "Hint", {kBottom, {110, 150}, size}, sp::kButtonOrange, sp::kHint,
                              [] { BaseGame::PlayAidsBar::Hint(); });
    auto& slides = OverScene(Label(page.object, "Slide count", {kBottom, {0, 300}, {420, 80}}, "SLIDES 0", style::kCaptionType));
    // Over the bulb while the hint's search runs; a press goes through to the bulb.
    auto& thinking = OverScene(Label(hint.object(), "Hint thinking", {kCentre, {0, -60}, size}, "...", style::kCaptionType));
    thinking.raycastTarget = false;
    thinking.object().SetActive(false);
    aids.undo = engine::Ref<engine::Button>(&undo);
    aids.hint = engine::Ref<engine::Button>(&hint);
    aids.hintThinking = engine::Ref<engine::SceneObject>(&thinking.object());
    aids.slides = engine::Ref<engine::Text>(&slides);
    // The bar decides when they take presses, so they are not held with the page's buttons.
    for (engine::SceneObject* o : {&undo.object(), &hint.object(), &slides.object()})
        page.animation.onlyFadeElements.elements.emplace_back(o);
}

}  // namespace

engine::SceneObject& BuildHudPage(PageContext& context) {
    auto& handler = context.handler;
    Page page = NewPage(context, "Page 0 InGame", false);
    auto& top = page.animation.topElements.elements;
    // Under the top row, so its white texts read on sand and snow as well as on grass.
    auto& shade = FullScreen(page.object, "Top shade");
    auto& band = *shade.GetComponent<engine::RectTransform>();
    band.anchorMin = {0, 1};
    band.pivot = {0.5f, 1};
    band.sizeDelta = {0, kShadeHeight};
    AddImage(shade, sp::kTopShade).raycastTarget = false;
    page.animation.onlyFadeElements.elements.emplace_back(&shade);

    auto& level = OverScene(Label(page.object, "Level", {kTop, {0, -120}, {600, 110}}, "LEVEL 1", 80));
    handler.levelTxt = engine::Ref<engine::Text>(&level);
    top.emplace_back(&level.object());

    auto& pause = Hold(page, ButtonWidget(page.object, "Pause", {kTopLeft, {120, -120}, {style::kControl, style::kControl}}, sp::kButtonBlue,
                                          sp::kPause, [&handler] { handler.PauseGame(); }));
    top.emplace_back(&pause.object());

    auto& soundOn = Hold(page, ButtonWidget(page.object, "Sound on", {kTopRight, {-120, -120}, {style::kControl, style::kControl}},
                                            sp::kButtonBlue, sp::kSoundOn, [&handler] { handler.SoundOff(); }));
    auto& soundOff = Hold(page, ButtonWidget(page.object, "Sound off", {kTopRight, {-120, -120}, {style::kControl, style::kControl}},
                                             sp::kButtonGrey, sp::kSoundOff, [&handler] { handler.SoundOn(); }));
    handler.sounOn = engine::Ref<engine::SceneObject>(&soundOn.object());
    handler.soundOff = engine::Ref<engine::SceneObject>(&soundOff.object());
    top.emplace_back(&soundOn.object());
    top.emplace_back(&soundOff.object());
    auto& speaker = page.object.AddComponent<SoundButtonsView>();
    speaker.soundOn = handler.sounOn;
    speaker.soundOff = handler.soundOff;

    auto& coins = CoinCounter(page.object, {kTopRight, {-200, -270}, {300, 90}});
    top.emplace_back(&coins);

    auto& score = OverScene(Label(page.object, "Score", {kTop, {0, -230}, {400, 80}}, "0", 56));
    handler.textfields[0] = engine::Ref<engine::Text>(&score);
    page.animation.onlyFadeElements.elements.emplace_back(&score.object());

    auto& time = OverScene(
        Label(page.object, "Timer", {kTop, {0, -330}, {300, 80}}, Timer::Format(Timer::Seconds(kLevelSeconds)), 56));
    time.object().AddComponent<Timer>().totalseconds = kLevelSeconds;
    top.emplace_back(&time.object());

    auto& slots = Widget(page.object, "Slots", {kTopLeft, {200, -270}, {300, 80}});
    for (int i = 0; i < 3; ++i) {
        auto& star = Widget(slots, "Star " + std::to_string(i), {{0, 0.5f}, {40.0f + 80.0f * static_cast<float>(i), 0}, {70, 70}});
        // Dark until a star collected on the road lands in it.
        AddImage(star, sp::kStar, kEmptySlot);
        handler.stars.emplace_back(&star);
    }
    handler.keysDefaultColor = kEmptySlot;
    auto& keys = Widget(page.object, "Keys", {kTopLeft, {200, -360}, {300, 80}});
    for (int i = 0; i < 3; ++i) {
        auto& key = Widget(keys, "Key " + std::to_string(i), {{0, 0.5f}, {40.0f + 80.0f * static_cast<float>(i), 0}, {70, 70}});
        AddImage(key, sp::kKey, handler.keysDefaultColor);
        handler.keys.emplace_back(&key);
    }
    top.emplace_back(&slots);
    top.emplace_back(&keys);

    auto& vehicle = ButtonWidget(page.object, "Vehicle", {kBottomLeft, {130, 150}, {170, 170}}, sp::kButtonOrange,
                                 sp::kCar, [&handler] { handler.ShowFishSelection(); });
    handler.FishBtn = engine::Ref<engine::SceneObject>(&vehicle.object());
    page.animation.leftElements.elements.emplace_back(&vehicle.object());
    AddPlayAids(page);
    return page.object;
}

}  // namespace content::ui
