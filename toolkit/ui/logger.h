// The "Boravin" logger: one line per message on standard error, "LEVEL:Boravin:message".
#pragma once

#include <string_view>

namespace boravin {

class Logger {
 public:
  enum class Level { kDebug = 10, kWarning = 30, kError = 40 };

  // WARNING, or DEBUG when the program is built with its debug switch on.
  static void SetUp();

  static void Debug(std::string_view message) { Write(Level::kDebug, message); }
  static void Warning(std::string_view message) { Write(Level::kWarning, message); }
  static void Error(std::string_view message) { Write(Level::kError, message); }

  static void Write(Level level, std::string_view message);

 private:
  static inline Level threshold_ = Level::kWarning;
};

}  // namespace boravin
