// Writing a user's file: through a temporary file beside a regular target, straight into a
// device, pipe or socket, and through symbolic links to the file they point to.
#include "base/core/file_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "base/core/translation.h"

namespace boravin {

namespace {

constexpr size_t kMaxFileName = 255;
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr size_t kRandomLength = 6;
constexpr std::string_view kRandomAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kMaxLinkHops = 40;

// The outcome of one step: 0 when it worked, else the errno value or, for what the system has no
// number for, a reason of our own.
struct Failure {
  int error = 0;
  std::string text;

  explicit operator bool() const { return error != 0 || !text.empty(); }
  std::string Reason() const { return text.empty() ? std::strerror(error) : text; }
};

Failure FromErrno() { return Failure{errno, {}}; }

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now, so that a failure to close (a full disk on some file systems) is seen.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// While it lives, a write to a pipe or socket whose reader went away fails with EPIPE instead of
// ending the program by SIGPIPE.
class SigpipeBlock {
 public:
  SigpipeBlock() {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, &previous_);
  }
  ~SigpipeBlock() {
    // A SIGPIPE raised meanwhile is taken, not delivered once the mask is restored.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    const timespec now{0, 0};
    if (!sigismember(&previous_, SIGPIPE))
      while (sigtimedwait(&pipe, nullptr, &now) == SIGPIPE) {
      }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  SigpipeBlock(const SigpipeBlock&) = delete;
  SigpipeBlock& operator=(const SigpipeBlock&) = delete;

 private:
  sigset_t previous_;
};

Failure WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return FromErrno();
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return {};
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows symbolic links to the path of the file they end at, which does not exist yet.
Failure ResolveLinks(std::string& path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? Failure{} : FromErrno();
    if (!S_ISLNK(info.st_mode)) return {};
    std::string target(static_cast<size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0) return FromErrno();
    target.resize(static_cast<size_t>(length));
    path = target.starts_with('/') ? target : FolderOf(path) + "/" + target;
  }
  return Failure{ELOOP, {}};
}

// Devices, pipes and sockets are written where they are: a temporary file renamed over them
// would replace them by a regular file.
Failure WriteDirectly(const std::string& path, const struct stat& info, std::string_view bytes) {
  const SigpipeBlock sigpipe;
  if (S_ISSOCK(info.st_mode)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) return Failure{ENAMETOOLONG, {}};
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket.valid()) return FromErrno();
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) return FromErrno();
    if (const Failure failure = WriteAll(socket.get(), bytes)) return failure;
    return socket.Close() ? Failure{} : FromErrno();
  }
  // A pipe is opened without waiting: with nobody reading it, the open fails at once.
  const bool pipe = S_ISFIFO(info.st_mode);
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (pipe ? O_NONBLOCK : 0)));
  if (!fd.valid()) return pipe && errno == ENXIO ? Failure{0, Tr("no reader")} : FromErrno();
  if (pipe) {
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return FromErrno();
  }
  if (const Failure failure = WriteAll(fd.get(), bytes)) return failure;
  return fd.Close() ? Failure{} : FromErrno();
}

std::string RandomCharacters() {
  unsigned char random[kRandomLength];
  size_t got = 0;
  while (got < kRandomLength) {
    const ssize_t n = ::getrandom(random + got, kRandomLength - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  // Without the system's randomness the clock and the process still make clashes rare; a clash
  // only means another try.
  for (size_t i = got; i < kRandomLength; ++i)
    random[i] = static_cast<unsigned char>((std::clock() >> (3 * i)) ^ (::getpid() >> i) ^ (i * 37));
  std::string characters;
  for (unsigned char r : random) characters += kRandomAlphabet[r % kRandomAlphabet.size()];
  return characters;
}

bool IsLeftoverOf(std::string_view entry, std::string_view stem) {
  if (entry.size() != stem.size() + 1 + kRandomLength + kTemporarySuffix.size()) return false;
  if (!entry.starts_with(stem) || entry[stem.size()] != '.' || !entry.ends_with(kTemporarySuffix)) return false;
  for (char c : entry.substr(stem.size() + 1, kRandomLength))
    if (kRandomAlphabet.find(c) == std::string_view::npos) return false;
  return true;
}

// Temporary files of earlier writes of this target that were killed before they could clean up.
void RemoveLeftovers(int folder, std::string_view stem) {
  const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) return;
  DIR* entries = ::fdopendir(listed);
  if (!entries) {
    ::close(listed);
    return;
  }
  while (const dirent* entry = ::readdir(entries)) {
    if (!IsLeftoverOf(entry->d_name, stem)) continue;
    struct stat info {};
    if (::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
      ::unlinkat(folder, entry->d_name, 0);
  }
  ::closedir(entries);
}

// A regular file, or one not there yet: written whole beside it, then renamed over it. The folder
// is held open, so the temporary file is found again even when the folder is renamed meanwhile.
Failure ReplaceRegular(const std::string& path, const struct stat* existing, std::string_view bytes) {
  const std::string name = NameOf(path);
  if (name.empty()) return Failure{EISDIR, {}};
  FileDescriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return FromErrno();
  if (existing) {
    // The user marked the file read-only: even root, whom the system would let through, is refused.
    if ((existing->st_mode & 0222) == 0) return Failure{EACCES, {}};
    if (::faccessat(folder.get(), name.c_str(), W_OK, AT_EACCESS) != 0) return FromErrno();
  }

  const std::string stem = TemporaryNameStem(name);
  std::string temporary;
  FileDescriptor fd;
  for (int attempt = 0; attempt < 100 && !fd.valid(); ++attempt) {
    temporary = stem + "." + RandomCharacters() + std::string(kTemporarySuffix);
    // A new file gets 0666 less the umask, as any program's new file.
    fd.Reset(::openat(folder.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd.valid() && errno != EEXIST) return FromErrno();
  }
  if (!fd.valid()) return Failure{EEXIST, {}};

  Failure failure;
  if (existing) {
    if (::fchmod(fd.get(), existing->st_mode & 07777) != 0) failure = FromErrno();
    // Keeping the owner works only for root; a file that changes owner is still saved.
    if (!failure && (existing->st_uid != ::geteuid() || existing->st_gid != ::getegid()))
      static_cast<void>(::fchown(fd.get(), existing->st_uid, existing->st_gid) == 0);
  }
  if (!failure) failure = WriteAll(fd.get(), bytes);
  if (!failure && ::fsync(fd.get()) != 0) failure = FromErrno();
  if (!fd.Close() && !failure) failure = FromErrno();
  if (!failure && ::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) != 0) failure = FromErrno();
  if (failure) {
    ::unlinkat(folder.get(), temporary.c_str(), 0);
    return failure;
  }
  ::fsync(folder.get());  // the rename itself reaches the disk
  RemoveLeftovers(folder.get(), stem);
  return {};
}

Failure Write(std::string path, std::string_view bytes) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) return FromErrno();
    // Nothing there yet, or a link to what is not there yet: made where the links end.
    if (const Failure failure = ResolveLinks(path)) return failure;
    return ReplaceRegular(path, nullptr, bytes);
  }
  if (S_ISDIR(info.st_mode)) return Failure{EISDIR, {}};
  // Opened by its own name, so that links the system makes up (/dev/stdout) lead where they should.
  if (!S_ISREG(info.st_mode)) return WriteDirectly(path, info, bytes);
  // The file the links end at is replaced, beside itself; the links stay as they are.
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return FromErrno();
  const std::string file = real;
  std::free(real);
  return ReplaceRegular(file, &info, bytes);
}

}  // namespace

std::string TemporaryNameStem(std::string_view targetName) {
  const size_t room = kMaxFileName - 2 - kRandomLength - kTemporarySuffix.size();
  size_t cut = std::min(targetName.size(), room);
  // Cut between characters, so that a name of UTF-8 stays UTF-8.
  while (cut > 0 && cut < targetName.size() && (static_cast<unsigned char>(targetName[cut]) & 0xC0) == 0x80) --cut;
  return "." + std::string(targetName.substr(0, cut));
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* reason) {
  const Failure failure = Write(path, bytes);
  if (failure && reason) *reason = failure.Reason();
  return !failure;
}

}  // namespace boravin
