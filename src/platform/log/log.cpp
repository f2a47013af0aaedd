#include "platform/log/log.h"

#include <cstdio>

namespace engine {

void Log::Write(LogLevel level, std::string_view text) {
    if (!enabled_) return;
    LogLine line{level, std::string(text)};
    if (capturing_) captured_.push_back(line);
    if (sink_)
        sink_(line);
    else if (echo_)
        std::fprintf(stderr, "%s %s\n", level == LogLevel::Error ? "[error]" : "[info]", line.text.c_str());
}

bool Log::Contains(std::string_view text) const {
    for (const auto& l : captured_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
