// Reading a whole file into memory.
#include "app/core/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace boravin {

std::optional<std::string> ReadFileBytes(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<std::string> bytes;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    std::string content;
    content.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    bool failed = false;
    // The file may grow or shrink while it is read: read until its end.
    while (true) {
      if (done == content.size()) content.resize(content.size() + 65536);
      const ssize_t n = ::read(fd, content.data() + done, content.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) failed = true;
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    if (!failed) {
      content.resize(done);
      bytes = std::move(content);
    }
  }
  ::close(fd);
  return bytes;
}

}  // namespace boravin
