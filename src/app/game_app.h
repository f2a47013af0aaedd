#pragma once
// One run of the game: the engine with its store, the scenes, and either the headless bot or a
// window.
#include <memory>
#include <optional>
#include <ostream>

#include "app/app_options.h"
#include "platform/core/engine.h"

namespace app {

class GameApp {
public:
    GameApp(const AppOptions& options, std::ostream& out, std::ostream& err);
    // The process exit status.
    int Run();

private:
    int RunAutoplay();
    // The exit status when the game cannot start.
    std::optional<int> Boot();

    AppOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    engine::Engine engine_;
};

}  // namespace app
