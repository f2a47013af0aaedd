/*
 * Builds the garage page and wires it to an UpgradeHandler, which carries out what the buttons ask
 * for. BuildGaragePage makes the showroom first, puts the handler and its helper components on one
 * root widget, then adds the controls through the functions above it. Control runs from a button's
 * closure into the handler; in the other direction the handler holds references to the widgets,
 * set here as each one is made. The closures capture the handler by reference, so the buttons rely
 * on it living as long as they do. Hooks are copied into the closures that need them, because the
 * hooks parameter ends with the build.
 */
#include "content/garage/garage_page.h"

#include <string>

#include "content/art/sprites.h"
#include "content/links.h"
#include "content/garage/garage_showroom.h"
#include "content/garage/garage_stage.h"
#include "content/garage/garage_view.h"
#include "content/sound/clips.h"
#include "content/ui/page_frame.h"
#include "content/ui/style.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/full_bleed.h"

namespace content {
namespace {
namespace sp = art::sprite;
using namespace ui;

constexpr int kThumbColumns = 6;
// Each thumbnail a finger's size, with a small gap around it.
constexpr float kThumbSize = style::kControl + 6;
// The row of small buttons under the title.
constexpr float kSmallRowY = -420;
constexpr float kSmallStep = style::kControl + 14;
// The coin layer is laid out in units of 100 page units, so 1080 by 1920 becomes 10.8 by 19.2 and
// the layer's scale of 100 brings it back to full size.
constexpr float kCoinLayerUnit = 100;
// In layer units: 60 / (30 * 100) = 0.02, which the layer's scale turns into 2 page units while
// the coin's own scale is 1.
constexpr float kCoinSize = 60.0f / (30.0f * kCoinLayerUnit);

// A button's icon moved aside for the amount written beside it.
void IconAside(engine::Button& button, float x, float y = 0) {
    // The position is replaced, not added to, so a second call does not shift the icon further. A
    // button without a child named "Icon" is left as it is.
    if (auto* icon = button.object().FindChild("Icon")) icon->SetLocalPosition({x, y, 0});
}

// A small button with its icon raised over a word.
engine::Button& Captioned(engine::Button& button, const char* caption) {
    IconAside(button, 0, 18);
    Label(button.object(), "Text", {kBottom, {0, 26}, {style::kControl - 10, 40}}, caption, 30);
    return button;
}

// Lays the vehicles out in rows of six, filled from the left and from the top row down. The strip
// is three rows high and so has room for 18.
void Thumbnails(engine::SceneObject& page, BaseGame::UpgradeHandler& garage, int count) {
    // Its lowest row stands clear of the select, video and buy buttons under it.
    auto& strip = Widget(page, "Vehicles", {kBottom, {0, 625}, {kThumbColumns * kThumbSize, 3 * kThumbSize}});
    for (int i = 0; i < count; ++i) {
        // Columns are centred on the strip: column 0 lies at -2.5 sizes and column 5 at +2.5.
        // Vehicle 6 wraps to column 0 of the middle row, where y is 0.
        const float x = (static_cast<float>(i % kThumbColumns) - (kThumbColumns - 1) / 2.0f) * kThumbSize;
        const float y = (1 - static_cast<float>(i / kThumbColumns)) * kThumbSize;
        // The index is captured by value, since the loop variable is gone when the button is
        // tapped. It is the vehicle's place in garage.upgrades; only the label counts from 1.
        auto& thumb = ButtonWidget(strip, "Vehicle " + std::to_string(i), {kCentre, {x, y}, {style::kControl, style::kControl}},
                                   sp::kButtonBlue, nullptr, [&garage, i] { garage.SelectUpgrade(i); });
        Label(thumb.object(), "Number", {kCentre, {}, {style::kControl, style::kControl}}, std::to_string(i + 1), 56);
    }
}

void CoinButton(engine::SceneObject& page, BaseGame::UpgradeHandler& garage) {
    auto& counter = CoinCounter(page, {kTopRight, {-200, -120}, {300, 90}});
    // Takes the counter's first child as the destination, so this depends on the order in which
    // CoinCounter creates its children.
    garage.destinatioPoint = engine::Ref<engine::SceneObject>(&counter.child(0));
    auto& button = ButtonWidget(page, "Free coins", {kTopLeft, {200, -120}, {300, style::kControl}}, sp::kButtonOrange,
                                sp::kCoin, nullptr);
    // Added after creation because the handler needs the button itself, which does not exist yet
    // while ButtonWidget's arguments are being evaluated.
    button.AddListener([&garage, &button] { garage.WatchToAddCoins(button); });
    IconAside(button, -90);
    // The reward is read once, while the page is built; a later change shows only if the text is
    // set again through this reference.
    garage.videoRewardCoinsTxt = engine::Ref<engine::Text>(&Label(button.object(), "Amount", {kCentre, {40, 0}, {200, 100}},
                                                                  std::to_string(garage.reward), 48));
    auto& layer = Widget(page, "Coin layer", {kCentre, {}, {1080 / kCoinLayerUnit, 1920 / kCoinLayerUnit}});
    layer.SetLocalScale(engine::Vec3::One() * kCoinLayerUnit);
    // In layer units, so the coin starts 340 left of and 840 above the middle of the page.
    auto& coin = Widget(layer, "Coin", {kCentre, {-3.4f, 8.4f}, {kCoinSize, kCoinSize}}, false);
    AddImage(coin, sp::kCoin).raycastTarget = false;
    coin.AddComponent<engine::AudioSource>().clip = sound::CoinClip();
    garage.coinRef = engine::Ref<engine::SceneObject>(&coin);
}

void LockedOffers(engine::SceneObject& page, BaseGame::UpgradeHandler& garage) {
    // The lock above the vehicle on show and the notice under it, in the gap above the
    // thumbnails: neither covers the tallest vehicle.
    auto& lock = Widget(page, "Lock", {kCentre, {0, 470}, {130, 130}});
    garage.lockBtn = engine::Ref<engine::Image>(&AddImage(lock, sp::kLock));
    garage.trainUnlockInfo = engine::Ref<engine::Text>(
        &OverScene(Label(page, "Unlock info", {kCentre, {0, -40}, {900, 80}}, "", 48)));
    // selectedUpgrade is read at the tap, not at build time, so the offer applies to the vehicle
    // selected at that moment; the buy button does the same. The two are 400 wide at -230 and 230,
    // leaving a gap of 60 between them.
    auto& video = ButtonWidget(page, "Video unlock", {kBottom, {-230, 280}, {400, style::kControl}}, sp::kButtonGreen, sp::kVideo,
                               [&garage] { garage.WatchToUnlock(BaseGame::UpgradeHandler::selectedUpgrade); });
    garage.videoUnlockBtn = engine::Ref<engine::SceneObject>(&video.object());
    auto& buy = ButtonWidget(page, "Buy", {kBottom, {230, 280}, {400, style::kControl}}, sp::kButtonOrange, sp::kCoin,
                             [&garage] { garage.BuyChar(BaseGame::UpgradeHandler::selectedUpgrade); });
    garage.spendCoinsBtn = engine::Ref<engine::SceneObject>(&buy.object());
    IconAside(buy, -120);
    // Starts empty, as does the unlock notice; the handler gets both texts by reference.
    garage.fishBuyPriceTxt = engine::Ref<engine::Text>(&Label(buy.object(), "Price", {kCentre, {40, 0}, {300, 120}}, "", 52));
}

void SmallButtons(engine::SceneObject& page, BaseGame::UpgradeHandler& garage, const GarageHooks& hooks) {
    const Place left{kTopLeft, {120, kSmallRowY}, {style::kControl, style::kControl}};
    // The two sound buttons share one place, so just one of them should be active at a time. Each
    // icon shows the present state and its tap asks for the opposite: the "on" button calls
    // SoundOff.
    auto& on = ButtonWidget(page, "Sound on", left, sp::kButtonBlue, sp::kSoundOn, [&garage] { garage.SoundOff(); });
    garage.sounOn = engine::Ref<engine::SceneObject>(&on.object());
    auto& off = ButtonWidget(page, "Sound off", left, sp::kButtonGrey, sp::kSoundOff, [&garage] { garage.SoundOn(); });
    garage.soundOff = engine::Ref<engine::SceneObject>(&off.object());
    garage.moreGamesUrl = links::kDeveloperPage;
    Captioned(ButtonWidget(page, "More games", {kTopLeft, {120 + kSmallStep, kSmallRowY}, left.size}, sp::kButtonBlue,
                           sp::kPlay, [&garage] { garage.MoreGames(); }),
              "MORE");
    // A hook replaces the garage's own way back entirely; it does not run in addition to it.
    auto back = hooks.back ? hooks.back : [&garage] { garage.BackFromUpgrade(); };
    const Place right{kTopRight, {-120, kSmallRowY}, left.size};
    ButtonWidget(page, "Back", right, sp::kButtonGrey, sp::kArrowLeft, back);
    Captioned(ButtonWidget(page, "Store", {kTopRight, {-120 - 2 * kSmallStep, kSmallRowY}, left.size}, sp::kButtonOrange,
                           sp::kCoin, [&garage] { garage.ShowStore(); }),
              "STORE");
    // Sits between Back at the edge and Store, one step in from the right.
    ButtonWidget(page, "Close", {kTopRight, {-120 - kSmallStep, kSmallRowY}, left.size}, sp::kButtonRed, sp::kClose,
                 [&garage, after = hooks.afterClose] {
                     // Closing starts first and the hook follows after kCloseFadeSeconds, so
                     // whatever it does to the scene waits for the fade. With no hook, nothing is
                     // scheduled.
                     garage.CloseMe();
                     if (after) garage.Invoke("AfterClose", BaseGame::UpgradeHandler::kCloseFadeSeconds, after);
                 });
}

}  // namespace

BaseGame::UpgradeHandler& BuildGaragePage(engine::SceneObject& parent, GarageHooks hooks) {
    engine::Engine& engine = parent.engine();
    GarageShowroom showroom = BuildGarageShowroom(engine);
    auto& root = FullScreen(parent, "Garage");
    auto& view = root.AddComponent<GarageView>();
    // The showroom's root comes back inactive, and the view gets the reference to it along with
    // the camera and the veil.
    view.showroom = engine::Ref<engine::SceneObject>(&showroom.root);
    view.garageCamera = engine::Ref<engine::Camera>(&showroom.camera);
    view.veil = engine::Ref<engine::SceneObject>(hooks.veil);
    auto& garage = root.AddComponent<BaseGame::UpgradeHandler>();
    garage.upgradeCamera = engine::Ref<engine::SceneObject>(&showroom.cameraRig);
    garage._carParent = engine::Ref<engine::SceneObject>(&showroom.turntable);
    garage.unlockEffect = engine::Ref<engine::ParticleSystem>(&showroom.unlockEffect);
    // The order must stay that of the displays: thumbnail i calls SelectUpgrade(i), and display i
    // carries vehicle i's mesh.
    for (engine::SceneObject* display : showroom.displays) garage.upgrades.emplace_back(display);

    auto& page = FullScreen(root, "Upgrade page");
    garage.upgradePage = engine::Ref<engine::SceneObject>(&page);
    // Under the coin button and the counter, over the row of small buttons.
    OverScene(Label(page, "Title", {kTop, {0, -270}, {600, 110}}, "GARAGE", 88));
    auto& prev = ButtonWidget(page, "Prev set", {kCentre, {-440, 300}, {style::kControl, style::kControl}}, sp::kButtonBlue, sp::kArrowLeft,
                              [&garage] { garage.Prev(); });
    garage.prevBtn = engine::Ref<engine::Button>(&prev);
    auto& next = ButtonWidget(page, "Next set", {kCentre, {440, 300}, {style::kControl, style::kControl}}, sp::kButtonBlue, sp::kArrowRight,
                              [&garage] { garage.Next(); });
    garage.nxtBtn = engine::Ref<engine::Button>(&next);
    Thumbnails(page, garage, static_cast<int>(showroom.displays.size()));
    // Shares its row with the two offers and, 460 wide around the middle, would overlap both, so
    // it should not be shown together with them. The handler's SelectIt runs before the hook,
    // which can then rely on the choice having been made.
    auto& select = ButtonWidget(page, "Select", {kBottom, {0, 280}, {460, style::kControl}}, sp::kButtonGreen, sp::kCheck,
                                [&garage, after = hooks.afterSelect] {
                                    garage.SelectIt();
                                    if (after) after();
                                });
    garage.selectBtn = engine::Ref<engine::SceneObject>(&select.object());
    LockedOffers(page, garage);
    auto& stage = root.AddComponent<GarageStage>();
    stage.garage = engine::Ref<BaseGame::UpgradeHandler>(&garage);
    stage.caption = engine::Ref<engine::Text>(
        &OverScene(Label(page, "Vehicle caption", {kCentre, {0, 15}, {960, 60}}, "", style::kCaptionType + 4)));
    CoinButton(page, garage);
    SmallButtons(page, garage, hooks);

    // Made after the page, so it comes later among the root's children. It starts fully
    // transparent, and with raycastTarget off this screen-wide image leaves touches to the
    // buttons.
    auto& black = FullScreen(root, "Black screen");
    black.AddComponent<engine::FullBleed>();
    auto& cover = AddImage(black, sp::kWhite, engine::Color{0, 0, 0, 0});
    cover.raycastTarget = false;
    garage.blackScreen = engine::Ref<engine::Image>(&cover);
    return garage;
}

}  // namespace content
