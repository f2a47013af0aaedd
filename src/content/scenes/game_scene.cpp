/*
 * Assembles the playable scene in one pass: a camera and sun, the manager and the puzzle
 * controller, then the borders, themes, pages and levels that are tied to that manager. The
 * helpers create scene objects and push references to them into the manager's lists, in order of
 * creation. The camera and sun come first because the theme backdrops refer to them, and the
 * template library comes before the star and the levels that draw on it. The tutorial hints follow
 * the level loop, since they take the finished list of level objects.
 */
#include "content/scenes/game_scene.h"

#include <memory>
#include <string>

#include "content/art/cursor_frame_art.h"
#include "content/art/hint_arrow_art.h"
#include "content/art/scenery_art.h"
#include "content/art/sprites.h"
#include "content/layout.h"
#include "content/levels/level_catalogue.h"
#include "content/levels/level_object_builder.h"
#include "content/levels/level_open_check.h"
#include "content/levels/tutorial_hints.h"
#include "content/scenes/board_framing.h"
#include "content/scenes/scene_services.h"
#include "content/scenery/board_walls.h"
#include "content/scenery/ground_backdrop.h"
#include "content/sound/clips.h"
#include "content/templates/template_library.h"
#include "content/ui/game_pages.h"
#include "flow/game_manager.h"
#include "platform/anim/light.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "puzzle/puzzle_controller.h"
#include "puzzle/board_cursor.h"
#include "puzzle/slide_log.h"
#include "ui/locked_tap_feedback.h"

namespace content {
namespace {

// Must equal the number of names in AddThemes, which indexes its three-entry array up to this
// count.
constexpr int kThemeCount = 3;

// Owns nothing: the components belong to the objects made in AddCameraAndLight, and this pair lets
// AddThemes hand them to the backdrops.
struct CameraAndLight {
    engine::Camera& camera;
    engine::Light& sun;
};

CameraAndLight AddCameraAndLight(engine::Engine& engine) {
    auto& cam = engine.CreateObject("Main Camera");
    // Tilted down onto the board: screen-up is world forward (+z), screen-right is +x.
    cam.SetPosition({0, 10.5f, -6.3f});
    // The tilt follows from the position: atan(10.5 / 6.3) is about 59 degrees, so the middle of
    // the view meets the ground at the origin. Moving the camera means working out this angle and
    // the distance below again.
    cam.SetEulerAngles({59, 0, 0});
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.fieldOfView = 60;
    camera.background = art::SkyColor(0);
    // From the authored place it looks at the board's centre, 12.25 away.
    cam.AddComponent<BoardFraming>().nearest = 12.25f;

    auto& sun = engine.CreateObject("Sun");
    sun.SetEulerAngles({50, -30, 0});
    auto& light = sun.AddComponent<engine::Light>();
    light.type = engine::Light::Type::Directional;
    light.intensity = 1.0f;
    return {camera, light};
}

// Gives the object a material of its own while the mesh is shared through its pointer, so a change
// to one object's material leaves its neighbours alone.
engine::SceneObject& AddMeshObject(engine::Engine& engine, const char* name, engine::SceneObject* parent,
                                   std::shared_ptr<const engine::Mesh> mesh) {
    auto& o = engine.CreateObject(name, parent);
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.material = std::make_shared<engine::Material>();
    return o;
}

// The 3 x 3 and 4 x 4 borders the boards switch on by size.
void AddBorders(engine::Engine& engine, BaseGame::GameManager& manager) {
    const char* names[] = {"Border 3x3", "Border 4x4"};
    for (int i = 0; i < 2; ++i) {
        // i = 0 gives the 3 x 3 border and i = 1 the 4 x 4, so the border for size n sits at index
        // n - 3 of puzzleBoarders.
        int n = 3 + i;
        // The border is drawn from its board's cell 0; its walls stand around the board's centre.
        auto& border = AddMeshObject(engine, names[i], nullptr, art::BorderMesh(n, layout::kTileSpace));
        border.SetPosition(layout::BoardOrigin(n));
        auto& walls = engine.CreateObject("Walls", &border);
        // The border is neither turned nor scaled here, so the negated origin cancels its
        // position: the walls are centred on the world origin while still being children of the
        // border.
        walls.SetLocalPosition(-layout::BoardOrigin(n));
        AddBoardWalls(engine, walls, n, layout::kTileSpace);
        manager.puzzleBoarders.emplace_back(&border);
    }
    // The largest board has no border of its own; these walls stand around every board.
    AddBoardWalls(engine, engine.CreateObject("Bounds 5x5"), 5, layout::kTileSpace);
}

void AddThemes(engine::Engine& engine, BaseGame::GameManager& manager, const CameraAndLight& view) {
    const char* names[] = {"Theme Green", "Theme Desert", "Theme Snow"};
    for (int t = 0; t < kThemeCount; ++t) {
        // The land lies below the blocks, so their sides and the empty cells show. Its flat
        // ground is the camera's background.
        const auto& meshes = art::ThemeLand(t);
        auto& land = engine.CreateObject(names[t]);
        land.SetPosition({0, art::kLandLevel, 0});
        auto& backdrop = land.AddComponent<GroundBackdrop>();
        backdrop.camera = engine::Ref<engine::Camera>(&view.camera);
        backdrop.sun = engine::Ref<engine::Light>(&view.sun);
        backdrop.ground = art::GroundColor(t);
        for (const auto& patch : meshes.scenery) AddMeshObject(engine, "Scenery", &land, patch);
        // The index in themes equals t, the number that picked the land meshes and the ground
        // colour, so the names above have to keep that order too.
        manager.themes.emplace_back(&land);
    }
}

// A marker laid over the board (the hint's arrow, the keyboard's cursor), hidden until it is
// needed.
engine::SceneObject& BoardMarker(engine::Engine& engine, const std::string& name,
                                 std::shared_ptr<const engine::Mesh> mesh) {
    auto& marker = engine.CreateObject(name, nullptr, false);
    auto& renderer = marker.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::make_shared<engine::Material>();
    return marker;
}

}  // namespace

void BuildGameScene(engine::Engine& engine, const GameSceneOptions& options) {
    art::EnsureSprites(engine.System<engine::TextureLibrary>());
    const CameraAndLight view = AddCameraAndLight(engine);
    // The level builder is handed this same read-only library for each level, so the templates are
    // made once and not per level.
    auto templates = std::make_shared<const TemplateLibrary>(engine);

    auto& manager = engine.CreateObject("GameManager").AddComponent<BaseGame::GameManager>();
    manager.testingLevel = options.testingLevel;
    auto& controllerObject = engine.CreateObject("PuzzleController");
    auto& controller = controllerObject.AddComponent<PuzzleController>();
    controllerObject.AddComponent<SlideLog>();
    controllerObject.AddComponent<BoardCursor>().marker =
        engine::Ref<engine::SceneObject>(&BoardMarker(engine, "Board cursor", art::CursorFrameMesh()));
    auto& hint = controllerObject.AddComponent<SlideHint>();
    hint.planner = options.hintPlanner;
    // The tutorial's arrow, for the hint the player asks for.
    hint.arrow = engine::Ref<engine::SceneObject>(&BoardMarker(engine, "Hint arrow", art::HintArrowMesh()));
    controller.starRef = engine::Ref<engine::SceneObject>(&templates->Star());
    controller.developmentKeys = options.developmentKeys;
    auto& locked = controllerObject.AddComponent<LockedTapFeedback>();
    locked.watchBlocks = true;
    controllerObject.AddComponent<engine::AudioSource>().clip = sound::LockedClip();
    AddBorders(engine, manager);
    AddThemes(engine, manager, view);
    BuildGamePages(engine, manager);

    auto& levelsRoot = engine.CreateObject("Levels");
    const auto& levelSet = LevelCatalogue::Levels(options.levelsDirectory, engine.log());
    std::vector<engine::SceneObject*> levelObjects;
    // Both lists grow by one per loaded level, in catalogue order, so entry i of levelsList and of
    // levelObjects belongs to levelSet[i]. Leaving a level out of one list would shift that
    // pairing.
    for (const auto& loaded : levelSet) {
        auto& level = BuildLevelObject(engine, templates, loaded, "Level " + loaded->name, &levelsRoot);
        level.AddComponent<LevelOpenCheck>().level = loaded;
        manager.levelsList.emplace_back(&level);
        levelObjects.push_back(&level);
    }
    BuildTutorialHints(engine, levelSet, levelObjects, manager, options.developmentKeys);
    AddSceneServices(engine);
}

}  // namespace content
