/*
 * Supplies the scenes and the loading helpers behind the page tests. The constructor registers one
 * builder under three names, so scenes differ only in what the controller makes of their name,
 * plus an empty scene. Loading runs Build, which wires a fresh sound rig, pages and curtain into a
 * new controller; the frames run afterwards let it start and open its page.
 */
#include "page_scene.h"

#include <memory>

#include "platform/anim/animator.h"
#include "support/sound_rig.h"
#include "ui/ui_base.h"

namespace testing_support {
namespace {

// Gives the curtain one state per trigger, so that a test can tell by state name which fade was
// requested. The transitions name a target and a condition but no source state.
std::shared_ptr<const engine::AnimatorController> CurtainController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->parameters = {{.name = "in", .type = engine::AnimatorParameterType::Trigger},
                     {.name = "out", .type = engine::AnimatorParameterType::Trigger}};
    c->layers.push_back({.name = "Base",
                         .states = {{.name = "Idle"}, {.name = "FadeIn"}, {.name = "FadeOut"}},
                         .transitions = {{.to = "FadeIn", .conditions = {engine::AnimatorCondition::If("in")}},
                                         {.to = "FadeOut", .conditions = {engine::AnimatorCondition::If("out")}}}});
    return c;
}

engine::Ref<engine::SceneObject> MakePage(engine::Engine& e, engine::SceneObject& canvas, int number, bool animated) {
    // Pages start inactive, so a page that is up was raised by the controller or by the test
    // itself.
    auto& p = e.CreateObject("Page " + std::to_string(number), &canvas, false);
    if (animated) {
        auto& ui = p.AddComponent<BaseGame::UIBase>();
        // The title is the page's first child, which is where tests look for the animated offset.
        ui.topElements.elements.emplace_back(&e.CreateObject("Title", &p));
    }
    return engine::Ref<engine::SceneObject>(&p);
}

}  // namespace

PageSceneTest::PageSceneTest() {
    // Capture starts before any scene loads, so the lines of the controller's start are kept.
    engine.log().StartCapture();
    for (const char* name : {kGameScene, kMenu, kBonusScene}) engine.scenes().Add(name, Build);
    engine.scenes().Add(kBare, [](engine::Engine&) {});
}

void PageSceneTest::Build(engine::Engine& e) {
    auto& sound = BuildSoundRig(e);
    auto& canvas = e.CreateObject("Canvas");
    auto& handler = e.CreateObject("UIHandler").AddComponent<BaseGame::UIHandlerBase>();
    handler._soundManager = engine::Ref<SoundManager>(&sound);
    // Slot 3 stays in the list as an empty handle, so pages 4 to 6 keep their numbers.
    for (int i = 0; i < 7; ++i)
        handler.pages.push_back(i == 3 ? engine::Ref<engine::SceneObject>() : MakePage(e, canvas, i, i == 0 || i == 2));
    auto& curtain = e.CreateObject("Curtain", &canvas, false);
    auto& fade = curtain.AddComponent<engine::Animator>();
    fade.controller = CurtainController();
    handler.fadeAnimator = engine::Ref<engine::Animator>(&fade);
    // Both sound buttons are created active; the controller's start has to hide the one that does
    // not apply.
    handler.sounOn = engine::Ref<engine::SceneObject>(&e.CreateObject("SoundOn", &canvas));
    handler.soundOff = engine::Ref<engine::SceneObject>(&e.CreateObject("SoundOff", &canvas));
    handler.testVideoButton =
        engine::Ref<engine::Button>(&e.CreateObject("TestVideo", &canvas).AddComponent<engine::Button>());
    // Cleared when the controller starts.
    handler.lcskipbtn = true;
    handler.totalFails = 4;
}

void PageSceneTest::Load(const std::string& scene) {
    // Loads at once instead of at the end of a frame, which is why two frames do here and
    // FinishSceneLoad runs three.
    engine.scenes().LoadNow(engine.scenes().IndexOf(scene));
    device.RunFrames(2);
}

void PageSceneTest::FinishSceneLoad() { device.RunFrames(3); }

std::string PageSceneTest::Music() const { return Playing(sound().MUSICSOURCE[0].get()); }

// Reads the flag even when the source is silent, so it means something only together with Music().
bool PageSceneTest::MusicLoops() const { return sound().MUSICSOURCE[0]->loop; }

}  // namespace testing_support
