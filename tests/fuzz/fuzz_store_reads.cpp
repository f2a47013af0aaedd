// Any bytes as the store's file: opening it (checking, repairing) and the typed reads of the
// game's keys must answer a value or the default, never crash, and never leave a file the next
// open cannot use.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log/log.h"
#include "platform/store/sqlite_prefs.h"

namespace {
const char* const kKeys[] = {"totalCoins", "vehicleBought", "challangesDone", "_keysCollected", "musicIsOn",
                             "IsRated", "DayKey", "_dailyTimer", "", "k"};

std::filesystem::path Directory() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::filesystem::path d = base / ("rb-fuzz-store-" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path dir = Directory();
    for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(entry);
    const std::filesystem::path file = dir / "prefs.db";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Log log;
    log.SetSink([](const engine::LogLine&) {});
    {
        engine::SqlitePrefs prefs(file, log, std::chrono::milliseconds(0));
        for (const char* key : kKeys) {
            (void)prefs.GetInt(key, -1);
            (void)prefs.GetString(key, "default");
            (void)prefs.HasKey(key);
        }
        // Whatever the bytes were, a repair leaves a file the game can save to.
        if (!prefs.persistent() || !prefs.SetInt("totalCoins", 7)) std::abort();
    }
    engine::SqlitePrefs again(file, log, std::chrono::milliseconds(0));
    if (!again.persistent() || again.GetInt("totalCoins") != 7) std::abort();
    return 0;
}
