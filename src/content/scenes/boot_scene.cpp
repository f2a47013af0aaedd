#include "content/scenes/boot_scene.h"

#include <string>

#include "content/art/sprites.h"
#include "content/links.h"
#include "content/ui/rate_popup.h"
#include "content/ui/rewarded_video_screen.h"
#include "content/ui/style.h"
#include "content/ui/widgets.h"
#include "flow/xml_menu.h"
#include "platform/render/camera.h"
#include "platform/sdk/services.h"
#include "platform/ui/canvas.h"
#include "services/ad_manager.h"
#include "services/show_rewarded_ad_button.h"

namespace content {
namespace {
namespace sp = art::sprite;
// Above every scene's own pages.
constexpr int kAdCanvasOrder = 100;

engine::SceneObject& LoadingPopup(engine::SceneObject& canvas) {
    auto& popup = ui::Backdrop(canvas, "Loading popup", ui::style::kBackdrop).object();
    ui::Label(popup, "Text", {ui::kCentre, {}, {900, 160}}, "LOADING...", 90);
    return popup;
}

// A small panel under the level-complete page's Next button with one of three video buttons
// at a time.
void MiniAdPanel(engine::SceneObject& canvas, AdManager& ads) {
    auto& panel = ui::Widget(canvas, "Mini ad", {ui::kBottom, {0, 95}, {600, ui::style::kControl + 20}});
    ui::AddImage(panel, sp::kPanel, ui::style::kCard);
    // Each pays the ad service's mini-ad coins for a video watched to the end, and says so.
    const std::string coins = std::to_string(ads.miniAdCoins);
    const std::string captions[] = {"FREE " + coins + " COINS", coins + " COINS FOR A VIDEO", "BONUS " + coins + " COINS"};
    engine::Ref<engine::SceneObject>* slots[] = {&ads.MiniadButton1, &ads.MiniadButton2, &ads.MiniadButton3};
    for (int i = 0; i < 3; ++i) {
        auto& button = ui::ButtonWidget(panel, "Mini ad button " + std::to_string(i + 1), {ui::kCentre, {}, {560, ui::style::kControl}},
                                        sp::kButtonBlue, nullptr, nullptr);
        button.object().AddComponent<ShowRewardedAdButton>().offer = AdManager::Offer::MiniAdCoins;
        ui::Label(button.object(), "Text", {ui::kCentre, {}, {520, 80}}, captions[i], 44);
        *slots[i] = engine::Ref<engine::SceneObject>(&button.object());
    }
    ads.Miniad = engine::Ref<engine::SceneObject>(&panel);
}

}  // namespace

void BuildBootScene(engine::Engine& engine) {
    art::EnsureSprites(engine.System<engine::TextureLibrary>());
    auto& service = engine.CreateObject("AdManager");
    ui::GameCanvas(service, kAdCanvasOrder);
    auto& ads = service.AddComponent<AdManager>();
    ads.PackageName = links::kPackageName;
    ads.Loadingpopup = engine::Ref<engine::SceneObject>(&LoadingPopup(service));
    MiniAdPanel(service, ads);
    BuildRewardedVideoScreen(service);
    ads.Ratepopup = engine::Ref<engine::SceneObject>(&ui::BuildRatePopup(service));
    // Links to the store app lead to the store's web pages; a platform that did not say which
    // app this is gets the ad service's package name.
    auto& services = engine.System<engine::Services>();
    services.SetStorePageAddress(links::kStoreProductPage);
    if (services.applicationId().empty()) services.SetApplicationId(ads.PackageName);
    engine.CreateObject("XMLMenu").AddComponent<XMLMenu>();
    // The very first frame shows the game's loading colour, not a black screen.
    engine.CreateObject("Main Camera").AddComponent<engine::Camera>();
}

}  // namespace content
