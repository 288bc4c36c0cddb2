// Finds the program folder: the folder of the running executable, which holds the UI definition,
// the images, translations/, Help/ and BoravinSplash, both when installed and in the build tree.
#pragma once

#include <filesystem>

namespace boravin {

class ProgramFolder {
 public:
  // The folder of the running executable; the build tree is laid out the same way.
  static std::filesystem::path Find();
  static std::filesystem::path SplashProgram(const std::filesystem::path& folder) { return folder / "BoravinSplash"; }
  // The folder in which the project and export choosers start: the home folder (Documents on Windows).
  static std::filesystem::path DefaultDocumentsFolder();
};

}  // namespace boravin
