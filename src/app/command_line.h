#pragma once
// Parses the command line; a bad flag or value is a message for the player, not a crash.
#include <string>
#include <variant>
#include <vector>

#include "app/app_options.h"

namespace app {

struct CommandLineError {
    std::string message;
};

std::variant<AppOptions, CommandLineError> ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageText();

}  // namespace app
