// Writing, finding and adopting the recovery copies.
#include "project/core/recovery_copies.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "base/core/file_writer.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace boravin {

namespace {

// Keeps one recovery file per running process, with the process number in its name. That number is
// how a later run tells a leftover copy from one still in use: it is parsed from the name and the
// system is asked whether the process exists. A leftover can then be adopted by renaming it to
// this process's own copy, which later writes replace and RemoveOwn deletes.
constexpr std::string_view kPrefix = "recovery-";
constexpr std::string_view kSuffix = ".bvdata";

}  // namespace

std::filesystem::path RecoveryCopies::FolderBelow(const std::filesystem::path& userDataFolder) {
  return userDataFolder / "Boravin" / "recovery";
}

// The own path is built from folder_, not from the moved-from parameter, so folder_ must stay
// declared before ownCopy_ in the class.
RecoveryCopies::RecoveryCopies(std::filesystem::path folder, long ownProcess)
    : folder_(std::move(folder)),
      ownCopy_(folder_ / (std::string(kPrefix) + std::to_string(ownProcess) + std::string(kSuffix))) {}

bool RecoveryCopies::Write(std::string_view projectBytes, std::string* reason) const {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) {
    if (reason != nullptr) *reason = error.message();
    return false;
  }
  return WriteFileAtomically(ownCopy_.string(), projectBytes, reason);
}

// Having no copy to remove is not an error, and other failures are ignored too.
void RecoveryCopies::RemoveOwn() const {
  std::error_code ignored;
  std::filesystem::remove(ownCopy_, ignored);
}

std::vector<StaleRecoveryCopy> RecoveryCopies::StaleCopies() const {
  std::vector<StaleRecoveryCopy> copies;
  std::error_code error;
  // A folder that is absent or unreadable sets the error at once and gives an empty list; an error
  // midway ends the scan but keeps the copies already found.
  for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
    const long process = RecoveryCopyProcess(entry->path().filename().string());
    if (process < 1 || entry->path() == ownCopy_ || ProcessRuns(process)) continue;
    // Errors on a single file, such as one deleted during the scan, skip that file without ending
    // the loop.
    std::error_code statError;
    if (!entry->is_regular_file(statError)) continue;
    const auto written = entry->last_write_time(statError);
    if (!statError) copies.push_back({entry->path(), written});
  }
  // Newest first; copies with equal times keep the order in which the folder listed them.
  std::stable_sort(copies.begin(), copies.end(),
                   [](const StaleRecoveryCopy& a, const StaleRecoveryCopy& b) { return a.written > b.written; });
  return copies;
}

bool RecoveryCopies::Adopt(const StaleRecoveryCopy& copy, std::string* reason) const {
  std::error_code error;
  // The rename replaces an existing own copy. If two processes try to adopt the same file, the
  // later one fails because the source is gone.
  std::filesystem::rename(copy.path, ownCopy_, error);
  if (error && reason != nullptr) *reason = error.message();
  return !error;
}

long RecoveryCopyProcess(std::string_view fileName) {
  if (!fileName.starts_with(kPrefix) || !fileName.ends_with(kSuffix)) return -1;
  const std::string_view digits = fileName.substr(kPrefix.size(), fileName.size() - kPrefix.size() - kSuffix.size());
  long process = -1;
  const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), process);
  // The whole middle part must be a positive number that fits: "recovery-412.bvdata" gives 412,
  // while "recovery-.bvdata", "recovery-12a.bvdata" and "recovery-0.bvdata" give -1.
  if (digits.empty() || failure != std::errc() || end != digits.data() + digits.size() || process < 1) return -1;
  return process;
}

long CurrentProcess() {
#ifdef _WIN32
  return static_cast<long>(GetCurrentProcessId());
#else
  return static_cast<long>(getpid());
#endif
}

bool ProcessRuns(long process) {
  // Zero and negative numbers address process groups in kill, so they must not reach it. Signal 0
  // only tests for existence and delivers nothing.
  if (process < 1) return false;
#ifdef _WIN32
  HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process));
  if (handle == nullptr) return false;
  DWORD code = 0;
  // A process that has ended can still be opened while another handle to it exists, so its exit
  // code is checked as well.
  const bool running = GetExitCodeProcess(handle, &code) && code == STILL_ACTIVE;
  CloseHandle(handle);
  return running;
#else
  // EPERM: the process exists but belongs to someone else.
  return kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
#endif
}

}  // namespace boravin
