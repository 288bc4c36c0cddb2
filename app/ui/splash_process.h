// The splash program as a child process: started without arguments, later asked to end.
#pragma once

#include <glib.h>

#include <filesystem>

namespace boravin {

class SplashProcess {
 public:
  // Starts the program when it can; a splash that cannot start is silently left out.
  void Start(const std::filesystem::path& program);
  // Sends the terminate request when the splash runs; safe to call more than once.
  void Terminate();
  bool Running() const { return running_; }

 private:
  GPid pid_ = 0;
  bool running_ = false;
};

}  // namespace boravin
