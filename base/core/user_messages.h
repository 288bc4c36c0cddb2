// How the core tells the user something: the GUI shows a message dialog, the CLI writes to stderr.
#pragma once

#include <string>

namespace boravin {

inline constexpr const char* kIconError = "dialog-error";
inline constexpr const char* kIconWarning = "dialog-warning";
inline constexpr const char* kIconInformation = "dialog-information";

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // Title and text have already passed through the translation function.
  virtual void ShowMessage(const std::string& title, const std::string& iconName, const std::string& text) = 0;
};

// Drops every message: for runs that nobody watches (benchmarks, fuzzing).
class SilentMessages : public MessageSink {
 public:
  void ShowMessage(const std::string&, const std::string&, const std::string&) override {}
};

}  // namespace boravin
