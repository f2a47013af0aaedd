/*
 * Turns a recording into lines of text and back. WriteRecording puts out a head line, the facts
 * and saved values, the changes and events merged by frame, and an end line with the frame count.
 * ReadRecording hands the stream to a Reader, which splits each line into words, picks a handler
 * by the first word and stops at the first error. The handlers fill one InputRecording and share
 * the last frame seen, so their lines must come in frame order. A text without its end line is
 * refused.
 */
#include "platform/replay/input_recording.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sstream>

#include "platform/core/base64.h"

namespace engine {
namespace {

// First word of the head line; the writer and the reader both use it, so changing it makes older
// recordings unreadable.
constexpr const char* kMagic = "input-recording";

// Nine significant digits give every float back exactly.
std::string FloatText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

// The whole text must be a number: for "1.5x" strtof stops at the x, `end` falls short of the
// text's end and the result is false. Infinity and NaN parse, but isfinite turns them down.
bool ParseFloat(const std::string& text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so an old value would
    // look like a failure.
    errno = 0;
    out = std::strtof(text.c_str(), &end);
    return errno == 0 && end == text.c_str() + text.size() && std::isfinite(out);
}

bool ParseCount(const std::string& text, std::uint64_t& out) {
    // The largest 19-digit number, 9999999999999999999, still fits in 64 bits, so the loop below
    // cannot overflow. Signs fail the digit check.
    if (text.empty() || text.size() > 19) return false;
    out = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return true;
}

// A count that also fits an int. Screen widths and heights are read with it too.
bool ParseKeyCode(const std::string& text, int& out) {
    std::uint64_t value = 0;
    if (!ParseCount(text, value) || value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(value);
    return true;
}

// A name written as one word: no spaces, no control characters.
bool IsWord(const std::string& text) {
    if (text.empty()) return false;
    // Read as unsigned so that bytes of 128 and above, as in UTF-8 names, are not taken for
    // negative numbers and refused.
    for (unsigned char c : text)
        if (c <= ' ' || c == 127) return false;
    return true;
}

std::string TextOf(const std::string& value) {
    return value.empty() ? "-" : Base64Encode(std::vector<std::uint8_t>(value.begin(), value.end()));
}

const char* KindName(InputEvent::Kind kind) {
    switch (kind) {
        case InputEvent::Kind::Down: return "down";
        case InputEvent::Kind::Up: return "up";
        case InputEvent::Kind::Move: return "move";
        case InputEvent::Kind::Key: return "key";
    }
    // Reached only by a value outside the enum; the reader refuses this word as an unknown event.
    return "?";
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Reads one recording from one stream. Read moves the result out at the end, so a Reader serves
// for a single call.
class Reader {
public:
    explicit Reader(std::istream& in) : in_(in) {}

    std::variant<InputRecording, RecordingReadError> Read() {
        std::string line;
        if (!std::getline(in_, line)) return Error("the file is empty, not a recording");
        ++lineNumber_;
        auto head = Words(line);
        std::uint64_t version = 0;
        if (head.size() != 2 || head[0] != kMagic || !ParseCount(head[1], version))
            return Error("not a recording (it should start with \"" + std::string(kMagic) + " " +
                         std::to_string(InputRecording::kVersion) + "\")");
        // Checked before any other line is read, so a different format gets this message and not a
        // complaint about some later line.
        if (version != InputRecording::kVersion)
            return Error("recording format " + head[1] + " is not known to this game (it reads format " +
                         std::to_string(InputRecording::kVersion) + ")");
        while (std::getline(in_, line)) {
            ++lineNumber_;
            // Even an empty line counts here. The line break that closes the end line does not, as
            // getline then finds nothing more to read.
            if (ended_) return Error("text after the end line");
            if (line.empty()) continue;
            if (auto error = Line(Words(line))) {
                // A file cut short in the middle of its last line is not a bad line.
                if (in_.eof()) return Error("the recording is cut short in the middle of this line");
                return *error;
            }
        }
        // Catches a file cut exactly between two lines, where each line that is left reads well.
        if (!ended_) return Error("the recording stops before its end line (cut short?)");
        return std::move(recording_);
    }

private:
    RecordingReadError Error(const std::string& message) const { return {lineNumber_, message}; }

    // Handles one line by its first word. An empty result means the line was good and its content
    // is now in recording_.
    std::optional<RecordingReadError> Line(const std::vector<std::string>& w) {
        const std::string& kind = w[0];
        if (kind == "fact") return Fact(w);
        if (kind == "save") return Save(w);
        if (kind == "dt") return FrameTime(w);
        if (kind == "screen") return Screen(w);
        if (kind == "clock") return Clock(w);
        if (kind == "frame") return Event(w);
        if (kind == "end") return End(w);
        return Error("unknown line \"" + kind + "\"");
    }

    std::optional<RecordingReadError> Fact(const std::vector<std::string>& w) {
        if (w.size() != 3) return Error("a fact is \"fact NAME VALUE\", each one word");
        recording_.facts.emplace_back(w[1], w[2]);
        return std::nullopt;
    }

    // Int values must fit 32 bits; text values come as Base64, with "-" for an empty text.
    std::optional<RecordingReadError> Save(const std::vector<std::string>& w) {
        if (w.size() != 4 || (w[1] != "int" && w[1] != "text"))
            return Error("a saved value is \"save int KEY NUMBER\" or \"save text KEY BASE64\"");
        if (w[1] == "int") {
            char* end = nullptr;
            errno = 0;
            long long value = std::strtoll(w[3].c_str(), &end, 10);
            // Parsed wide and then checked, so 2147483648 is refused here and not wrapped to a
            // negative number by the cast.
            if (errno != 0 || end != w[3].c_str() + w[3].size() || value < std::numeric_limits<std::int32_t>::min() ||
                value > std::numeric_limits<std::int32_t>::max())
                return Error("\"" + w[3] + "\" is not a 32-bit whole number");
            recording_.startingSave.emplace_back(w[2], PrefValue{static_cast<std::int32_t>(value)});
            return std::nullopt;
        }
        std::string text;
        if (w[3] != "-") {
            auto bytes = Base64Decode(w[3]);
            if (!bytes) return Error("the text of " + w[2] + " is not Base64");
            text.assign(bytes->begin(), bytes->end());
        }
        recording_.startingSave.emplace_back(w[2], PrefValue{text});
        return std::nullopt;
    }

    std::optional<RecordingReadError> FrameTime(const std::vector<std::string>& w) {
        FrameTimeChange change{};
        // The word count is tested first, which keeps w[1] and w[2] within the vector; the later
        // handlers do the same.
        if (w.size() != 3 || !ParseCount(w[1], change.frame) || !ParseFloat(w[2], change.seconds) ||
            change.seconds <= 0)
            return Error("a frame time is \"dt FRAME SECONDS\" with SECONDS above 0");
        if (!InOrder(change.frame)) return Error("frame " + w[1] + " comes before an earlier line's frame");
        recording_.frameTimes.push_back(change);
        return std::nullopt;
    }

    std::optional<RecordingReadError> Screen(const std::vector<std::string>& w) {
        ScreenChange change{};
        if (w.size() != 4 || !ParseCount(w[1], change.frame) || !ParseKeyCode(w[2], change.width) ||
            !ParseKeyCode(w[3], change.height) || change.width < 1 || change.height < 1)
            return Error("a screen size is \"screen FRAME WIDTH HEIGHT\" in whole pixels");
        if (!InOrder(change.frame)) return Error("frame " + w[1] + " comes before an earlier line's frame");
        recording_.screens.push_back(change);
        return std::nullopt;
    }

    // The moment may be negative, for times before 1970. Each step runs only if the one before it
    // succeeded, and `change` is stored only when all of them did.
    std::optional<RecordingReadError> Clock(const std::vector<std::string>& w) {
        ClockChange change{};
        char* end = nullptr;
        bool good = w.size() == 4 && ParseCount(w[1], change.frame);
        if (good) {
            errno = 0;
            long long utc = std::strtoll(w[2].c_str(), &end, 10);
            good = errno == 0 && end == w[2].c_str() + w[2].size();
            change.utcSeconds = utc;
        }
        if (good) {
            errno = 0;
            long offset = std::strtol(w[3].c_str(), &end, 10);
            // A day either way covers every zone there is.
            good = errno == 0 && end == w[3].c_str() + w[3].size() && offset >= -86400 && offset <= 86400;
            change.offsetSeconds = static_cast<std::int32_t>(offset);
        }
        if (!good) return Error("a clock reading is \"clock FRAME UTC-SECONDS OFFSET-SECONDS\"");
        if (!InOrder(change.frame)) return Error("frame " + w[1] + " comes before an earlier line's frame");
        recording_.clocks.push_back(change);
        return std::nullopt;
    }

    // A key event has four words, as in "frame 12 key 27", and a pointer event five, as in "frame
    // 12 down 100 250.5". Both go into the same list, so their order within a frame is kept.
    std::optional<RecordingReadError> Event(const std::vector<std::string>& w) {
        RecordedEvent e{};
        if (w.size() < 3 || !ParseCount(w[1], e.frame)) return Error("an event is \"frame FRAME KIND ...\"");
        if (!InOrder(e.frame)) return Error("frame " + w[1] + " comes before an earlier line's frame");
        const std::string& kind = w[2];
        if (kind == "key") {
            e.event.kind = InputEvent::Kind::Key;
            if (w.size() != 4 || !ParseKeyCode(w[3], e.event.key)) return Error("a key event is \"frame FRAME key CODE\"");
        } else {
            if (kind == "down")
                e.event.kind = InputEvent::Kind::Down;
            else if (kind == "up")
                e.event.kind = InputEvent::Kind::Up;
            else if (kind == "move")
                e.event.kind = InputEvent::Kind::Move;
            else
                return Error("unknown event \"" + kind + "\"");
            if (w.size() != 5 || !ParseFloat(w[3], e.event.position.x) || !ParseFloat(w[4], e.event.position.y))
                return Error("a pointer event is \"frame FRAME " + kind + " X Y\"");
        }
        recording_.events.push_back(e);
        return std::nullopt;
    }

    // Checks what can only be known once every line is in, then marks the text as complete.
    std::optional<RecordingReadError> End(const std::vector<std::string>& w) {
        if (w.size() != 2 || !ParseCount(w[1], recording_.frameCount)) return Error("the end line is \"end FRAMES\"");
        // Frames count from 0, so if the last line seen was for frame 4, at least 5 frames are
        // needed.
        if (recording_.frameCount < lastFrame_ + (sawFrame_ ? 1 : 0))
            return Error("the recording ends before its last event's frame");
        // A change only says what holds from its frame on, so without one at frame 0 the first
        // frames would have no time to run with. The clock check below has the same reason.
        if (recording_.frameCount > 0 && (recording_.frameTimes.empty() || recording_.frameTimes.front().frame != 0))
            return Error("the first frame has no frame time");
        if (recording_.frameCount > 0 && (recording_.clocks.empty() || recording_.clocks.front().frame != 0))
            return Error("the first frame has no clock reading");
        ended_ = true;
        return std::nullopt;
    }

    // One order for dt, screen, clock and frame lines together: after a line for frame 7, another
    // for 7 is fine and one for 6 is an error. The player depends on it, since its cursors never
    // go back.
    bool InOrder(std::uint64_t frame) {
        if (sawFrame_ && frame < lastFrame_) return false;
        sawFrame_ = true;
        lastFrame_ = frame;
        return true;
    }

    std::istream& in_;
    InputRecording recording_;
    int lineNumber_ = 0;
    std::uint64_t lastFrame_ = 0;
    // Tells a text with no frame lines, which may end at 0 frames, from one whose last frame is 0,
    // which needs at least 1.
    bool sawFrame_ = false;
    bool ended_ = false;
};

}  // namespace

// The first match wins when a name occurs twice. A fact whose value is empty looks the same as a
// missing one.
std::string InputRecording::Fact(const std::string& name) const {
    for (const auto& [key, value] : facts)
        if (key == name) return value;
    return "";
}

void WriteRecording(const InputRecording& recording, std::ostream& out) {
    out << kMagic << " " << InputRecording::kVersion << "\n";
    // Facts that are not single words are left out without notice, because they would split into
    // the wrong number of words and make the whole file unreadable.
    for (const auto& [name, value] : recording.facts)
        if (IsWord(name) && IsWord(value)) out << "fact " << name << " " << value << "\n";
    for (const auto& [key, value] : recording.startingSave) {
        if (!IsWord(key)) continue;
        // A value that is neither a number nor a text gets no line.
        if (const auto* number = std::get_if<std::int32_t>(&value))
            out << "save int " << key << " " << *number << "\n";
        else if (const auto* text = std::get_if<std::string>(&value))
            out << "save text " << key << " " << TextOf(*text) << "\n";
    }
    // The changes and the events interleave in frame order, so the file reads as a timeline; at
    // one frame the changes come before that frame's events.
    struct Line {
        std::uint64_t frame;
        std::string text;
    };
    // Gathers the three kinds of change into one list, each already in its text form, so that a
    // single sort can order them.
    std::vector<Line> changes;
    for (const auto& t : recording.frameTimes)
        changes.push_back({t.frame, "dt " + std::to_string(t.frame) + " " + FloatText(t.seconds)});
    for (const auto& z : recording.screens)
        changes.push_back({z.frame, "screen " + std::to_string(z.frame) + " " + std::to_string(z.width) + " " +
                                        std::to_string(z.height)});
    for (const auto& c : recording.clocks)
        changes.push_back({c.frame, "clock " + std::to_string(c.frame) + " " + std::to_string(c.utcSeconds) + " " +
                                        std::to_string(c.offsetSeconds)});
    // Stable, so at one frame the order stays dt, screen, clock, and two clock readings for the
    // same frame keep their order. That matters because the player starts from the first and ends
    // up with the last.
    std::stable_sort(changes.begin(), changes.end(), [](const Line& a, const Line& b) { return a.frame < b.frame; });
    std::size_t next = 0;
    // `next` lives outside the lambda and only grows, so each change is written once however often
    // this is called.
    auto changesUpTo = [&](std::uint64_t frame) {
        for (; next < changes.size() && changes[next].frame <= frame; ++next) out << changes[next].text << "\n";
    };
    for (const RecordedEvent& e : recording.events) {
        // With changes at frames 0 and 3 and an event at frame 2, this writes the first change,
        // the event follows, and the second change waits for a later call. The events themselves
        // are not sorted and must already be in frame order.
        changesUpTo(e.frame);
        out << "frame " << e.frame << " " << KindName(e.event.kind);
        if (e.event.kind == InputEvent::Kind::Key)
            out << " " << e.event.key;
        else
            out << " " << FloatText(e.event.position.x) << " " << FloatText(e.event.position.y);
        out << "\n";
    }
    // Writes the changes that come after the last event, or all of them when there were no events.
    changesUpTo(std::numeric_limits<std::uint64_t>::max());
    out << "end " << recording.frameCount << "\n";
}

std::variant<InputRecording, RecordingReadError> ReadRecording(std::istream& in) { return Reader(in).Read(); }

}  // namespace engine
