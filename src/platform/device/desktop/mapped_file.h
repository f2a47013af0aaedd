#pragma once
// A file's bytes, read-only for as long as they are held: mapped where the system can, so only
// the pages that are read take memory (a font's outlines for the few characters shown), and
// read whole where it cannot (the browser).
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class MappedFile {
public:
    // Null when the file cannot be opened or read, or is empty.
    static std::unique_ptr<MappedFile> Open(const std::string& path);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    const unsigned char* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    MappedFile() = default;

    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
    std::vector<unsigned char> bytes_;  // the bytes when read whole; empty when mapped
};

}  // namespace engine
