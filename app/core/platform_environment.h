// The facts of the running system that decide where the program keeps the user's files.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace boravin {

// Raised when the configuration file cannot be placed, read or written.
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Gathered once from the process; tests build their own to reach the other platform's branch.
struct PlatformEnvironment {
  bool isWindows = false;
  std::string home;                    // the user's home folder
  std::optional<std::string> appData;  // the Windows application-data folder, when set

  static PlatformEnvironment Current();
};

// Boravin.ini: under the application-data folder on Windows, under the home folder's ".config"
// elsewhere (no other variable is consulted). Throws ConfigError when the folder it needs is unknown.
std::filesystem::path ConfigFilePath(const PlatformEnvironment& environment);

// Where the project and export choosers start: the home folder, its "Documents" on Windows.
std::filesystem::path DefaultDocumentFolder(const PlatformEnvironment& environment);

}  // namespace boravin
