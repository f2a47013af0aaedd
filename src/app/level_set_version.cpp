#include "app/level_set_version.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <system_error>
#include <vector>

#include "levels/level_file_bytes.h"

namespace app {
namespace {

// 64-bit FNV-1a: small, stable on every platform, and enough to tell level sets apart.
void Mix(std::uint64_t& hash, const std::string& bytes) {
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    // The length ends each part, so "ab"+"c" and "a"+"bc" differ.
    for (int i = 0; i < 8; ++i) {
        hash ^= static_cast<unsigned char>(bytes.size() >> (8 * i));
        hash *= 0x100000001b3ull;
    }
}

}  // namespace

std::string LevelSetVersion(const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".json") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const auto& file : files) {
        auto bytes = levels::readLevelBytes(file);
        if (!bytes) continue;
        Mix(hash, file.filename().string());
        Mix(hash, bytes.value());
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace app
