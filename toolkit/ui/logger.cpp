// Writes the program's log lines to standard error in the form "LEVEL:Boravin:message".
#include "toolkit/ui/logger.h"

#include <cstdio>
#include <string>

#include "base/core/program_constants.h"

namespace boravin {

namespace {

// Filters log messages by severity: Write compares a level's number with the shared threshold_,
// which SetUp chooses from kDebug and which is kWarning until then.
const char* LevelName(Logger::Level level) {
  switch (level) {
    case Logger::Level::kDebug:
      return "DEBUG";
    case Logger::Level::kWarning:
      return "WARNING";
    case Logger::Level::kError:
      return "ERROR";
  }
  return "WARNING";
}

}  // namespace

void Logger::SetUp() { threshold_ = kDebug ? Level::kDebug : Level::kWarning; }

void Logger::Write(Level level, std::string_view message) {
  // At the kWarning threshold a debug message stops here, as 10 < 30, while a warning is written,
  // as 30 < 30 is false.
  if (static_cast<int>(level) < static_cast<int>(threshold_)) return;
  std::string line = std::string(LevelName(level)) + ":" + kAppName + ":" + std::string(message) + "\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

}  // namespace boravin
