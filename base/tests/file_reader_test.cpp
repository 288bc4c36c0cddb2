// The file reader: whole regular files, and an immediate refusal of anything else.
#include "base/core/file_reader.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>

#include "base/tests/temporary_folder.h"

namespace boravin {
namespace {

namespace fs = std::filesystem;

// Reads on another thread so that a reader that blocks fails the test instead of hanging it.
std::optional<std::string> ReadWithin10Seconds(const fs::path& path, std::string& reason) {
  auto read = std::async(std::launch::async, [path] {
    std::string why;
    auto bytes = ReadFileBytes(path.string(), &why);
    return std::make_pair(bytes, why);
  });
  if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << path << " blocked the reader";
    std::abort();  // the thread cannot be ended; the test binary cannot finish either
  }
  auto [bytes, why] = read.get();
  reason = why;
  return bytes;
}

TEST(FileReader, ReadsARegularFileWhole) {
  TemporaryFolder folder;
  const std::string content(200000, 'x');
  std::string reason;
  EXPECT_EQ(ReadWithin10Seconds(folder.Write("a.txt", content), reason), content);
}

TEST(FileReader, RefusesWhatIsNotARegularFileAtOnce) {
  TemporaryFolder folder;
  const fs::path pipe = folder.path() / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const fs::path socketPath = folder.path() / "socket";
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
  ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);

  const struct {
    fs::path path;
    std::string reason;
  } cases[] = {
      {pipe, "not a regular file"},           {"/dev/zero", "not a regular file"},
      {"/dev/null", "not a regular file"},    {socketPath, "not a regular file"},
      {folder.path(), std::strerror(EISDIR)}, {folder.path() / "absent", std::strerror(ENOENT)},
  };
  for (const auto& c : cases) {
    std::string reason;
    EXPECT_EQ(ReadWithin10Seconds(c.path, reason), std::nullopt) << c.path;
    EXPECT_EQ(reason, c.reason) << c.path;
  }
  ::close(listener);
}

}  // namespace
}  // namespace boravin
