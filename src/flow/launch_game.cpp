#include "flow/launch_game.h"

#include "platform/core/engine.h"

void LaunchGame::Start() { StartRoutine(loadGame()); }

engine::Routine LaunchGame::loadGame() {
    auto& e = engine();
    // A load asked for from a paused page comes here at time scale 0: the bar counts real
    // seconds, and a speed that would never fill it counts as one.
    e.time().SetTimeScale(1);
    const float fill = speed > 0 ? speed : 1;
    while (true) {
        if (progress >= 1) {
            e.log().Info("loadGameScene ", sceneToLoad);
            e.scenes().Load(sceneToLoad);
            co_return;
        }
        progress += e.time().deltaTime() * fill;
        if (progressImg) progressImg->SetFillAmount(progress);
        if (loadingProgressTxt)
            loadingProgressTxt->text = "LOADING " + std::to_string(static_cast<int>(progress * 100)) + "%";
        co_await engine::EndOfFrame();
    }
}

void LaunchGame::RemapRefs(const engine::RefRemap& map) {
    map(loadingProgressTxt);
    map(progressImg);
}
