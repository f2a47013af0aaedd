/*
 * Builds the chest room page: a grid of chests, a row of keys, a video offer, a coin counter and a
 * way back. The play itself belongs to ChestHandler; the code here makes the widgets, gives that
 * component references to them and turns button presses into calls on it. Moving parts are also
 * listed in the page's animation under top, bottom or fade only. The last step hooks a button of
 * the level-complete page, so that page has to be built earlier.
 */
#include "content/anim/chest_controllers.h"
#include "content/art/sprites.h"
#include "content/ui/page_frame.h"
#include "content/ui/style.h"
#include "economy/chest_handler.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "puzzle/auto_destroy.h"
#include "puzzle/rotator.h"

namespace content::ui {
namespace sp = art::sprite;
namespace {

constexpr int kChests = 9;
// Chest() centres the grid by a fixed 1 in both directions, which fits three columns and three
// rows only; another count here needs other offsets there.
constexpr int kChestsPerRow = 3;
constexpr int kKeys = 3;
constexpr float kChestSpacing = 260;
// The grid stands between the hint under the keys and the video offer over the back button.
constexpr float kGridY = 30;

// Children in the order the room expects: the closed chest is child 3.
engine::SceneObject& Chest(engine::SceneObject& grid, int i, ChestHandler& room) {
    // Chests run row by row from the top left, the middle one at the origin. Chest 5 gives 5 % 3 -
    // 1 = 1 and 1 - 5 / 3 = 0, so it stands at (260, 0); chest 7 stands at (0, -260).
    float x = kChestSpacing * static_cast<float>(i % kChestsPerRow - 1);
    float y = kChestSpacing * static_cast<float>(1 - i / kChestsPerRow);
    auto& button = ButtonWidget(grid, "Chest " + std::to_string(i), {kCentre, {x, y}, {230, 230}}, sp::kPanel, nullptr,
                                nullptr);
    auto& chest = button.object();
    // The chest passes itself to the room, so one handler serves the whole grid. Both are captured
    // by reference, so the room must live as long as the button does.
    button.AddListener([&room, &chest] { room.OpenChest(chest); });
    auto& box = Widget(chest, "Coin Box", {kCentre, {}, {220, 220}});
    // The pictures on a chest take no presses, which leaves a tap to the button they lie on.
    AddImage(box, sp::kPanel, engine::Color::Hex(0x3b4d60)).raycastTarget = false;
    AddImage(Widget(chest, "coin icon", {kCentre, {0, 20}, {120, 120}}), sp::kCoin).raycastTarget = false;
    AddImage(Widget(chest, "Chest selection", {kCentre, {}, {240, 240}}), sp::kWhite, {1, 0.85f, 0.3f, 0.35f})
        .raycastTarget = false;
    auto& closed = Widget(chest, "Closed chest", {kCentre, {}, {180, 180}});
    AddImage(closed, sp::kChest).raycastTarget = false;
    closed.AddComponent<engine::Animator>().controller = ChestSwayController();
    auto& lid = Widget(closed, "Lid", {kCentre, {0, 40}, {180, 60}});
    AddImage(lid, sp::kWhite, {0.55f, 0.35f, 0.15f, 1}).raycastTarget = false;
    lid.AddComponent<engine::Animator>().controller = ChestLidController();
    // Added after the closed chest, so that one keeps its index.
    Label(chest, "prizeTxt", {kBottom, {0, 40}, {220, 70}}, "", 52);
    return chest;
}

// A burst of sparks that removes itself.
engine::Ref<engine::ParticleSystem> Burst(engine::SceneObject& page) {
    auto& burst = Widget(page, "Chest burst", {kCentre, {}, {10, 10}}, false);
    auto& sparks = burst.AddComponent<engine::ParticleSystem>();
    sparks.playOnAwake = false;
    // With a steady rate of 0, these 30 sparks are the whole effect.
    sparks.burstCount = 30;
    sparks.emissionRate = 0;
    sparks.duration = 0.1f;
    sparks.shape = engine::ParticleSystem::Shape::Sphere;
    sparks.startSpeed = 3;
    sparks.lifetime = 0.8f;
    sparks.startColor = engine::Color::Hex(0xffd36b);
    // Sparks start within 0.1 seconds and live 0.8, so the last is gone by about 0.9, well before
    // the object is removed.
    burst.AddComponent<AutoDestroy>().duration = 2;
    return engine::Ref<engine::ParticleSystem>(&sparks);
}

}  // namespace

// BuildGamePages appends this page eighth, at index 7 of handler.pages. Pages are looked up there
// by position, so the order of its builders matters.
engine::SceneObject& BuildChestRoomPage(PageContext& context) {
    Page page = NewPage(context, "Page 7 Chest room", true);
    auto& room = page.object.AddComponent<ChestHandler>();
    Title(page, "CHEST ROOM");
    Card(page, {kCentre, {0, kGridY}, {900, 880}});

    // A faint star turning slowly behind the chests.
    auto& shine = Widget(page.object, "Shine", {kCentre, {0, kGridY}, {1000, 1000}});
    AddImage(shine, sp::kStar, {1, 0.9f, 0.5f, 0.15f}).raycastTarget = false;
    auto& turn = shine.AddComponent<Rotator>();
    turn.rotationSpeed = 0.3f;
    turn.Axis = {0, 0, 1};
    page.animation.onlyFadeElements.elements.emplace_back(&shine);

    auto& keys = Widget(page.object, "Keys", {kTop, {0, -390}, {360, 110}});
    for (int i = 0; i < kKeys; ++i) {
        // Offsets come out as -110, 0 and 110, and room.keys is filled in the same order, left to
        // right.
        auto& key = Widget(keys, "Key " + std::to_string(i), {kCentre, {110.0f * static_cast<float>(i - 1), 0}, {90, 90}});
        room.keys.emplace_back(&AddImage(key, sp::kKey));
    }
    page.animation.topElements.elements.emplace_back(&keys);
    auto& hint = OverScene(Label(page.object, "Pick a chest", {kTop, {0, -490}, {900, 80}}, "EVERY KEY OPENS A CHEST", 52));
    room.toHide = engine::Ref<engine::SceneObject>(&hint.object());
    // Shares the hint's place under the keys. It starts empty and the room holds the hint as
    // toHide, so the two lines need not be seen over each other.
    auto& reward = OverScene(Label(page.object, "Reward", {kTop, {0, -490}, {900, 80}}, "", 64));
    room.rewardTxt = engine::Ref<engine::Text>(&reward);
    page.animation.onlyFadeElements.elements.emplace_back(&hint.object());
    page.animation.onlyFadeElements.elements.emplace_back(&reward.object());

    auto& grid = Widget(page.object, "Chest grid", {kCentre, {0, kGridY}, {840, 840}});
    page.animation.onlyFadeElements.elements.emplace_back(&grid);
    for (int i = 0; i < kChests; ++i) Chest(grid, i, room);
    room.chestGrid = engine::Ref<engine::SceneObject>(&grid);
    room.effect = Burst(page.object);

    // Its words over its button, both under the grid and over the back button.
    auto& offer = Widget(page.object, "Keys video", {kBottom, {0, 380}, {860, 240}}, false);
    OverScene(Label(offer, "Text", {kTop, {0, -40}, {860, 60}}, "3 MORE KEYS FOR A VIDEO", 48));
    ButtonWidget(offer, "Watch", {kBottom, {0, 80}, {300, style::kControl}}, sp::kButtonGreen, sp::kVideo,
                 [&room] { room.WatchVideoToGetKeys(); });
    room.watchVideoForKeys = engine::Ref<engine::SceneObject>(&offer);
    page.animation.bottomElements.elements.emplace_back(&offer);

    auto& back = ButtonWidget(page.object, "Back", {kBottom, {0, 150}, {220, 170}}, sp::kButtonBlue, sp::kArrowLeft,
                              [&room] { room.ShowLC(); });
    room.backBtn = engine::Ref<engine::SceneObject>(&back.object());
    page.animation.bottomElements.elements.emplace_back(&back.object());

    auto& counter = CoinCounter(page.object, {kTopRight, {-200, -120}, {300, 90}});
    // The counter's first child is the target, so a change to the order of children in CoinCounter
    // moves where coins are sent.
    room.destinatioPoint = engine::Ref<engine::SceneObject>(&counter.child(0));
    page.animation.topElements.elements.emplace_back(&counter);
    room.coinRef = engine::Ref<engine::SceneObject>(&FlyingCoinTemplate(page.object));

    // The level-complete page's chest button leads here.
    auto& handler = context.handler;
    // Without a chest button, or a Button on it, the link is skipped silently, so building this
    // page too early would leave that button leading nowhere. The listener refers to the handler
    // itself, not to the context, which lasts only as long as the building.
    if (auto* chestButton = handler.chestBtn ? handler.chestBtn->GetComponent<engine::Button>() : nullptr)
        chestButton->AddListener([&handler] { handler.ShowPage(kChestRoomPage); });
    return page.object;
}

}  // namespace content::ui
