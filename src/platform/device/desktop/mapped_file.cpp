/*
 * Opens a file and exposes its bytes through one pointer and size, either from a private read-only
 * mapping or from a vector filled by reading. The object owns whichever it used, so the pointer is
 * valid only while the object lives.
 */
#include "platform/device/desktop/mapped_file.h"

#include <fstream>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace engine {

std::unique_ptr<MappedFile> MappedFile::Open(const std::string& path) {
    std::unique_ptr<MappedFile> file(new MappedFile);
#ifndef __EMSCRIPTEN__
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    void* mapping = MAP_FAILED;
    // Directories, devices and empty files are refused here; mmap rejects a length of zero anyway.
    // The mapping outlives the descriptor, which can be closed at once.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        mapping = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (mapping == MAP_FAILED) return nullptr;
    file->data_ = static_cast<const unsigned char*>(mapping);
    file->size_ = static_cast<std::size_t>(info.st_size);
#else
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // Also catches the -1 that tellg returns on failure.
    if (size <= 0) return nullptr;
    file->bytes_.resize(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(file->bytes_.data()), size)) return nullptr;
    file->data_ = file->bytes_.data();
    file->size_ = file->bytes_.size();
#endif
    return file;
}

MappedFile::~MappedFile() {
#ifndef __EMSCRIPTEN__
    // An Open that failed leaves data_ null, so there is nothing to unmap.
    if (data_ && bytes_.empty()) ::munmap(const_cast<unsigned char*>(data_), size_);
#endif
}

}  // namespace engine
