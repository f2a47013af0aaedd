/*
 * Shows the clip by polling: Update asks the local video whether it is showing, switches the
 * screen to match, and sets the countdown and the moving parts from the time since the clip began.
 * The component sits on the holder and switches only the child named "Screen", so hiding the clip
 * does not turn off the component's own object. The builder makes the widgets and fills in the
 * references that Update works on.
 */
#include "content/ui/rewarded_video_screen.h"

#include <cmath>
#include <string>

#include "content/art/sprites.h"
#include "content/ui/style.h"
#include "content/ui/widgets.h"
#include "platform/core/engine.h"
#include "platform/sdk/local_rewarded_video.h"
#include "platform/sdk/services.h"
#include "platform/ui/full_bleed.h"

namespace content {
namespace {
namespace sp = art::sprite;
constexpr float kCarLapSeconds = 2.5f;
constexpr float kRoadHalfWidth = 620;
constexpr float kSunDegreesPerSecond = 90;

// Null when the current rewarded video service is of another type. Update then treats the video as
// not showing, and CloseVideo does nothing.
engine::LocalRewardedVideo* LocalVideo() {
    return dynamic_cast<engine::LocalRewardedVideo*>(&engine::CurrentServices().rewardedVideo());
}
}  // namespace

void RewardedVideoScreen::Update() {
    auto* video = LocalVideo();
    const bool showing = video && video->isShowing();
    // Switches the screen only when its state differs, so SetActive is not called on every update.
    if (screen && screen->activeSelf() != showing) screen->SetActive(showing);
    if (!showing) {
        // A negative value means no clip is running, so the next video starts its clip from the
        // beginning.
        shownAt_ = -1;
        return;
    }
    // Unscaled time keeps the clip moving even if the game's time is stopped.
    const double now = engine().time().unscaledTime();
    // The first update of a showing stamps the start, so DrawClip begins at 0 seconds.
    if (shownAt_ < 0) shownAt_ = now;
    // Rounded up, so 4.2 seconds left reads 5, and 0 appears only when no time remains.
    if (countdown) countdown->text = std::to_string(static_cast<int>(std::ceil(video->remainingSeconds())));
    DrawClip(static_cast<float>(now - shownAt_));
}

// Poses the clip from the elapsed time alone and keeps nothing between calls, so uneven frames
// cannot make it drift.
void RewardedVideoScreen::DrawClip(float seconds) {
    // How far the car is through its lap, from 0 up to but not including 1. At 6 seconds the
    // remainder is 1, which gives 0.4 and puts the car at x = -124.
    const float lap = std::fmod(seconds, kCarLapSeconds) / kCarLapSeconds;
    if (car) {
        const float x = -kRoadHalfWidth + 2 * kRoadHalfWidth * lap;
        // Over the hills: up and down twice a lap.
        const float y = -240 + 60 * std::sin(lap * 4 * 3.14159265f);
        car->SetLocalPosition({x, y, 0});
    }
    // The minus sign turns the sun clockwise, one full turn in 4 seconds.
    if (sun) sun->SetLocalEulerAngles({0, 0, -kSunDegreesPerSecond * seconds});
}

void RewardedVideoScreen::CloseVideo() {
    if (auto* video = LocalVideo()) video->CloseEarly();
}

// Passes every reference the class holds through the map. A new reference field needs its own line
// here, or it would keep its old target.
void RewardedVideoScreen::RemapRefs(const engine::RefRemap& map) {
    map(screen);
    map(car);
    map(sun);
    map(countdown);
}

RewardedVideoScreen& BuildRewardedVideoScreen(engine::SceneObject& canvas) {
    auto& holder = ui::FullScreen(canvas, "Rewarded video");
    auto& player = holder.AddComponent<RewardedVideoScreen>();
    auto& screen = ui::FullScreen(holder, "Screen", false);
    ui::AddImage(screen, sp::kWhite, engine::Color::Hex(0x7ec8f0));
    screen.AddComponent<engine::FullBleed>();
    auto& sun = ui::Widget(screen, "Sun", {ui::kTop, {300, -420}, {260, 260}});
    ui::AddImage(sun, sp::kStar, engine::Color::Hex(0xffd36b)).raycastTarget = false;
    // Centred 500 above the bottom edge and 1000 high, so it starts exactly at that edge. It is
    // made before the car, which is drawn over it.
    auto& ground = ui::Widget(screen, "Ground", {ui::kBottom, {0, 500}, {1080, 1000}});
    ui::AddImage(ground, sp::kWhite, engine::Color::Hex(0x4cc35a)).raycastTarget = false;
    auto& car = ui::Widget(screen, "Car", {ui::kCentre, {}, {220, 140}});
    ui::AddImage(car, sp::kButtonOrange).raycastTarget = false;
    ui::AddImage(ui::Widget(car, "Wheel front", {{1, 0}, {-50, 0}, {70, 70}}), sp::kCircle, engine::Color::Hex(0x26323f))
        .raycastTarget = false;
    ui::AddImage(ui::Widget(car, "Wheel back", {{0, 0}, {50, 0}, {70, 70}}), sp::kCircle, engine::Color::Hex(0x26323f))
        .raycastTarget = false;
    ui::Label(screen, "Caption", {ui::kTop, {0, -760}, {900, 120}}, "ROAD BLOCKS", 96);
    auto& seconds = ui::Label(screen, "Seconds left", {ui::kTopLeft, {140, -120}, {160, 120}}, "5", 80);
    const engine::Vec2 control{ui::style::kControl, ui::style::kControl};
    ui::ButtonWidget(screen, "Close", {ui::kTopRight, {-120, -120}, control}, sp::kButtonGrey, sp::kClose,
                     [&player] { player.CloseVideo(); });
    player.screen = engine::Ref<engine::SceneObject>(&screen);
    player.car = engine::Ref<engine::SceneObject>(&car);
    player.sun = engine::Ref<engine::SceneObject>(&sun);
    player.countdown = engine::Ref<engine::Text>(&seconds);
    return player;
}

}  // namespace content
