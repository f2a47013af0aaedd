/*
 * Gives the store tests a private place on disk and whole-file reads and writes, so they can plant
 * damaged files and compare bytes.
 */
#pragma once
// A fresh directory of its own for one test, removed with everything in it afterwards.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine::testing_store {

class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "rb-test-XXXXXX").string();
        // mkdtemp fills in the X's in place, which is why pattern is a writable string.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch directory");
        path_ = pattern;
    }
    // Two owners would both delete the same tree.
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory() {
        // Taking the error code keeps the destructor from throwing.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// A file that cannot be opened reads as an empty string.
inline std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the old content; missing parent directories are not created.
inline void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace engine::testing_store
