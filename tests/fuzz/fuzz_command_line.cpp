// Any argument list (the input split at NUL bytes): the parser answers with options or a
// message, and what it accepts stays inside the bounds the game relies on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back() += static_cast<char>(data[i]);
    }
    auto parsed = app::ParseCommandLine(arguments);
    if (const auto* options = std::get_if<app::AppOptions>(&parsed)) {
        if (options->width < 1 || options->width > 16384 || options->height < 1 || options->height > 16384) std::abort();
        if (options->level < 0 || (options->autoplayLevels && *options->autoplayLevels < 1)) std::abort();
    } else if (std::get<app::CommandLineError>(parsed).message.empty()) {
        std::abort();
    }
    return 0;
}
