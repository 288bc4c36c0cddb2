// Reading a whole file into memory.
#include "base/core/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/core/translation.h"

namespace boravin {

namespace {

// Stands for "not a regular file" among errno values, which are all positive.
constexpr int kNotRegular = -1;

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path, std::string* reason) {
  const auto fail = [&](int error) -> std::optional<std::string> {
    if (reason) *reason = error == kNotRegular ? Tr("not a regular file") : std::strerror(error);
    return std::nullopt;
  };
  // Opened without blocking, so that a pipe nobody writes to is refused instead of waited for.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    const int error = errno;
    struct stat info {};
    // A socket cannot be opened at all: say what it is rather than the open's words.
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) return fail(kNotRegular);
    return fail(error);
  }
  struct stat info {};
  std::optional<std::string> bytes;
  int error = 0;
  if (::fstat(fd, &info) != 0) {
    error = errno;
  } else if (!S_ISREG(info.st_mode)) {
    error = S_ISDIR(info.st_mode) ? EISDIR : kNotRegular;
  } else if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    error = errno;
  } else {
    std::string content;
    // One byte beyond the size it has now, so that the read which finds the end needs no larger
    // buffer: growing a whole project's bytes to look one byte further copies all of them.
    content.resize(static_cast<size_t>(info.st_size) + 1);
    size_t done = 0;
    // The file may grow or shrink while it is read: read until its end.
    while (true) {
      if (done == content.size()) content.resize(content.size() + 65536);
      const ssize_t n = ::read(fd, content.data() + done, content.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) error = errno;
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    if (error == 0) {
      content.resize(done);
      bytes = std::move(content);
    }
  }
  ::close(fd);
  // Returned by name, so the bytes are moved out, never copied.
  if (error != 0) return fail(error);
  return bytes;
}

}  // namespace boravin
