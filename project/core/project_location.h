// Where the current project lives: the folders the file choosers open in, and the project's name.
#pragma once

#include <string>

namespace boravin {

class ProjectLocation {
 public:
  // The folder of a new run: the home folder, on Windows its "Documents" folder.
  static std::string StartFolder(const std::string& homeFolder, bool isWindows);

  explicit ProjectLocation(std::string defaultFolder) : defaultFolder_(std::move(defaultFolder)) {}

  const std::string& DefaultFolder() const { return defaultFolder_; }
  const std::string& ProjectFolder() const { return projectFolder_; }
  const std::string& ProjectName() const { return projectName_; }

  // The folder the Open and Save As choosers show: the project folder, first taken from the
  // default folder when it is empty.
  const std::string& ChooserFolder();
  // An export was written in this folder.
  void SetDefaultFolder(std::string folder) { defaultFolder_ = std::move(folder); }

  // A project was saved under, or loaded from, this path: both folders become its folder and the
  // name its file name.
  void Remember(const std::string& projectPath);
  // New project: no name; the folders stay.
  void ForgetName() { projectName_.clear(); }

  // Where Save writes: the project folder joined with the project name.
  std::string ProjectPath() const;
  // "Boravin" without a project, else the name followed by " — Boravin".
  std::string WindowTitle() const;

 private:
  std::string defaultFolder_;  // myGlobalPath
  std::string projectFolder_;  // myGlobalProjectPath
  std::string projectName_;    // myGlobalProjectName
};

}  // namespace boravin
