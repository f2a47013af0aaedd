#include "content/scenes/menu_scene.h"

#include "content/art/sprites.h"
#include "content/ui/game_sound.h"
#include "content/ui/widgets.h"
#include "flow/loading_anim.h"
#include "flow/menu.h"
#include "flow/persist_across_scenes.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "ui/ui_base.h"
#include "ui/ui_handler_base.h"

namespace content {
namespace {
namespace sp = art::sprite;
constexpr int kPageSlots = 7;
constexpr int kReplayPage = 5;
// Over the scenes' pages, under the ad service's screens.
constexpr int kOverlayOrder = 50;

engine::SceneObject& StartPage(engine::SceneObject& canvas, Menu& menu, const char* name, const char* title) {
    auto& page = ui::FullScreen(canvas, name, false);
    auto& animation = page.AddComponent<BaseGame::UIBase>();
    auto& heading = ui::Label(page, "Title", {ui::kTop, {0, -420}, {1000, 200}}, title, 120);
    animation.topElements.elements.emplace_back(&heading.object());
    // The game opens on its in-game page, whichever page of the menu this is (the retry opens
    // the menu on page 5).
    auto& play = ui::ButtonWidget(page, "Start", {ui::kCentre, {0, -100}, {460, 200}}, sp::kButtonGreen, sp::kPlay,
                                  [&menu] {
                                      BaseGame::UIHandlerBase::StartPageIndex = 0;
                                      menu.StartLevel();
                                  });
    animation.scaleElements.elements.emplace_back(&play.object());
    animation.buttons.emplace_back(&play);
    return page;
}

void LoadingOverlay(engine::Engine& engine) {
    auto& overlay = engine.CreateObject("LoadingPage");
    overlay.AddComponent<engine::Canvas>().sortingOrder = kOverlayOrder;
    overlay.AddComponent<PersistAcrossScenes>();
    auto& label = ui::Label(overlay, "Progress", {ui::kBottom, {0, 120}, {800, 90}}, "", 48);
    auto& loading = label.object().AddComponent<LoadingAnim>();
    loading._LoadingText = engine::Ref<engine::Text>(&label);
}

}  // namespace

void BuildMenuScene(engine::Engine& engine) {
    art::EnsureSprites(engine.System<engine::TextureLibrary>());
    engine.CreateObject("Main Camera").AddComponent<engine::Camera>();
    SoundManager& sound = BuildSoundManager(engine);
    auto& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>().referenceResolution = {1080, 1920};
    ui::AddImage(ui::FullScreen(canvas, "Background"), sp::kWhite, engine::Color::Hex(0x2f3e4e));
    auto& menu = canvas.AddComponent<Menu>();
    auto& handler = engine.CreateObject("UIHandler").AddComponent<BaseGame::UIHandlerBase>();
    handler._soundManager = engine::Ref<SoundManager>(&sound);
    handler.pages.resize(kPageSlots);
    handler.pages[0] = engine::Ref<engine::SceneObject>(&StartPage(canvas, menu, "Page 0 Start", "ROAD BLOCKS"));
    // The page the retry opens; the level choice will live here.
    handler.pages[kReplayPage] = engine::Ref<engine::SceneObject>(&StartPage(canvas, menu, "Page 5 Replay", "TRY AGAIN"));
    LoadingOverlay(engine);
}

}  // namespace content
