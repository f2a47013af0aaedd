// The browser build's run: the game in the page's canvas. Pictures are the page's business
// there (a browser takes them), so the screenshot option is refused.
#include <emscripten.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "app/slide_planner.h"
#include "content/sound/clips.h"
#include "app/window_run.h"
#include "flow/level_selection_handler.h"
#include "platform/device/web/web_device.h"
#include "platform/replay/input_recorder.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_layout.h"
#include "puzzle/drive_car_on_complete.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/puzzle_tiles.h"
#include "puzzle/slide_hint.h"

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

// The active object a widget path names ("Sound/Toggle": the first name anywhere, the rest
// below it), or null.
engine::SceneObject* ActiveObjectAt(std::string_view path) {
    std::string_view first = path.substr(0, path.find('/'));
    engine::SceneObject* object = engine::Engine::Current().Find(first);
    if (object && first.size() < path.size()) object = object->FindChild(path.substr(first.size() + 1));
    return object && object->activeInHierarchy() ? object : nullptr;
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

// The game's state: the level, whether the board takes swipes, whether the car drives, whether a
// hint's arrow is up, whether the hint is still being thought out.
EMSCRIPTEN_KEEPALIVE const char* rb_game_state() {
    auto* car = engine::Engine::Current().FindObjectOfType<DriveCarOnComplete>();
    std::ostringstream out;
    out << "{\"level\":" << LevelSelectionHandler::currentLevel
        << ",\"swipes\":" << (PuzzleController::movingActive ? "true" : "false")
        << ",\"driving\":" << (car && car->driving() ? "true" : "false")
        << ",\"hint\":" << (SlideHint::Instance && SlideHint::Instance->showing() ? "true" : "false")
        << ",\"hintThinking\":" << (SlideHint::Instance && SlideHint::Instance->thinking() ? "true" : "false")
        << ",\"blocks\":";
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

// How many of the game's sounds have their samples made, of how many.
EMSCRIPTEN_KEEPALIVE const char* rb_sounds_made() {
    std::vector<std::shared_ptr<const engine::AudioClip>> clips = {
        content::sound::DriveClip(), content::sound::CoinClip(), content::sound::ChimeClip(),
        content::sound::ClickClip()};
    for (int i = 0; i < content::sound::kSlideClipCount; ++i) clips.push_back(content::sound::SlideClip(i));
    for (int i = 0; i < content::sound::kMusicClipCount; ++i) clips.push_back(content::sound::MusicClip(i));
    auto made = std::count_if(clips.begin(), clips.end(), [](const auto& clip) { return clip->ready(); });
    std::ostringstream out;
    out << "{\"made\":" << made << ",\"of\":" << clips.size() << "}";
    Answer() = out.str();
    return Answer().c_str();
}

// The centre of an active widget in canvas pixels, found by its path ("Sound/Toggle": the
// first name anywhere, the rest below it), or null; also null for an object of that name that
// is not a widget (not under a canvas).
EMSCRIPTEN_KEEPALIVE const char* rb_widget_center(const char* path) {
    engine::SceneObject* widget = ActiveObjectAt(path);
    auto layout = widget ? engine::LayoutOf(*widget) : std::nullopt;
    std::ostringstream out;
    if (layout)
        WritePoint(out, layout->rect.center());
    else
        out << "null";
    Answer() = out.str();
    return Answer().c_str();
}

// The text an active widget shows (its own or its first child's with a text), found by its
// path as above, as a JSON string, or null.
EMSCRIPTEN_KEEPALIVE const char* rb_widget_text(const char* path) {
    engine::SceneObject* widget = ActiveObjectAt(path);
    auto* text = widget ? widget->GetComponentInChildren<engine::Text>() : nullptr;
    std::ostringstream out;
    if (text)
        out << nlohmann::json(text->text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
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
