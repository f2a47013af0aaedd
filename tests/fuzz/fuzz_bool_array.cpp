// Any text as a saved boolean array: reading it gives flags or the default, and the flags read
// write back to a record that reads as the same flags.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "economy/prefs_codec.h"
#include "platform/core/base64.h"
#include "platform/core/engine.h"
#include "platform/store/prefs_service.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Engine engine;
    const std::string saved(reinterpret_cast<const char*>(data), size);
    engine::CurrentPrefs().SetString("vehicleBought", saved);
    const std::vector<bool> flags = PrefsCodec::GetBoolArray("vehicleBought");
    const std::vector<bool> withDefault = PrefsCodec::GetBoolArray("vehicleBought", true, 5);
    if (!flags.empty() && withDefault != flags) std::abort();
    PrefsCodec::SetBoolArray("again", flags);
    if (PrefsCodec::GetBoolArray("again") != flags) std::abort();
    return 0;
}
