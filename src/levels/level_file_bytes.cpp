#include "levels/level_file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace levels {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

Result<std::string> readLevelBytes(const std::filesystem::path& file) {
  auto fail = [&](std::string reason) { return LevelError{file.string(), "", std::move(reason)}; };
  // Non-blocking: opening a named pipe would otherwise wait for a writer.
  FileDescriptor fd(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return fail("cannot open the file");
  struct stat info {};
  if (fstat(fd.get(), &info) != 0) return fail(std::string("cannot read the file: ") + std::strerror(errno));
  if (S_ISDIR(info.st_mode)) return fail("not a file");
  if (!S_ISREG(info.st_mode)) return fail("not a regular file");
  // The size stat gives may be wrong (a file still growing, a special file system), so the read
  // itself stops one byte past the limit.
  std::string bytes;
  char buffer[16384];
  while (bytes.size() <= kMaxLevelFileBytes) {
    ssize_t got = read(fd.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return fail(std::string("cannot read the file: ") + std::strerror(errno));
    if (got == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return fail("file too large (more than " + std::to_string(kMaxLevelFileBytes) + " bytes)");
}

}  // namespace levels
