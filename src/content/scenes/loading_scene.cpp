/*
 * Sets up a progress bar at zero and hands its two changing parts, the fill image and the
 * percentage label, to the LaunchGame component on the canvas. The sprites are ensured before the
 * images that use them are made.
 */
#include "content/scenes/loading_scene.h"

#include "content/art/sprites.h"
#include "content/ui/style.h"
#include "content/ui/widgets.h"
#include "flow/launch_game.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace content {
namespace {
namespace sp = art::sprite;
}  // namespace

void BuildLoadingScene(engine::Engine& engine) {
    art::EnsureSprites(engine.System<engine::TextureLibrary>());
    engine.CreateObject("Main Camera").AddComponent<engine::Camera>();
    auto& canvas = engine.CreateObject("Canvas");
    ui::GameCanvas(canvas);
    ui::Backdrop(canvas, "Background", ui::style::kBackdrop);
    ui::Label(canvas, "Title", {ui::kCentre, {0, 300}, {1000, 200}}, "ROAD BLOCKS", 120);
    auto& bar = ui::Widget(canvas, "Bar", {ui::kCentre, {0, -100}, {800, 70}});
    ui::AddImage(bar, sp::kProgressBack);
    // The fill is 780 x 52 inside a bar of 800 x 70, which leaves a rim of 10 at the sides and 9
    // above and below.
    auto& fill = ui::AddImage(ui::Widget(bar, "Fill", {ui::kCentre, {}, {780, 52}}), sp::kProgressFill);
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.fillOrigin = engine::Image::FillOrigin::Left;
    fill.SetFillAmount(0);
    auto& label = ui::Label(canvas, "Progress", {ui::kCentre, {0, -220}, {600, 100}}, "LOADING 0%", 64);
    auto& launch = canvas.AddComponent<LaunchGame>();
    launch.progressImg = engine::Ref<engine::Image>(&fill);
    launch.loadingProgressTxt = engine::Ref<engine::Text>(&label);
}

}  // namespace content
