// The recovery copies of unsaved work: one project file per running Boravin in the user's data
// folder, so that a crash or a kill loses at most the last few minutes.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace boravin {

// A copy left behind by a Boravin that no longer runs.
struct StaleRecoveryCopy {
  std::filesystem::path path;
  std::filesystem::file_time_type written;
};

class RecoveryCopies {
 public:
  // The folder of the copies below the user's data folder ($XDG_DATA_HOME, or Windows' local
  // application data): Boravin/recovery.
  static std::filesystem::path FolderBelow(const std::filesystem::path& userDataFolder);

  // Copies in `folder`; `ownProcess` names this run's copy.
  RecoveryCopies(std::filesystem::path folder, long ownProcess);

  const std::filesystem::path& OwnCopy() const { return ownCopy_; }

  // Writes this run's copy atomically, making the folder first; false with the system's reason.
  bool Write(std::string_view projectBytes, std::string* reason = nullptr) const;
  // Removes this run's copy; nothing to remove is no error.
  void RemoveOwn() const;

  // The copies whose process has ended, newest first. A copy of a process that still runs belongs
  // to another open window and is never offered.
  std::vector<StaleRecoveryCopy> StaleCopies() const;
  // A stale copy that the user recovers becomes this run's own, so that it stays safe until saved.
  bool Adopt(const StaleRecoveryCopy& copy, std::string* reason = nullptr) const;

 private:
  std::filesystem::path folder_;
  std::filesystem::path ownCopy_;
};

// The process number in a copy's file name ("recovery-<number>.bvdata"), or -1 for any other name.
long RecoveryCopyProcess(std::string_view fileName);

// This process's number, which names its copy.
long CurrentProcess();

// True while a process with this number runs (always false for numbers below 1).
bool ProcessRuns(long process);

}  // namespace boravin
