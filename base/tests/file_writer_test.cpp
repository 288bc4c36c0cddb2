// The file writer over every kind of target: what the path is afterwards, what it holds, and
// that no temporary file is left beside it.
#include "base/core/file_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "base/tests/temporary_folder.h"

namespace boravin {
namespace {

namespace fs = std::filesystem;

// Writes to regular files, links, devices, pipes, sockets and folders and checks what each path is
// and holds afterwards. A table of cases drives one parameterised test: a row names its target,
// the test writes kNewText there, compares the outcome with the refusal the row expects, lets the
// row inspect the path and then searches the test's folder for leftovers. Targets that need a
// peer, and failures that need a process-wide limit, have tests of their own with the set-up and
// clean-up around the write. The last tests fix how temporary names are formed and which old ones
// a successful write clears away.
constexpr std::string_view kNewText = "new text\n";

// Names in the folder that look like our temporary files.
std::vector<std::string> Leftovers(const fs::path& folder) {
  std::vector<std::string> found;
  // Looks at one level only, so a caller has to repeat it for each subfolder.
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".tmp")) found.push_back(name);
  }
  return found;
}

// Uses lstat, so a link is reported as a link and not as what it points to. The result holds the
// file type as well as the permissions, which is why callers mask it with 07777. After a failed
// lstat the zeroed info gives mode 0, which matches no file type.
mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode;
}

mode_t CurrentUmask() {
  // The mask can be read only by setting it, so it is 0 for a moment and then put back. It belongs
  // to the whole process: a file made by another thread in between would miss the mask.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

struct TargetCase {
  const char* name;
  // Makes the target in the folder and returns the path to write.
  std::function<fs::path(const TemporaryFolder&)> make;
  // What the refusal says: the system's words for an errno value (in the locale's language), or our
  // own; 0 and nullptr when the write succeeds.
  int error;
  const char* ownReason;
  // Checks the path and what it points to afterwards.
  std::function<void(const TemporaryFolder&, const fs::path&)> check;
};

// GoogleTest finds this by its name and argument type and prints the row's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class FileWriterTargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(FileWriterTargets, LeavesThePathAsWhatItWasAndNoTemporaryFile) {
  const TargetCase& c = GetParam();
  TemporaryFolder folder;
  const fs::path target = c.make(folder);
  std::string reason;
  const bool written = WriteFileAtomically(target.string(), kNewText, &reason);
  // Either field marks a refusal. The pipe row has error 0 and a reason of its own, so testing
  // error alone would expect that write to succeed.
  if (c.error != 0 || c.ownReason) {
    EXPECT_FALSE(written);
    EXPECT_EQ(reason, c.ownReason ? c.ownReason : std::strerror(c.error));
  } else {
    EXPECT_TRUE(written) << reason;
  }
  c.check(folder, target);
  // The recursive walk visits what is below the folder but not the folder itself, so the root
  // needs its own check after the loop.
  for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
    if (entry.is_directory()) {
      EXPECT_EQ(Leftovers(entry.path()), std::vector<std::string>{}) << entry.path();
    }
  }
  EXPECT_EQ(Leftovers(folder.path()), std::vector<std::string>{});
}

const TargetCase kTargets[] = {
    {"RegularKeepsItsMode",
     [](const TemporaryFolder& f) {
       const fs::path p = f.Write("a.txt", "old");
       ::chmod(p.c_str(), 0640);
       return p;
     },
     0, nullptr,
     [](const TemporaryFolder&, const fs::path& p) {
       EXPECT_TRUE(S_ISREG(ModeOf(p)));
       // Under the common umask 022 a new file would get 0644, so 0640 shows that the old mode was
       // carried over.
       EXPECT_EQ(ModeOf(p) & 07777, 0640u);
       EXPECT_EQ(TemporaryFolder::Read(p), kNewText);
     }},
    {"NewFileGetsTheUsualMode", [](const TemporaryFolder& f) { return f.path() / "new.txt"; }, 0, nullptr,
     [](const TemporaryFolder&, const fs::path& p) {
       // With umask 022 this is 0666 & ~022 = 0644.
       EXPECT_EQ(ModeOf(p) & 07777, 0666u & ~CurrentUmask());
       EXPECT_EQ(TemporaryFolder::Read(p), kNewText);
     }},
    {"LinkIsWrittenThrough",
     [](const TemporaryFolder& f) {
       const fs::path real = f.Write("synced/real.bvdata", "old");
       fs::create_directory(f.path() / "here");
       // A relative link is resolved from the folder that holds it, so this one leads from here/
       // up and into synced/, whatever the current directory is.
       fs::create_symlink("../synced/real.bvdata", f.path() / "here/link.bvdata");
       return f.path() / "here/link.bvdata";
     },
     0, nullptr,
     [](const TemporaryFolder& f, const fs::path& p) {
       EXPECT_TRUE(S_ISLNK(ModeOf(p)));
       EXPECT_EQ(TemporaryFolder::Read(f.path() / "synced/real.bvdata"), kNewText);
     }},
    {"DanglingLinkCreatesItsTarget",
     [](const TemporaryFolder& f) {
       fs::create_symlink(f.path() / "later.txt", f.path() / "link.txt");
       return f.path() / "link.txt";
     },
     0, nullptr,
     [](const TemporaryFolder& f, const fs::path& p) {
       EXPECT_TRUE(S_ISLNK(ModeOf(p)));
       // ModeOf does not follow links, so this shows that a real file was made at the far end.
       EXPECT_TRUE(S_ISREG(ModeOf(f.path() / "later.txt")));
       EXPECT_EQ(TemporaryFolder::Read(f.path() / "later.txt"), kNewText);
     }},
    {"DeviceIsWrittenDirectly", [](const TemporaryFolder&) { return fs::path("/dev/null"); }, 0, nullptr,
     [](const TemporaryFolder&, const fs::path& p) {
       EXPECT_TRUE(S_ISCHR(ModeOf(p)));
       EXPECT_EQ(Leftovers("/dev"), std::vector<std::string>{});
     }},
    {"PipeWithoutReaderIsRefusedAtOnce",
     [](const TemporaryFolder& f) {
       ::mkfifo((f.path() / "pipe").c_str(), 0600);
       // Nobody opens the read end. A plain open for writing would wait for a reader, so a writer
       // that blocked would hang this case rather than fail it.
       return f.path() / "pipe";
     },
     0, "no reader", [](const TemporaryFolder&, const fs::path& p) { EXPECT_TRUE(S_ISFIFO(ModeOf(p))); }},
    {"ReadOnlyFileIsRefusedEvenForRoot",
     [](const TemporaryFolder& f) {
       // Replacing a file by renaming needs write permission on the folder, not on the file, and
       // root passes permission checks anyway. The refusal therefore depends on the writer
       // respecting the mode 0444.
       const fs::path p = f.Write("locked.txt", "old");
       ::chmod(p.c_str(), 0444);
       return p;
     },
     EACCES, nullptr,
     [](const TemporaryFolder&, const fs::path& p) {
       EXPECT_EQ(ModeOf(p) & 07777, 0444u);
       EXPECT_EQ(TemporaryFolder::Read(p), "old");
     }},
    {"MissingFolderIsRefused", [](const TemporaryFolder& f) { return f.path() / "absent/a.txt"; }, ENOENT, nullptr,
     [](const TemporaryFolder& f, const fs::path&) { EXPECT_FALSE(fs::exists(f.path() / "absent")); }},
    {"FolderIsRefused",
     [](const TemporaryFolder& f) {
       fs::create_directory(f.path() / "sub");
       return f.path() / "sub";
     },
     EISDIR, nullptr, [](const TemporaryFolder&, const fs::path& p) { EXPECT_TRUE(fs::is_directory(p)); }},
    {"LongestNameFits", [](const TemporaryFolder& f) { return f.path() / std::string(255, 'n'); }, 0, nullptr,
     [](const TemporaryFolder&, const fs::path& p) { EXPECT_EQ(TemporaryFolder::Read(p), kNewText); }},
};

// The outer param is GoogleTest's information about the case and the inner one is the row. Row
// names become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Kinds, FileWriterTargets, ::testing::ValuesIn(kTargets),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(FileWriter, WritesIntoAPipeThatIsRead) {
  TemporaryFolder folder;
  const fs::path pipe = folder.path() / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // The reader opens first, so the writer finds it there.
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  // O_NONBLOCK lets the read end open at once, although no writer is there yet.
  ASSERT_GE(reader, 0);
  auto received = std::async(std::launch::async, [reader] {
    std::string text;
    char buffer[256];
    // Until a writer comes, a read would see the end at once: wait for the first bytes.
    pollfd ready{reader, POLLIN, 0};
    // The wait is bounded, so a writer that never comes gives an empty text and a failed
    // comparison instead of a thread that never ends.
    if (::poll(&ready, 1, 10000) != 1) return text;
    ::fcntl(reader, F_SETFL, 0);
    // Reads block from here on, and 0 comes only when the writer has closed its end. A negative
    // result adds nothing and the read is tried again.
    for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) != 0;)
      if (n > 0) text.append(buffer, static_cast<size_t>(n));
    ::close(reader);
    return text;
  });
  std::string reason;
  EXPECT_TRUE(WriteFileAtomically(pipe.string(), kNewText, &reason)) << reason;
  // Checked before get(), which would wait without a limit.
  ASSERT_EQ(received.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(received.get(), kNewText);
  EXPECT_TRUE(S_ISFIFO(ModeOf(pipe)));
  EXPECT_EQ(Leftovers(folder.path()), std::vector<std::string>{});
}

// /dev/stdout and the like are links the system makes up to a pipe: written as the pipe.
TEST(FileWriter, WritesThroughALinkToAPipe) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  // Reading this link gives a text like pipe:[1234], which names no file in a folder, so the pipe
  // can be reached only by opening the link itself.
  const std::string path = "/proc/self/fd/" + std::to_string(ends[1]);
  std::string reason;
  // Nothing reads yet, but the nine bytes fit in the pipe's buffer, so the write does not block.
  EXPECT_TRUE(WriteFileAtomically(path, kNewText, &reason)) << reason;
  ::close(ends[1]);
  std::string text(64, '\0');
  // The write end is already closed, so if nothing was written this read returns 0 instead of
  // waiting for ever.
  const ssize_t n = ::read(ends[0], text.data(), text.size());
  ::close(ends[0]);
  EXPECT_EQ(text.substr(0, n > 0 ? static_cast<size_t>(n) : 0), kNewText);
}

TEST(FileWriter, WritesIntoASocketThatListens) {
  TemporaryFolder folder;
  const fs::path path = folder.path() / "socket";
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address was zeroed and the copy stops one byte short, so the path stays terminated.
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  // Once the socket listens, a connection can queue until accept takes it, so it does not matter
  // whether the thread or the writer gets there first.
  ASSERT_EQ(::listen(listener, 1), 0);
  auto received = std::async(std::launch::async, [listener] {
    const int peer = ::accept(listener, nullptr, nullptr);
    std::string text;
    char buffer[256];
    // Ends when the writer closes its connection, so the text is complete only if it does.
    for (ssize_t n; (n = ::read(peer, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    ::close(peer);
    return text;
  });
  std::string reason;
  EXPECT_TRUE(WriteFileAtomically(path.string(), kNewText, &reason)) << reason;
  ASSERT_EQ(received.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(received.get(), kNewText);
  ::close(listener);
  EXPECT_TRUE(S_ISSOCK(ModeOf(path)));
}

TEST(FileWriter, FailedWriteRemovesItsTemporaryFileAndKeepsTheOldContent) {
  TemporaryFolder folder;
  const fs::path target = folder.Write("big.txt", "old");
  // A file-size limit makes the write itself fail, after the temporary file was made.
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  // The default action of SIGXFSZ ends the process. With the signal ignored, a write past the
  // limit fails with EFBIG instead.
  const auto previous = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, because an ordinary process can raise that again up to the
  // untouched hard limit.
  small.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string reason;
  // Of the 4096 bytes the first 1024 may still be written, so the writer may have to go on after a
  // short write to meet the error.
  const bool written = WriteFileAtomically(target.string(), std::string(4096, 'x'), &reason);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, previous);
  // The limit and the signal are restored before this point because both act on the whole process,
  // including the test framework's own output.
  EXPECT_FALSE(written);
  EXPECT_EQ(reason, std::strerror(EFBIG));
  EXPECT_EQ(TemporaryFolder::Read(target), "old");
  EXPECT_EQ(Leftovers(folder.path()), std::vector<std::string>{});
}

TEST(FileWriter, SuccessfulWriteRemovesLeftoversOfItsTargetOnly) {
  TemporaryFolder folder;
  const fs::path target = folder.Write("work.bvdata", "old");
  // The form that is removed: a dot, the target's name, a dot, six characters and .tmp.
  const std::vector<std::string> leftovers = {".work.bvdata.Ab3dE9.tmp", ".work.bvdata.zzzzzz.tmp"};
  // Each name misses that form in one way: five characters instead of six, another target, an
  // ending after .tmp, no leading dot.
  const std::vector<std::string> kept = {".work.bvdata.short.tmp", ".other.bvdata.Ab3dE9.tmp",
                                         ".work.bvdata.Ab3dE9.tmp.keep", "work.bvdata.Ab3dE9.tmp"};
  for (const std::string& name : leftovers) folder.Write(name, "half");
  for (const std::string& name : kept) folder.Write(name, "other");
  ASSERT_TRUE(WriteFileAtomically(target.string(), kNewText));
  for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(folder.path() / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder.path() / name)) << name;
}

TEST(FileWriter, TemporaryNameFitsAFileNameAndCutsBetweenCharacters) {
  EXPECT_EQ(TemporaryNameStem("a.txt"), ".a.txt");
  const std::string longest(255, 'n');
  // A dot, six characters and .tmp take 11 bytes, so the stem may have 244: its own leading dot
  // and 243 bytes of the name.
  EXPECT_EQ(TemporaryNameStem(longest).size() + 1 + 6 + 4, 255u);
  // 'é' is two bytes; a cut inside it backs off to the character before.
  const std::string accented = std::string(242, 'n') + "\xC3\xA9" + "tail";
  // The 243 bytes left for the name would end after the first byte of 'é', so the cut falls back
  // to the 242 letters before it.
  EXPECT_EQ(TemporaryNameStem(accented), "." + std::string(242, 'n'));
}

}  // namespace
}  // namespace boravin
