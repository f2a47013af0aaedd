/*
 * Lays a start page and a level-select page over the showcase and ties them to one UI handler,
 * which keeps its pages in slots numbered by MenuPage. The start callbacks of both pages go
 * through StartGame, which picks the game's opening page and then asks the menu component to start
 * the level. The level list is read early because the showcase's theme and the level-select
 * options both derive from it. The button callbacks hold references to components of this scene,
 * so they are good only while those components exist.
 */
#include "content/scenes/menu_scene.h"

#include <algorithm>

#include "content/art/sprites.h"
#include "content/levels/level_catalogue.h"
#include "content/scenes/menu_showcase.h"
#include "content/ui/game_sound.h"
#include "content/ui/level_select_page.h"
#include "flow/level_selection_handler.h"
#include "content/ui/widgets.h"
#include "economy/game_enums.h"
#include "economy/upgrade_handler.h"
#include "flow/loading_anim.h"
#include "flow/menu.h"
#include "flow/persist_across_scenes.h"
#include "platform/render/camera.h"
#include "platform/store/prefs_service.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "ui/ui_base.h"
#include "ui/ui_handler_base.h"
#include "ui/value_scroll_anim.h"
#include "ui/page_numbers.h"

namespace content {
namespace {
namespace sp = art::sprite;
// The pages vector is resized to this before slots are assigned by index, so a MenuPage value used
// here must be below 7. Slots other than Start and Levels are left unset.
constexpr int kPageSlots = 7;
// Over the scenes' pages, under the ad service's screens.
constexpr int kOverlayOrder = 50;

// The game opens on its in-game page, whichever page of the menu this is (the retry opens the
// menu on page 5).
void StartGame(Menu& menu) {
    // Static state, so it does not depend on this scene's handler; it is set before StartLevel so
    // that the choice is in place when the level start begins.
    BaseGame::UIHandlerBase::StartPageIndex = BaseGame::GamePage::InGame;
    menu.StartLevel();
}

// The heading and the button are registered with the page's UIBase. AddLevelsButton later fetches
// that component and uses it without a null check, so the page must carry one.
engine::SceneObject& StartPage(engine::SceneObject& canvas, Menu& menu, const char* name, const char* title) {
    auto& page = ui::FullScreen(canvas, name, false);
    auto& animation = page.AddComponent<BaseGame::UIBase>();
    auto& heading = ui::OverScene(ui::Label(page, "Title", {ui::kTop, {0, -420}, {1000, 200}}, title, 120));
    animation.topElements.elements.emplace_back(&heading.object());
    auto& play = ui::ButtonWidget(page, "Start", {ui::kCentre, {0, -100}, {460, 200}}, sp::kButtonGreen, sp::kPlay,
                                  [&menu] { StartGame(menu); });
    animation.scaleElements.elements.emplace_back(&play.object());
    animation.buttons.emplace_back(&play);
    return page;
}

// Under the start button: to the level-select page, whose count of finished levels counts up.
void AddLevelsButton(engine::SceneObject& start, BaseGame::UIHandlerBase& handler, engine::SceneObject& choice) {
    // Looked up once, while building. If the child or a component is not there, the pointers are
    // null and the button still opens the page, just without the count.
    auto* done = choice.FindChild("Levels done");
    auto* count = done ? done->GetComponent<ValueScrollAnim>() : nullptr;
    auto* label = done ? done->GetComponent<engine::Text>() : nullptr;
    auto& levels = ui::ButtonWidget(start, "Levels", {ui::kCentre, {0, -340}, {460, 170}}, sp::kButtonBlue, nullptr,
                                    [&handler, count, label] {
                                        handler.ShowPage(BaseGame::MenuPage::Levels);
                                        // Read at the press, not when the menu is built. Finished
                                        // levels are one fewer than the stored number: 6 shows 5,
                                        // 1 shows 0, and the max keeps a stored 0 from giving -1.
                                        const int progress = LevelSelectionHandler::StoredProgress();
                                        // The count starts from 0 while the page comes in.
                                        if (label) label->text = std::to_string(0);
                                        if (count) count->ShowValue(std::max(progress - 1, 0));
                                    });
    ui::Label(levels.object(), "Text", {ui::kCentre, {}, {440, 140}}, "LEVELS", 64);
    start.GetComponent<BaseGame::UIBase>()->buttons.emplace_back(&levels);
    start.GetComponent<BaseGame::UIBase>()->scaleElements.elements.emplace_back(&levels.object());
}

// The theme of the level the player has reached (the first theme without levels).
int ThemeReached(const LevelCatalogue::LevelList& levels) {
    // Has to come before the clamp, whose upper bound may not be below its lower bound of 1.
    // Levels count from 1 here: with 20 levels, a stored 25 is clamped to 20 and reads index 19.
    if (levels.empty()) return 0;
    const int reached = std::clamp(engine::CurrentPrefs().GetInt(GameEnums::levelsCompleted, 1), 1,
                                   static_cast<int>(levels.size()));
    return static_cast<int>(levels[static_cast<std::size_t>(reached - 1)]->level.levelInfo.levelTheme);
}

void LoadingOverlay(engine::Engine& engine) {
    auto& overlay = engine.CreateObject("LoadingPage");
    ui::GameCanvas(overlay, kOverlayOrder);
    overlay.AddComponent<PersistAcrossScenes>();
    auto& label = ui::Label(overlay, "Progress", {ui::kBottom, {0, 120}, {800, 90}}, "", 48);
    auto& loading = label.object().AddComponent<LoadingAnim>();
    loading._LoadingText = engine::Ref<engine::Text>(&label);
}

}  // namespace

void BuildMenuScene(engine::Engine& engine, const GameSceneOptions& game) {
    art::EnsureSprites(engine.System<engine::TextureLibrary>());
    const auto& levelList = LevelCatalogue::Levels(game.levelsDirectory, engine.log());
    BuildMenuShowcase(engine, ThemeReached(levelList), BaseGame::UpgradeHandler::selectedCar);
    SoundManager& sound = BuildSoundManager(engine);
    auto& canvas = engine.CreateObject("Canvas");
    ui::GameCanvas(canvas);
    auto& menu = canvas.AddComponent<Menu>();
    auto& handler = engine.CreateObject("UIHandler").AddComponent<BaseGame::UIHandlerBase>();
    handler._soundManager = engine::Ref<SoundManager>(&sound);
    handler.pages.resize(kPageSlots);
    auto& start = StartPage(canvas, menu, "Page 0 Start", "ROAD BLOCKS");
    handler.pages[BaseGame::MenuPage::Start] = engine::Ref<engine::SceneObject>(&start);
    // The page the retry opens.
    ui::LevelSelectOptions levels;
    levels.levelCount = static_cast<int>(levelList.size());
    for (const auto& loaded : levelList) levels.pars.push_back(loaded->level.meta.optimalMoves);
    // The garage is offered only if the build list holds its scene, so this text must match the
    // name that scene is registered under.
    levels.garage = engine.scenes().IndexOf("UpgradeSelection") >= 0;
    levels.menuPage = BaseGame::MenuPage::Levels;
    levels.unlockAll = game.developmentKeys;
    levels.start = [&menu] { StartGame(menu); };
    auto& choice = ui::BuildLevelSelectPage(canvas, levels);
    handler.pages[BaseGame::MenuPage::Levels] = engine::Ref<engine::SceneObject>(&choice);
    AddLevelsButton(start, handler, choice);
    LoadingOverlay(engine);
}

}  // namespace content
