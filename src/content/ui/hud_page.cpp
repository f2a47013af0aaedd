#include "content/art/sprites.h"
#include "content/ui/page_frame.h"
#include "flow/timer.h"
#include "services/sound_switch.h"

namespace content::ui {
namespace sp = art::sprite;
using BaseGame::Timer;
namespace {
// The countdown only shows the time left; running out ends nothing.
constexpr int kLevelSeconds = 300;
// Opaque, so the page's fades bring an empty slot back as it was coloured.
constexpr engine::Color kEmptySlot = engine::Color::Hex(0x3b4652);
}  // namespace

engine::SceneObject& BuildHudPage(PageContext& context) {
    auto& handler = context.handler;
    Page page = NewPage(context, "Page 0 InGame", false);
    auto& top = page.animation.topElements.elements;

    auto& level = Label(page.object, "Level", {kTop, {0, -120}, {600, 110}}, "LEVEL 1", 80);
    handler.levelTxt = engine::Ref<engine::Text>(&level);
    top.emplace_back(&level.object());

    auto& pause = Hold(page, ButtonWidget(page.object, "Pause", {kTopLeft, {110, -120}, {130, 130}}, sp::kButtonBlue,
                                          sp::kPause, [&handler] { handler.PauseGame(); }));
    top.emplace_back(&pause.object());

    auto& soundOn = Hold(page, ButtonWidget(page.object, "Sound on", {kTopRight, {-110, -120}, {130, 130}},
                                            sp::kButtonBlue, sp::kSoundOn, [&handler] { handler.SoundOff(); }));
    auto& soundOff = Hold(page, ButtonWidget(page.object, "Sound off", {kTopRight, {-110, -120}, {130, 130}},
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

    auto& score = Label(page.object, "Score", {kTop, {0, -230}, {400, 80}}, "0", 56);
    handler.textfields[0] = engine::Ref<engine::Text>(&score);
    page.animation.onlyFadeElements.elements.emplace_back(&score.object());

    auto& time = Label(page.object, "Timer", {kTop, {0, -330}, {300, 80}}, Timer::Format(Timer::Seconds(kLevelSeconds)), 56);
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
    return page.object;
}

}  // namespace content::ui
