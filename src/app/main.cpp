/*
 * Parses the command line and runs the game with it, whose status becomes the process's own.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_app.h"
#include "app/shutdown_signals.h"
#include "platform/log/log_text.h"

int main(int argc, char** argv) {
    app::CatchShutdownSignals();
    std::vector<std::string> arguments(argv + 1, argv + argc);
    auto parsed = app::ParseCommandLine(arguments);
    if (auto* error = std::get_if<app::CommandLineError>(&parsed)) {
        std::cerr << "roadblocks: " << engine::EscapeControlCharacters(error->message) << "\n";
        return 2;
    }
    // std::get throws on the other alternative, so the error has to be ruled out first; the
    // reference needs parsed to stay alive.
    const auto& options = std::get<app::AppOptions>(parsed);
    if (options.help) {
        std::cout << app::UsageText();
        return 0;
    }
    app::GameApp game(options, std::cout, std::cerr);
    return game.Run();
}
