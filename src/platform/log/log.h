#pragma once
// Diagnostic lines at info or error level: a literal label followed by a value. They can be
// switched off as a whole, and tests capture them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/log_text.h"

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    bool problem = false;  // a platform problem (see Log::Problem)
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    template <class... Parts>
    void Info(std::string_view label, const Parts&... parts) { Info(Join(label, parts...)); }
    template <class... Parts>
    void Error(std::string_view label, const Parts&... parts) { Error(Join(label, parts...)); }
    // A problem of the platform the player must hear of (the store, level files, the window,
    // audio): an error line written even while the log is switched off, and printed to standard
    // error when there is no sink.
    void Problem(std::string_view text) { WriteProblem(text); }
    template <class... Parts>
    void Problem(std::string_view label, const Parts&... parts) { WriteProblem(Join(label, parts...)); }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    // Lines go to the sink; without one only problems are printed, to standard error.
    void SetSink(Sink sink) { sink_ = std::move(sink); }
    // Keeps every line written from now on (tests read them back).
    void StartCapture() { capturing_ = true; }
    const std::vector<LogLine>& captured() const { return captured_; }
    bool Contains(std::string_view text) const;
    void ClearCaptured() { captured_.clear(); }

private:
    template <class... Parts>
    static std::string Join(std::string_view label, const Parts&... parts) {
        std::string out(label);
        (out += ... += ToLogText(parts));
        return out;
    }
    void Write(LogLevel level, std::string_view text);
    void WriteProblem(std::string_view text);

    bool enabled_ = true;
    bool capturing_ = false;
    Sink sink_;
    std::vector<LogLine> captured_;
};

}  // namespace engine
