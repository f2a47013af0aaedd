/*
 * Shows the garage page alone on a canvas, with its select, close and back callbacks all loading
 * the menu scene.
 */
#include "content/scenes/upgrade_scene.h"

#include "content/art/sprites.h"
#include "content/garage/garage_page.h"
#include "content/ui/game_sound.h"
#include "content/ui/widgets.h"
#include "platform/ui/canvas.h"

namespace content {
namespace {
constexpr const char* kMenuScene = "Menu";
}  // namespace

void BuildUpgradeScene(engine::Engine& engine) {
    auto& textures = engine.System<engine::TextureLibrary>();
    if (!textures.Find(art::sprite::kPanel)) art::RegisterSprites(textures);
    // Stays open until the function returns, so everything built below falls inside one batch.
    engine::Lifecycle::Batch batch(engine.lifecycle());
    BuildSoundManager(engine);
    auto& canvas = engine.CreateObject("Canvas");
    ui::GameCanvas(canvas);
    auto toMenu = [&engine] { engine.scenes().Load(kMenuScene); };
    BuildGaragePage(ui::FullScreen(canvas, "Pages"), {.afterSelect = toMenu, .afterClose = toMenu, .back = toMenu});
}

}  // namespace content
