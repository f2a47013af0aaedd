#pragma once
// What a recording keeps of the run it was made in, beyond the input and the clock: the seed,
// the level set, the tried level, the development keys and whether videos could load. A replay
// starts its run from these, so the game plays it the same way.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/app_options.h"
#include "platform/replay/input_recording.h"

namespace app {

std::vector<std::pair<std::string, std::string>> RecordingFacts(const AppOptions& options,
                                                                const std::string& levelsVersion);

// Sets `options` as the recorded run had them; the reason when this game cannot replay it.
std::optional<std::string> ReplayOptions(const engine::InputRecording& recording, const std::string& levelsVersion,
                                         AppOptions& options);

}  // namespace app
