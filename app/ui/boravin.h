// The program-wide objects of Boravin and the start-up steps that create them in their fixed order.
#pragma once

#include <gtkmm/main.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/config_file.h"
#include "app/core/translation_set.h"
#include "app/ui/boravin_window.h"
#include "toolkit/ui/gtk_builder.h"
#include "app/ui/handler.h"
#include "app/ui/help_commands.h"
#include "app/ui/window_project_view.h"
#include "project/ui/export_commands.h"
#include "project/ui/project_window_commands.h"
#include "project/ui/recent_projects_menu.h"
#include "project/ui/recovery_keeper.h"
#include "app/ui/interface_language_menu.h"
#include "toolkit/ui/simple_message.h"
#include "toolkit/ui/simple_yn_question.h"
#include "app/ui/splash_process.h"
#include "toolkit/ui/vernacular_renderer.h"

namespace boravin {

class Boravin {
 public:
  // The whole start-up and the main loop; the process's exit status.
  int Run(int argc, char** argv);

  // The steps of Run, also used by the tests. The working directory must be the program folder.
  // The interface languages English and French with English active, then the UI definition loaded
  // and translated, and its signals bound to the handler.
  void BuildInterface();
  // The first argument, when there is one, must name a project file; otherwise the message is shown
  // and false returned.
  bool CheckCommandLine(const std::vector<std::string>& arguments);
  // The vernacular renderer, then the main window, which shows itself.
  void BuildMainWindow();
  // Reads the configuration file of the current user (its folders made when missing) and applies
  // its Option keys, the saved language first (the language menu must be complete), by activating
  // their controls, or writes a default Option section. A file that cannot be read is reported and
  // left alone: the session then keeps its preferences in memory.
  void ApplyConfiguration();
  // Connects the language items and adds the languages of the list (langs.json in the program
  // folder's translations) to the set and to the Configure menu. Throws when the list is unreadable.
  void CompleteLanguageMenu(const std::filesystem::path& languageList = "translations/langs.json");
  // The first Option key applied at start-up: the saved interface language, when it is not English.
  // Needs the completed language menu.
  void ApplySavedLanguage(const ConfigFile& config);
  // A program that has just started holds no unsaved work.
  void ClearChangeFlags();
  // Start-up step 17: the project named on the command line, when there is one; a file that cannot
  // be read is reported and the empty project stays.
  void OpenCommandLineProject();
  // Offers the unsaved work that a crash left in the user's data folder, then keeps a recovery
  // copy of this run's unsaved work there.
  void StartRecovery();

  GtkBuilder& Builder() { return *builder_.get(); }
  const TranslationSet& Languages() const { return *translations_; }
  Handler& Handlers() { return *handler_; }
  BoravinWindow& Window() { return *window_; }
  SimpleMessage& Message() { return *simpleMessage_; }
  SimpleYNQuestion& Question() { return *simpleYNQuestion_; }
  const std::optional<std::string>& ProjectToOpen() const { return projectToOpen_; }
  ConfigFile& Config() { return *config_; }
  ProjectWindowCommands& Projects() { return *projectCommands_; }
  ExportCommands& Exports() { return *exportCommands_; }
  HelpCommands& Help() { return *helpCommands_; }
  RecentProjectsMenu& RecentProjects() { return *recentProjects_; }
  ProjectView& ProjectPages() { return *projectView_; }

 private:
  // First, so that the toolkit outlives every window and dialog of the program.
  std::unique_ptr<Gtk::Main> toolkit_;
  std::filesystem::path programFolder_;
  std::filesystem::path defaultFolder_;  // where the project and export choosers start
  SplashProcess splash_;
  std::unique_ptr<TranslationSet> translations_;
  Glib::RefPtr<GtkBuilder> builder_;
  std::unique_ptr<SimpleMessage> simpleMessage_;
  std::unique_ptr<SimpleYNQuestion> simpleYNQuestion_;
  std::unique_ptr<Handler> handler_;
  std::optional<std::string> projectToOpen_;
  std::unique_ptr<VernacularRenderer> renderer_;
  std::unique_ptr<BoravinWindow> window_;
  std::optional<ConfigFile> config_;
  std::unique_ptr<InterfaceLanguageMenu> languageMenu_;
  std::unique_ptr<WindowProjectView> projectView_;
  std::unique_ptr<ProjectWindowCommands> projectCommands_;
  std::unique_ptr<ExportCommands> exportCommands_;
  std::unique_ptr<RecentProjectsMenu> recentProjects_;
  std::unique_ptr<HelpCommands> helpCommands_;
  std::unique_ptr<RecoveryKeeper> recovery_;
};

}  // namespace boravin
