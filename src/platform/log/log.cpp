/*
 * Passes each line to the capture list and the sink, where set; ordinary lines stop at the enabled
 * switch, problems do not.
 */
#include "platform/log/log.h"

#include <cstdio>

namespace engine {

void Log::Write(LogLevel level, std::string_view text) {
    if (!enabled_) return;
    LogLine line{level, std::string(text)};
    if (capturing_) captured_.push_back(line);
    if (sink_) sink_(line);
}

void Log::WriteProblem(std::string_view text) {
    // The final true marks the line as a problem, setting it apart from ordinary errors.
    LogLine line{LogLevel::Error, std::string(text), true};
    if (capturing_) captured_.push_back(line);
    if (sink_)
        sink_(line);
    else
        std::fprintf(stderr, "[error] %s\n", EscapeControlCharacters(line.text).c_str());
}

bool Log::Contains(std::string_view text) const {
    for (const auto& l : captured_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
