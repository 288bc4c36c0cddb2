// The folders and the name of the current project.
#include "project/core/project_location.h"

#include <filesystem>

#include "base/core/display_path.h"

namespace boravin {

// Keeps the project's folder and name apart, splitting a path when it is remembered and joining
// the two again for saving. The default folder stands in for the choosers while no project folder
// is set.
std::string ProjectLocation::StartFolder(const std::string& homeFolder, bool isWindows) {
  return isWindows ? (std::filesystem::path(homeFolder) / "Documents").string() : homeFolder;
}

const std::string& ProjectLocation::ChooserFolder() {
  // The fallback is stored, so once it is filled in, a later SetDefaultFolder no longer moves the
  // choosers.
  if (projectFolder_.empty()) projectFolder_ = defaultFolder_;
  return projectFolder_;
}

void ProjectLocation::Remember(const std::string& projectPath) {
  const std::filesystem::path path(projectPath);
  projectFolder_ = path.parent_path().string();
  defaultFolder_ = projectFolder_;
  projectName_ = path.filename().string();
}

std::string ProjectLocation::ProjectPath() const {
  // A project remembered by a bare file name has an empty folder; its path is then the name alone.
  if (projectFolder_.empty()) return projectName_;
  return (std::filesystem::path(projectFolder_) / projectName_).string();
}

std::string ProjectLocation::WindowTitle() const {
  if (projectName_.empty()) return "Boravin";
  return DisplayPath(projectName_) + " \u2014 Boravin";  // a title is text, whatever the name's bytes
}

}  // namespace boravin
