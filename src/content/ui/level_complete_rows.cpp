/*
 * Builds four rows of a page, each function adding widgets under the page's object and doing two
 * registrations. Objects that change later go to the handler as references, so the handler can
 * drive them without searching the page. The outermost widgets go into the page animation's
 * element lists, which decide how a row enters and leaves. The handler's lists are appended to in
 * left-to-right order, so calling a function twice on one handler would double its entries.
 */
#include "content/ui/level_complete_rows.h"

#include <string>

#include "content/anim/star_appear_controller.h"
#include "content/art/sprites.h"
#include "content/sound/clips.h"
#include "content/ui/style.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/audio/audio_source.h"

namespace content::ui {
namespace sp = art::sprite;
namespace {
constexpr engine::Color kEmptyDot = engine::Color::Hex(0x9aa0a6);
constexpr engine::Color kFilledDot = engine::Color::Hex(0x4cc35a);
// The coin flight spreads its coins and sizes them in units of its layer: a hundred canvas
// units each, so coins start within 75 units of their point and show 60 units wide.
constexpr float kCoinLayerUnit = 100;
// 60 / (30 * 100) is 0.02 layer units, which the layer's scale of 100 turns into 2 canvas units.
// The coin reaches its 60 only with a further enlargement of 30, so the divisor has to change
// together with that enlargement.
constexpr float kCoinSize = 60.0f / (30.0f * kCoinLayerUnit);
}  // namespace

void AddStarRow(Page& page, BaseGame::UIHandlerBase& handler) {
    auto& row = Widget(page.object, "Stars", {kCentre, {0, 420}, {640, 180}});
    for (int i = 0; i < 3; ++i) {
        // Gives -210, 0 and 210. With slots 170 wide that leaves 40 between neighbours, and the
        // outer edges at 295 stay inside the row's half width of 320.
        float x = -210.0f + 210.0f * static_cast<float>(i);
        // The middle star sits a little higher, as on a podium.
        auto& slot = Widget(row, "Star slot " + std::to_string(i), {kCentre, {x, i == 1 ? 20.0f : 0.0f}, {170, 170}});
        AddImage(slot, sp::kStarOutline);
        auto& star = Widget(slot, "Star", {kCentre, {}, {170, 170}}, false);
        // At zero scale, and with its animator disabled below, the star shows nothing over its
        // outline until the animator is enabled and grows it.
        star.SetLocalScale({0, 0, 0});
        AddImage(star, sp::kStar).raycastTarget = false;
        star.AddComponent<engine::AudioSource>().clip = sound::ChimeClip();
        auto& sparkle = star.engine().CreateObject("Sparkle", &star);
        // Without this the sparkle would burst as soon as the star becomes active, not when it is
        // asked to play.
        sparkle.AddComponent<engine::ParticleSystem>().playOnAwake = false;
        auto& appear = star.AddComponent<engine::Animator>();
        appear.controller = StarAppearController();
        appear.SetEnabled(false);
        // The position in this list is the star's number from the left: entry 0 is the left star,
        // entry 1 the raised middle one.
        handler.starAnimators.emplace_back(&appear);
    }
    page.animation.scaleElements.elements.emplace_back(&row);
    // Grown in, faded out: the exit leaves grown elements where they are.
    page.animation.onlyFadeElements.elements.emplace_back(&row);
}

void AddCoinFlight(Page& page, BaseGame::UIHandlerBase& handler) {
    auto& counter = CoinCounter(page.object, {kTopRight, {-200, -120}, {300, 90}});
    // The coins aim at the counter's first child, not at the counter itself, so this depends on
    // the order in which CoinCounter creates its children.
    handler.destinatioPoint = engine::Ref<engine::SceneObject>(&counter.child(0));
    page.animation.rightElements.elements.emplace_back(&counter);
    // The coins burst out of the coin count.
    auto& origin = Widget(page.object, "Coins from", {kCentre, {220, 110}, {10, 10}});
    handler.creationPoint = engine::Ref<engine::SceneObject>(&origin);

    // Measures 10.8 by 19.2 in its own units; the scale of 100 set next brings it back to the full
    // 1080 by 1920 canvas.
    auto& layer = Widget(page.object, "Coin layer", {kCentre, {}, {1080 / kCoinLayerUnit, 1920 / kCoinLayerUnit}});
    layer.SetLocalScale(engine::Vec3::One() * kCoinLayerUnit);
    auto& coin = Widget(layer, "Coin", {kCentre, {}, {kCoinSize, kCoinSize}}, false);
    AddImage(coin, sp::kCoin).raycastTarget = false;
    coin.AddComponent<engine::AudioSource>().clip = sound::CoinClip();
    handler.coinRef = engine::Ref<engine::SceneObject>(&coin);
}

void AddBossRow(Page& page, BaseGame::UIHandlerBase& handler) {
    auto& row = Widget(page.object, "Boss progress", {kCentre, {0, -200}, {760, 100}});
    handler.bossSet1 = engine::Ref<engine::SceneObject>(&row);
    // Behind the row when the next level is the boss level.
    auto& glow = Widget(row, "Highlight", {kCentre, {}, {780, 110}});
    handler.bossEffectImg = engine::Ref<engine::Image>(&AddImage(glow, sp::kPanel, {1, 1, 1, 0.15f}));
    auto& start = Widget(row, "Start", {{0, 0.5f}, {60, 0}, {96, 80}});
    AddImage(start, sp::kPanel, style::kCardRow);
    handler.bossProgressStartCount = engine::Ref<engine::Text>(&Label(start, "Count", {kCentre, {}, {96, 80}}, "1", 48));
    for (int i = 0; i < 5; ++i) {
        // Centres stand at 170, 275, 380, 485 and 590 from the row's left edge. The last dot ends
        // at 618, which leaves 24 before the end picture that starts at 642.
        auto& dot = Widget(row, "Dot " + std::to_string(i), {{0, 0.5f}, {170.0f + 105.0f * static_cast<float>(i), 0}, {56, 56}});
        AddImage(dot, sp::kDot, kEmptyDot);
        // The green dot has the same size as the grey one and lies hidden on it, so showing this
        // child is enough to mark a step as done. The handler receives the grey parent and has to
        // reach the green one through it.
        AddImage(Hidden(Widget(dot, "Green", {kCentre, {}, {56, 56}})), sp::kDot, kFilledDot);
        handler.bossProgressDots.emplace_back(&dot);
    }
    auto& end = Widget(row, "End", {{1, 0.5f}, {-70, 0}, {96, 96}});
    // The crown is only the starting picture. Both it and the gift are handed over below, so the
    // handler can swap the image.
    handler.progressEndImg = engine::Ref<engine::Image>(&AddImage(end, sp::kCrown));
    handler.bossImg = sp::kCrown;
    handler.bonusImg = sp::kGift;
    page.animation.onlyFadeElements.elements.emplace_back(&row);
}

void AddVehicleBar(Page& page, BaseGame::UIHandlerBase& handler) {
    auto& caption = Label(page.object, "Vehicle caption", {kCentre, {0, -278}, {700, 60}}, "NEXT VEHICLE", 44);
    page.animation.onlyFadeElements.elements.emplace_back(&caption.object());
    auto& bar = Widget(page.object, "Vehicle progress", {kCentre, {0, -338}, {720, 70}});
    AddImage(bar, sp::kProgressBack);
    auto& fill = Widget(bar, "Fill", {kCentre, {}, {700, 52}});
    // Deep enough that the white percentage reads on it as well as on the empty bar.
    auto& fillImage = AddImage(fill, sp::kProgressFill, engine::Color::Hex(0x2f8f46));
    // Filling from the left makes the fill amount the visible share of the width: 0.5 would show
    // the left 350 of the 700 units. It starts at 0, in step with the "0%" text.
    fillImage.fillMethod = engine::Image::FillMethod::Horizontal;
    fillImage.fillOrigin = engine::Image::FillOrigin::Left;
    fillImage.SetFillAmount(0);
    handler.fishProgressBar = engine::Ref<engine::Image>(&fillImage);
    handler.fishProgressTxt = engine::Ref<engine::Text>(&Label(bar, "Percent", {kCentre, {}, {300, 70}}, "0%", 48));
    page.animation.onlyFadeElements.elements.emplace_back(&bar);
}

}  // namespace content::ui
