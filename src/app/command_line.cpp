/*
 * Turns the argument list into AppOptions through a table that maps each option name to a small
 * function writing its field. The parser looks a name up, fetches a value if the entry wants one
 * and lets the entry judge it; the first failure ends parsing with a message. Checks across
 * options run only after all arguments are stored, so the order on the command line does not
 * matter to them. The usage text is written by hand apart from the table, so a new option needs an
 * entry in both.
 */
#include "app/command_line.h"

#include <charconv>
#include <functional>
#include <map>

namespace app {
namespace {

// Succeeds only when the whole text is the number: from_chars must report no error and stop at the
// very end. An empty text, a leading space, a plus sign or a value too large for T fails. For 12x
// the result is false although out already holds 12, so a caller must not use out after a failure.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// No screen is wider or taller than this; the window system refuses larger windows outright.
constexpr int kLargestWindowSide = 16384;

// Splits at the first x: 540x960 gives 540 and 960, while 540x960x2 fails because 960x2 is not a
// number to its end. The range tests stand last in the condition, so they look only at sides that
// were really parsed. A failure may leave width or height changed, which does no harm as long as
// the caller drops the options, as the parser does.
bool ParseSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto fits = [](int side) { return side > 0 && side <= kLargestWindowSide; };
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && fits(width) &&
           fits(height);
}

// One row of the option table. apply gets an empty text when takesValue is false, and its false
// result means a bad value. valueHint is quoted in the messages about a missing or bad value, so
// only options that take one need it.
struct Flag {
    bool takesValue;
    std::function<bool(AppOptions&, const std::string&)> apply;
    const char* valueHint;
};

// Built on the first call and shared by later ones. The map does not change afterwards, so
// iterators into it stay valid while the parser works.
const std::map<std::string, Flag>& Flags() {
    // The switches return the result of their assignment, which is true, so a switch is not
    // reported as a bad value.
    static const std::map<std::string, Flag> flags = {
        {"--headless", {false, [](AppOptions& o, const std::string&) { return o.headless = true; }, ""}},
        {"--autoplay", {true, [](AppOptions& o, const std::string& v) {
                            int n = 0;
                            // Parsed into a local first, because a set autoplayLevels is itself
                            // the sign of an autoplay run. It is filled only with an accepted
                            // count of at least 1.
                            if (!ParseNumber(v, n) || n < 1) return false;
                            o.autoplayLevels = n;
                            return true;
                        }, "N"}},
        {"--data-dir", {true, [](AppOptions& o, const std::string& v) { o.dataDirectory = v; return !v.empty(); }, "DIR"}},
        {"--levels", {true, [](AppOptions& o, const std::string& v) { o.levelsDirectory = v; return !v.empty(); }, "DIR"}},
        {"--level", {true, [](AppOptions& o, const std::string& v) { return ParseNumber(v, o.level) && o.level > 0; }, "N"}},
        {"--seed", {true, [](AppOptions& o, const std::string& v) { return ParseNumber(v, o.seed); }, "S"}},
        {"--fail-every", {true, [](AppOptions& o, const std::string& v) {
                              // Zero is refused because it is the stored value for never giving
                              // up, which leaving the option out already means.
                              return ParseNumber(v, o.failEvery) && o.failEvery > 0;
                          }, "K"}},
        {"--videos", {true, [](AppOptions& o, const std::string& v) {
                          static const std::map<std::string, BotVideos> kinds = {
                              {"complete", BotVideos::Complete}, {"close", BotVideos::Close}, {"none", BotVideos::None}};
                          // Matched exactly, so Complete with a capital letter is a bad value.
                          auto kind = kinds.find(v);
                          if (kind == kinds.end()) return false;
                          o.videos = kind->second;
                          return true;
                      }, "complete|close|none"}},
        {"--buy-vehicles", {false, [](AppOptions& o, const std::string&) { return o.buyVehicles = true; }, ""}},
        {"--from-menu", {false, [](AppOptions& o, const std::string&) { return o.fromMenu = true; }, ""}},
        {"--json", {false, [](AppOptions& o, const std::string&) { return o.json = true; }, ""}},
        {"--size", {true, [](AppOptions& o, const std::string& v) { return ParseSize(v, o.width, o.height); },
                    "WxH, each 1 to 16384"}},
        {"--fullscreen", {false, [](AppOptions& o, const std::string&) { return o.fullscreen = true; }, ""}},
        {"--dev", {false, [](AppOptions& o, const std::string&) { return o.developmentKeys = true; }, ""}},
        {"--screenshot", {true, [](AppOptions& o, const std::string& v) { o.screenshotFile = v; return !v.empty(); }, "FILE"}},
        {"--frames", {true, [](AppOptions& o, const std::string& v) {
                          return ParseNumber(v, o.screenshotFrames) && o.screenshotFrames > 0;
                      }, "N"}},
        {"--clock", {true, [](AppOptions& o, const std::string& v) { return (o.clock = engine::ParseIso8601(v)).has_value(); },
                     "YYYY-MM-DDTHH:MM:SS+HH:MM"}},
        {"--daily", {false, [](AppOptions& o, const std::string&) { return o.daily = true; }, ""}},
        {"--chests", {false, [](AppOptions& o, const std::string&) { return o.chests = true; }, ""}},
        {"--undo-every", {true, [](AppOptions& o, const std::string& v) {
                              // Every slide taken back would never finish a level.
                              return ParseNumber(v, o.undoEvery) && o.undoEvery >= 2;
                          }, "K, at least 2"}},
        {"--hints", {false, [](AppOptions& o, const std::string&) { return o.hints = true; }, ""}},
        {"--record", {true, [](AppOptions& o, const std::string& v) { o.recordFile = v; return !v.empty(); }, "FILE"}},
        {"--replay", {true, [](AppOptions& o, const std::string& v) { o.replayFile = v; return !v.empty(); }, "FILE"}},
        {"--help", {false, [](AppOptions& o, const std::string&) { return o.help = true; }, ""}},
    };
    return flags;
}

}  // namespace

// Reads the arguments from left to right, and a repeated option overwrites the earlier one:
// --level 3 --level 5 leaves level 5. On an error the half-filled options are dropped and only the
// message is returned.
std::variant<AppOptions, CommandLineError> ParseCommandLine(const std::vector<std::string>& arguments) {
    AppOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Names must match in full. A value is the next argument and not part of the name, so
        // --level=3 is an unknown option.
        auto it = Flags().find(name);
        if (it == Flags().end()) return CommandLineError{"unknown option '" + name + "' (see --help)"};
        std::string value;
        if (it->second.takesValue) {
            if (i + 1 >= arguments.size()) return CommandLineError{name + " needs a value " + it->second.valueHint};
            // Steps i onto the value, so the loop's own increment then lands on the next option:
            // in --level 7 --dev, i goes from 0 to 1 here and to 2 in the loop. Only exact option
            // names are refused as values below; a text such as -5 still reaches the option's own
            // check.
            value = arguments[++i];
            // "--data-dir --headless" forgot the folder; taking the next option as one would
            // make a directory named after it.
            if (Flags().count(value))
                return CommandLineError{name + " needs a value " + it->second.valueHint + " before " + value};
        }
        if (!it->second.apply(options, value))
            return CommandLineError{"bad value '" + value + "' for " + name + " (expected " + it->second.valueHint + ")"};
    }
    // A file name that is not empty stands for the option having been given. This holds because
    // the table refuses an empty name for --replay.
    const bool replay = !options.replayFile.empty();
    if (options.json && !options.autoplayLevels && !replay)
        return CommandLineError{"--json reports an --autoplay or --replay run"};
    // A replay starts as its recording did; these would make it another run.
    if (replay && (options.autoplayLevels || !options.recordFile.empty() || options.clock || options.level ||
                   options.seed != AppOptions{}.seed))
        return CommandLineError{"--replay plays a recording as it was made: it takes no --autoplay, --record, "
                                "--clock, --level or --seed"};
    // These compare with the default values instead of noting which options were typed, so
    // --videos complete without --autoplay passes. A replay has already been refused together with
    // --autoplay above, so with a replay any of these settings ends here too.
    if ((options.failEvery || options.videos != BotVideos::Complete || options.buyVehicles || options.fromMenu ||
         options.undoEvery || options.hints) &&
        !options.autoplayLevels)
        return CommandLineError{
            "--fail-every, --videos, --buy-vehicles, --from-menu, --undo-every and --hints steer an --autoplay run"};
    // Kept apart from the check above so that the message names just these two options.
    if ((options.daily || options.chests) && !options.autoplayLevels)
        return CommandLineError{"--daily and --chests tell the --autoplay bot what to do"};
    return options;
}

// The sizes, seed and other defaults named in this text are copies, not read from AppOptions, so a
// changed default must be changed here as well. The raw string is printed as it stands, line
// breaks and column alignment included.
std::string UsageText() {
    return R"(Usage: roadblocks [options]

Road Blocks: slide the road blocks until the road is whole.

Options:
  --data-dir DIR     keep saved progress in DIR (default: $XDG_DATA_HOME/roadblocks,
                     else ~/.local/share/roadblocks)
  --levels DIR       read the level files from DIR (default: the shipped levels/)
  --size WxH         window size in pixels (default 540x960)
  --fullscreen       start in fullscreen (F11 toggles, Esc leaves it)
  --dev              development keys (L completes the level, Delete resets the tutorial)
                     and diagnostic lines on standard error
  --level N          play level N at every level start (to try a level you are making)
  --seed S           seed of the game's random numbers (default 1)
  --headless         run without a window
  --autoplay N       a bot plays up to N levels through the real input path, from the boot
                     scene through Next, printing one line per event
  --fail-every K     with --autoplay: give up every K-th level from the pause page, then
                     take the offers that follow (continue, skip for a video, retry)
  --videos WHAT      with --autoplay: every rewarded video is watched to the end (complete,
                     the default), closed early (close), or never loads (none)
  --buy-vehicles     with --autoplay: at a level start, open the garage from the in-game
                     vehicle button and buy each coin vehicle the wallet pays for, then
                     drive the last one bought
  --from-menu        with --autoplay: enter the game through the menu's level-select page:
                     the garage from there and back (buying with --buy-vehicles), then the
                     next level (through the loading screen)
  --undo-every K      with --autoplay: take back every K-th slide with the undo key (K at
                     least 2; not on the tutorial levels)
  --hints            with --autoplay: ask for the free hint at a level's first slide and for a
                     paid one (a video, per --videos) at its fourth, and follow them
  --json             with --autoplay: end with a JSON object of the saved keys and counters
  --daily            with --autoplay: the bot claims the daily bonus at every level start
  --chests           with --autoplay: the bot opens the chest room whenever it holds three keys
                     and takes its keys video per --videos
  --clock TIME       start the game's clock at TIME (2026-06-01T09:00:00+02:00) instead of
                     the machine's time; it then runs with the game, so saves can be driven
                     across days
  --record FILE      write this run's input, frame by frame, to FILE when the game ends (a
                     bug report that plays again)
  --replay FILE      play a recording headless, exactly as it was made, from the save it
                     started with (the saved progress here is not touched); with --json, end
                     with the same JSON object as --autoplay
  --screenshot FILE  render --frames N frames (after --autoplay or --replay, if given) and
                     write a PNG
  --frames N         frames to render before the screenshot (default 1)
  --help             show this help
)";
}

}  // namespace app
