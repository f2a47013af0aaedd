/*
 * Converts a run's settings to name and text pairs for a recording, and back again for a replay.
 * Both directions use the same names and spellings, so a change to one needs the same change in
 * the other.
 */
#include "app/recording_facts.h"

#include <charconv>

namespace app {
namespace {

template <class T>
bool ParseWhole(const std::string& text, T& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end check refuses trailing text: "12" passes, "12x" stops at the x and fails. A number
    // too large for T fails through the error code.
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

std::string Missing(const char* fact) { return std::string("the recording has no valid \"") + fact + "\" fact"; }

}  // namespace

std::vector<std::pair<std::string, std::string>> RecordingFacts(const AppOptions& options,
                                                                const std::string& levelsVersion) {
    return {
        {"levels", levelsVersion},
        {"seed", std::to_string(options.seed)},
        {"level", std::to_string(options.level)},
        {"dev", options.developmentKeys ? "1" : "0"},
        {"videos", options.videos == BotVideos::None ? "none" : "load"},
    };
}

std::optional<std::string> ReplayOptions(const engine::InputRecording& recording, const std::string& levelsVersion,
                                         AppOptions& options) {
    const std::string recorded = recording.Fact("levels");
    if (recorded.empty()) return Missing("levels");
    if (recorded != levelsVersion)
        return "it was recorded on other level files (version " + recorded + "; these are version " + levelsVersion +
               "): play it with the levels it was made on (--levels DIR)";
    if (!ParseWhole(recording.Fact("seed"), options.seed)) return Missing("seed");
    // Options are filled fact by fact, so a refusal here leaves the seed already replaced.
    if (!ParseWhole(recording.Fact("level"), options.level) || options.level < 0) return Missing("level");
    const std::string dev = recording.Fact("dev");
    if (dev != "0" && dev != "1") return Missing("dev");
    options.developmentKeys = dev == "1";
    const std::string videos = recording.Fact("videos");
    if (videos != "none" && videos != "load") return Missing("videos");
    // Any mode but None was written as "load", so it comes back as Complete.
    options.videos = videos == "none" ? BotVideos::None : BotVideos::Complete;
    return std::nullopt;
}

}  // namespace app
