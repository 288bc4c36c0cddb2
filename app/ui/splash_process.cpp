// Starts BoravinSplash and ends it with SIGTERM; a child watch reaps it so it never lingers.
#include "app/ui/splash_process.h"

#include <signal.h>

#include <string>

namespace boravin {

void SplashProcess::Start(const std::filesystem::path& program) {
  std::string path = program.string();
  gchar* argv[] = {path.data(), nullptr};
  GError* error = nullptr;
  // The child inherits the working directory, which is the program folder.
  if (!g_spawn_async(nullptr, argv, nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr, &pid_, &error)) {
    g_clear_error(&error);
    return;
  }
  running_ = true;
  g_child_watch_add(
      pid_,
      [](GPid pid, gint /*status*/, gpointer data) {
        static_cast<SplashProcess*>(data)->running_ = false;
        g_spawn_close_pid(pid);
      },
      this);
}

void SplashProcess::Terminate() {
  if (!running_) return;
  kill(pid_, SIGTERM);
  running_ = false;
}

}  // namespace boravin
