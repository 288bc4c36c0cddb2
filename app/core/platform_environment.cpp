// Reading the home and application-data folders from the process environment.
#include "app/core/platform_environment.h"

#include <cstdlib>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>

#include <vector>
#endif

namespace boravin {

namespace {

// Collects the user's folders from the process into a PlatformEnvironment; the path functions then
// work from that value alone and never read the process themselves. An environment variable set to
// an empty text counts as unset, so it cannot produce a path without its leading folder.
std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::string HomeFolder() {
#ifdef _WIN32
  return Variable("USERPROFILE").value_or("");
#else
  if (auto home = Variable("HOME")) return *home;
  // Without HOME, the password database still knows the user's home folder.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // The call also returns 0 when the user has no entry, leaving found null, so both are tested.
  // The folder's text lies in buffer and is copied into the result before buffer goes away.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
    return found->pw_dir;
  }
  return "";
#endif
}

}  // namespace

PlatformEnvironment PlatformEnvironment::Current() {
  PlatformEnvironment environment;
#ifdef _WIN32
  environment.isWindows = true;
#endif
  environment.home = HomeFolder();
  environment.appData = Variable("APPDATA");
  return environment;
}

std::filesystem::path ConfigFilePath(const PlatformEnvironment& environment) {
  if (environment.isWindows) {
    if (!environment.appData) throw ConfigError("the APPDATA folder is not set");
    return std::filesystem::path(*environment.appData) / "Quorvel" / "Boravin" / "Boravin.ini";
  }
  // An empty home would otherwise give the relative path ".config/Boravin/Boravin.ini", which
  // depends on the working folder.
  if (environment.home.empty()) throw ConfigError("the home folder is not known");
  return std::filesystem::path(environment.home) / ".config" / "Boravin" / "Boravin.ini";
}

std::filesystem::path DefaultDocumentFolder(const PlatformEnvironment& environment) {
  std::filesystem::path folder(environment.home);
  if (environment.isWindows) folder /= "Documents";
  return folder;
}

}  // namespace boravin
