#include "content/ui/game_pages.h"

#include "content/anim/fade_controller.h"
#include "content/art/sprites.h"
#include "content/ui/game_sound.h"
#include "content/ui/page_frame.h"
#include "content/ui/style.h"
#include "platform/ui/canvas.h"
#include "ui/button_sound.h"
#include "ui/ui_base.h"

namespace content {
namespace {
namespace sp = art::sprite;
using ui::kCentre;
using ui::kTop;

// Entries start as empty references; the HUD page puts its score label into entry 0.
constexpr int kTextfieldCount = 7;

// Notices and templates that live beside the pages.
void AddOverlays(engine::SceneObject& canvas, BaseGame::UiHandler& handler) {
    auto notice = [&](const char* name, const char* text, engine::SceneObject& parent,
                      ui::Place place = {kCentre, {}, {800, 300}}) {
        auto& object = ui::Widget(parent, name, place, false);
        ui::AddImage(object, sp::kPanel, ui::style::kCard);
        ui::Label(object, "Text", {kCentre, {}, {760, 200}}, text, 64);
        return engine::Ref<engine::SceneObject>(&object);
    };
    handler.comingSoonPopup = notice("Coming soon", "MORE LEVELS SOON", canvas);
    // After the last level there is nowhere further to go: a tap on the notice leads home.
    handler.comingSoonPopup->AddComponent<engine::Button>().AddListener([&handler] { handler.GoMenu(); });
    handler.comingSoonPopup->AddComponent<ButtonSound>();
    handler.lvlSkippedInfo = notice("Level skipped", "LEVEL SKIPPED", canvas);
    handler.keepTryingInfo = notice("Keep trying", "KEEP TRYING!", canvas);
    // Play goes on under it: it takes no presses.
    handler.keepTryingInfo->GetComponent<engine::Image>()->raycastTarget = false;
    // Part of the in-game page, so it leaves with it and never stands over another page; above
    // the board, under the page's top rows, so the board and a tutorial arrow stay in sight.
    auto& hud = *handler.pages[BaseGame::GamePage::InGame];
    handler.bossIntro = notice("Boss intro", "BOSS LEVEL", hud, {ui::kTop, {0, -560}, {800, 200}});
    if (auto* fades = hud.GetComponent<BaseGame::UIBase>())
        fades->onlyFadeElements.elements.emplace_back(handler.bossIntro.get());

    auto& video = ui::ButtonWidget(canvas, "Test video", {ui::kBottomLeft, {90, 90}, {120, 120}}, sp::kButtonGrey,
                                   sp::kVideo, nullptr);
    handler.testVideoButton = engine::Ref<engine::Button>(&video);

    // Flying pieces travel on their own layer above the pages.
    auto& flying = ui::FullScreen(canvas, "Flying");
    handler.keyOrgPoint = engine::Ref<engine::SceneObject>(&ui::Widget(flying, "Key home", {kTop, {0, -360}, {10, 10}}));
    // A won key rises from the middle of the board.
    auto& keyStart = canvas.engine().CreateObject("Key start");
    keyStart.SetPosition({0, 0.5f, 0});
    handler.keyGenPoint = engine::Ref<engine::SceneObject>(&keyStart);
    auto& key = ui::Widget(flying, "Flying key", {kCentre, {}, {90, 90}}, false);
    ui::AddImage(key, sp::kKey).raycastTarget = false;
    handler.keyRef = engine::Ref<engine::SceneObject>(&key);
    auto& star = ui::Widget(flying, "Flying star", {kCentre, {}, {90, 90}}, false);
    ui::AddImage(star, sp::kStar).raycastTarget = false;
    handler.starPeiceRef = engine::Ref<engine::SceneObject>(&star);
}

// Black over the game, cleared and dipped by its animator around a level. It lies under the
// pages: the HUD stands over the board as it comes in, and a page's entrance is never hidden.
void AddCurtain(engine::SceneObject& canvas, BaseGame::UIHandlerBase& handler) {
    auto& curtain = ui::Backdrop(canvas, "Fade curtain", engine::Color::Black(), false).object();
    curtain.SetSiblingIndex(0);
    auto& animator = curtain.AddComponent<engine::Animator>();
    animator.controller = FadeController();
    animator.unscaledTime = true;
    handler.fadeAnimator = engine::Ref<engine::Animator>(&animator);
}

}  // namespace

void BuildGamePages(engine::Engine& engine, BaseGame::GameManager& manager) {
    engine::Lifecycle::Batch batch(engine.lifecycle());
    SoundManager& sound = BuildSoundManager(engine);
    auto& canvas = engine.CreateObject("Canvas");
    ui::GameCanvas(canvas);
    auto& handler = engine.CreateObject("UIHandler").AddComponent<BaseGame::UiHandler>();
    handler._soundManager = engine::Ref<SoundManager>(&sound);
    handler.textfields.assign(kTextfieldCount, {});

    ui::PageContext context{canvas, handler};
    using PageBuilder = engine::SceneObject& (*)(ui::PageContext&);
    for (PageBuilder build : {ui::BuildHudPage, ui::BuildLevelFailedPage, ui::BuildLevelCompletePage,
                              ui::BuildPreFailPage, ui::BuildSettingsPage, ui::BuildPausePage, ui::BuildStorePage,
                              ui::BuildChestRoomPage})
        handler.pages.emplace_back(&build(context));
    ui::BuildDailyBonus(context, *handler.pages[BaseGame::GamePage::InGame]);
    AddOverlays(canvas, handler);
    AddCurtain(canvas, handler);
    manager._uiHandler = engine::Ref<BaseGame::UIHandlerBase>(&handler);
}

}  // namespace content
