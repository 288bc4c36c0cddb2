// Locates the program folder from the executable's own path.
#include "toolkit/ui/program_folder.h"

#include <glib.h>

#include <stdexcept>

namespace boravin {

// Works out two folders: the executable's own, by reading the /proc/self/exe link and dropping the
// file name, and the one in which document choosers start.
std::filesystem::path ProgramFolder::Find() {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  // The error_code overload does not throw on a failed read, so the failure is raised here.
  if (error) throw std::runtime_error("cannot find the program's own executable: " + error.message());
  return exe.parent_path();
}

std::filesystem::path ProgramFolder::DefaultDocumentsFolder() {
  std::filesystem::path home = g_get_home_dir();
#ifdef _WIN32
  return home / "Documents";
#else
  return home;
#endif
}

}  // namespace boravin
