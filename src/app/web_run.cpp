// The browser build's run: the game in the page's canvas. Pictures are the page's business
// there (a browser takes them), so the screenshot option is refused.
#include <emscripten.h>

#include <sstream>

#include "app/slide_planner.h"
#include "app/window_run.h"
#include "flow/level_selection_handler.h"
#include "platform/device/web/web_device.h"
#include "platform/replay/input_recorder.h"
#include "platform/render/camera.h"
#include "platform/ui/widget_input.h"
#include "puzzle/drive_car_on_complete.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/puzzle_tiles.h"

namespace app {

bool HasWindow() { return true; }

int PlayInWindow(engine::Engine& engine, const AppOptions&, std::ostream& err) {
    engine::RendererFonts fonts{"/fonts/regular.ttf", "/fonts/bold.ttf"};
    auto device = engine::WebDevice::Create(engine, fonts);
    if (!device) {
        err << "roadblocks: " << device.error() << "\n";
        return 1;
    }
    // The device lives as long as the page; Run() never comes back.
    device.value().release()->Run();
}

int TakeScreenshot(engine::Engine&, const AppOptions&, const std::function<void()>&, std::ostream&,
                   std::ostream& err) {
    err << "roadblocks: in the browser, pictures are taken by the browser\n";
    return 1;
}

}  // namespace app

namespace {
std::string& Answer() {
    static std::string text;
    return text;
}

// A screen point (y up) as canvas pixels (y down).
void WritePoint(std::ostream& out, engine::Vec2 screen) {
    out << "[" << screen.x << "," << static_cast<float>(engine::Engine::Current().screen().height) - screen.y << "]";
}

void WriteBlocks(std::ostream& out) {
    out << "[";
    auto* camera = engine::Camera::Main();
    if (PuzzleTiles::Instance && camera) {
        bool first = true;
        for (const auto& block : PuzzleTiles::Instance->blocksList) {
            if (!block) continue;
            engine::Vec3 p = camera->WorldToScreenPoint(block->position());
            out << (first ? "" : ",");
            WritePoint(out, {p.x, p.y});
            first = false;
        }
    }
    out << "]";
}
}  // namespace

// Questions the page (and its tests, and a player at the browser's console) may ask the game,
// answered as JSON.
extern "C" {

// The game's state: the level, whether the board takes swipes, whether the car drives.
EMSCRIPTEN_KEEPALIVE const char* rb_game_state() {
    auto* car = engine::Engine::Current().FindObjectOfType<DriveCarOnComplete>();
    std::ostringstream out;
    out << "{\"level\":" << LevelSelectionHandler::currentLevel
        << ",\"swipes\":" << (PuzzleController::movingActive ? "true" : "false")
        << ",\"driving\":" << (car && car->driving() ? "true" : "false") << ",\"blocks\":";
    // Where each block of the board stands on the canvas.
    WriteBlocks(out);
    out << "}";
    Answer() = out.str();
    return Answer().c_str();
}

// The autoplay bot's next swipe in canvas pixels (y down), or null when it has none.
EMSCRIPTEN_KEEPALIVE const char* rb_next_slide() {
    app::SlidePlan plan = app::PlanSlide();
    std::ostringstream out;
    if (!plan.slide) {
        out << "null";
    } else {
        out << "{\"from\":";
        WritePoint(out, plan.slide->from);
        out << ",\"to\":";
        WritePoint(out, plan.slide->to);
        out << ",\"block\":\"" << plan.slide->blockName << "\",\"direction\":\"" << plan.slide->direction << "\"}";
    }
    Answer() = out.str();
    return Answer().c_str();
}

// The centre of an active widget in canvas pixels, found by its path ("Sound/Toggle": the
// first name anywhere, the rest below it), or null.
EMSCRIPTEN_KEEPALIVE const char* rb_widget_center(const char* path) {
    std::string_view whole(path);
    std::string_view first = whole.substr(0, whole.find('/'));
    engine::Engine& engine = engine::Engine::Current();
    engine::SceneObject* widget = engine.Find(first);
    if (widget && first.size() < whole.size()) widget = widget->FindChild(whole.substr(first.size() + 1));
    std::ostringstream out;
    if (widget && widget->activeInHierarchy())
        WritePoint(out, engine.System<engine::WidgetInput>().ScreenCenterOf(*widget));
    else
        out << "null";
    Answer() = out.str();
    return Answer().c_str();
}

// This visit's recording so far (docs/replays.md), as the pause page offers it for download.
EMSCRIPTEN_KEEPALIVE const char* rb_recording() {
    Answer() = engine::Engine::Current().System<engine::InputRecorder>().Text();
    return Answer().c_str();
}
}
