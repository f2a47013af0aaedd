#pragma once
// One run of the game: the engine with its store, the scenes, and either the headless bot, a
// replay or a window; with --record the run's input is written out when it ends.
#include <memory>
#include <optional>
#include <ostream>

#include "app/app_options.h"
#include "platform/core/engine.h"
#include "platform/replay/input_player.h"
#include "platform/replay/input_recording.h"

namespace app {

class GameApp {
public:
    GameApp(const AppOptions& options, std::ostream& out, std::ostream& err);
    // The process exit status.
    int Run();

private:
    int Play();
    int RunAutoplay();
    int RunReplay();
    // The exit status when the game cannot start.
    std::optional<int> Boot();
    std::unique_ptr<engine::Prefs> RunStore();
    // Reads the --replay file and takes the run's settings from it; the exit status on failure.
    std::optional<int> LoadReplay();
    // Whether this run keeps its input (--record, and always in the browser).
    bool Records() const;
    // Writes the --record file; false (said on standard error) when it cannot be written.
    bool SaveRecording();

    AppOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    engine::Engine engine_;
    std::optional<engine::InputRecording> replay_;
    std::unique_ptr<engine::InputPlayer> player_;
};

}  // namespace app
