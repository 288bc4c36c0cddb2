// Start-up of Boravin, step by step in the program's fixed order, then the main loop.
#include "app/ui/boravin.h"

#include <gtk/gtk.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/radiobutton.h>

#include <glibmm/miscutils.h>

#include <stdexcept>

#include "base/core/user_messages.h"
#include "app/core/platform_environment.h"
#include "app/core/language_list.h"
#include "app/core/startup_options.h"
#include "base/core/translation.h"
#include "toolkit/ui/exit_after_first_paint.h"
#include "toolkit/ui/logger.h"
#include "base/core/program_constants.h"
#include "toolkit/ui/program_folder.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

// Returns 1 when the command line is refused, before any main window exists, and 0 after a normal
// quit. The steps build on each other, so moving one can leave a later one without the object it
// uses.
int Boravin::Run(int argc, char** argv) {
  Logger::SetUp();
  // A project named relative to the folder the user started Boravin in stays that file after the
  // working directory becomes the program folder.
  const std::filesystem::path startFolder = std::filesystem::current_path();
  programFolder_ = ProgramFolder::Find();
  // Relative names used later, such as the "translations" folder, are looked up from here.
  std::filesystem::current_path(programFolder_);
  splash_.Start(ProgramFolder::SplashProgram(programFolder_));
  defaultFolder_ = ProgramFolder::DefaultDocumentsFolder();
  // GTK must be initialised before BuildInterface creates widgets. Gtk::Main also takes GTK's own
  // options out of argc and argv, so the check below sees what is left.
  toolkit_ = std::make_unique<Gtk::Main>(argc, argv);
  BuildInterface();

  if (!CheckCommandLine(std::vector<std::string>(argv + 1, argv + argc))) return 1;
  if (projectToOpen_ && std::filesystem::path(*projectToOpen_).is_relative()) {
    // The path is joined and tidied as text, without looking at the disk: "../a.bvdata" given in
    // /home/u/work becomes /home/u/a.bvdata.
    projectToOpen_ = (startFolder / *projectToOpen_).lexically_normal().string();
  }

  BuildMainWindow();
  // Must come before ApplyConfiguration, which may apply a saved language and throws if the menu
  // is not there.
  CompleteLanguageMenu();
  ApplyConfiguration();
  // Comes after the options are applied and before a project is opened, so a flag raised while
  // setting up does not carry over into the session.
  ClearChangeFlags();
  splash_.Terminate();
  OpenCommandLineProject();
  StartRecovery();
  if (ExitAfterFirstPaint::Requested()) ExitAfterFirstPaint::Arm(window_->Window());
  // Blocks until the main loop is told to quit.
  gtk_main();
  // A normal quit: the user has chosen what becomes of the work.
  recovery_->Discard();
  return 0;
}

// Separate from the main window, so CheckCommandLine can already show its error. The two dialogs
// come before the handler, which is built from them.
void Boravin::BuildInterface() {
  translations_ = std::make_unique<TranslationSet>("translations");
  translations_->Activate(0);
  builder_ = GtkBuilder::Load(kUiDefinitionFile, kAppName);
  simpleMessage_ = std::make_unique<SimpleMessage>(*builder_.get());
  simpleYNQuestion_ = std::make_unique<SimpleYNQuestion>(*builder_.get());
  handler_ = std::make_unique<Handler>(*simpleMessage_, *simpleYNQuestion_);
  handler_->BindSignals(*builder_.get());
  handler_->AttachInterfaceLanguages(*translations_, *builder_.get());
}

bool Boravin::CheckCommandLine(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return true;
  const std::string& argument = arguments.front();
  // Looks at the first argument alone and at its ending, with case mattering. Whether the file
  // exists is not checked here.
  if (argument.ends_with(kProjectExtension)) {
    projectToOpen_ = argument;
    return true;
  }
  // The splash goes first, so that it does not stand in front of the error message.
  splash_.Terminate();
  simpleMessage_->Run(Tr("Invalid input file"), kIconError,
                      Tr("The input file provided to Boravin is not a valid project file.\n"
                         "It should have a .bvdata extension.") +
                          " ( " + argument + " )");
  return false;
}

void Boravin::BuildMainWindow() {
  // Run has already set this folder; a caller that builds the window without Run gets it here.
  if (defaultFolder_.empty()) defaultFolder_ = ProgramFolder::DefaultDocumentsFolder();
  // Each object is built from earlier ones: renderer, window, project view, project commands, then
  // the export commands, which need the project's location.
  renderer_ = std::make_unique<VernacularRenderer>();
  window_ = std::make_unique<BoravinWindow>(*builder_.get(), *renderer_);
  handler_->AttachWindow(*window_);
  projectView_ = std::make_unique<WindowProjectView>(*window_, *builder_.get());
  projectCommands_ = std::make_unique<ProjectWindowCommands>(*builder_.get(), *projectView_, *simpleMessage_,
                                                             *simpleYNQuestion_, defaultFolder_.string());
  exportCommands_ = std::make_unique<ExportCommands>(*projectView_, projectCommands_->Location(), *simpleMessage_);
  handler_->AttachFileCommands(*projectCommands_, *exportCommands_);
  recentProjects_ = std::make_unique<RecentProjectsMenu>(
      builder_->Widget<Gtk::MenuItem>(ui::kOpenRecentMenuItem),
      [this](const std::string& path) { projectCommands_->OpenProjectFile(path); });
  // In Run the current folder is the program folder by this point.
  helpCommands_ = std::make_unique<HelpCommands>(std::filesystem::current_path(), window_->Window(), *simpleMessage_);
  handler_->AttachHelp(*helpCommands_);
}

void Boravin::OpenCommandLineProject() {
  // Without a project on the command line nothing is loaded. Run has already made a relative path
  // absolute.
  if (projectToOpen_) projectCommands_->LoadProject(*projectToOpen_);
}

void Boravin::StartRecovery() {
  // The options are fetched through a callback, so the keeper gets the values of the moment it
  // asks and not those of start-up.
  recovery_ = std::make_unique<RecoveryKeeper>(
      RecoveryCopies(RecoveryCopies::FolderBelow(Glib::get_user_data_dir()), CurrentProcess()),
      *projectView_, [this] { return projectCommands_->CurrentOptions(); });
  // Once the project commands report the work as safe, its recovery copy is dropped.
  projectCommands_->OnWorkSafe([this] { recovery_->Discard(); });
  // Copies left by earlier sessions are dealt with before this session's keeper starts.
  recovery_->OfferStaleCopies(*simpleYNQuestion_,
                              [this](const std::string& path) { return projectCommands_->LoadRecoveredWork(path); });
  recovery_->Start();
}

// Ends in one of three ways: an unreadable file gives a session on defaults, a file without the
// option section gets one, and otherwise the saved options are applied. The handler is given a
// configuration in each case.
void Boravin::ApplyConfiguration() {
  try {
    config_.emplace(ConfigFile::Open(ConfigFilePath(PlatformEnvironment::Current())));
  } catch (const ConfigError& error) {
    config_.emplace(ConfigFile::Unsaved());
    // Attached before the message is shown, so the handler already has its configuration while the
    // user reads it.
    handler_->AttachConfig(*config_);
    simpleMessage_->Run(Tr("Preferences not read"), kIconError,
                        TrFormat("Boravin could not read its preferences file:\n{}\n\nThis session starts with the "
                                 "default preferences and leaves that file as it is.",
                                 {error.what()}));
    return;
  }
  handler_->AttachConfig(*config_);
  if (!config_->document().HasSection(kOptionSection)) {
    // There are no saved options to apply yet. If the section cannot be written, the user is
    // warned and start-up goes on.
    if (!config_->EnsureOptionSection()) {
      simpleMessage_->Run(Tr("Preferences not saved"), kIconWarning,
                          TrFormat("Boravin could not write its preferences file:\n{}", {config_->path().string()}));
    }
    return;
  }
  const StartupOptions options = StartupOptions::From(*config_);
  ApplySavedLanguage(*config_);
  // Only options that are switched on are acted on; otherwise the buttons keep the state the
  // interface definition gave them.
  if (options.activateSeparateAffixes) {
    builder_->Widget<Gtk::RadioButton>(ui::kAffixesSeparateWordsRadioButton).set_active(true);
  }
  if (options.activateCountOnlyOnce) {
    builder_->Widget<Gtk::RadioButton>(ui::kCountWordOnlyOnceRadioButton).set_active(true);
  }
  if (options.activateSeparateDiacritics) {
    builder_->Widget<Gtk::CheckButton>(ui::kSeparateDiacriticsCheckButton).set_active(true);
  }
}

void Boravin::CompleteLanguageMenu(const std::filesystem::path& languageList) {
  // Needs the builder, translations and handler from BuildInterface.
  languageMenu_ = std::make_unique<InterfaceLanguageMenu>(*builder_.get(), *translations_, *handler_);
  languageMenu_->Complete(ReadLanguageListFile(languageList));
}

void Boravin::ApplySavedLanguage(const ConfigFile& config) {
  // A wrong order of start-up steps is a programming error. It is not a ConfigError, and the call
  // lies outside that try block, so it is not reported as unreadable preferences.
  if (!languageMenu_) throw std::logic_error("the saved language is applied before the language menu exists");
  languageMenu_->ApplySavedLanguage(config);
}

void Boravin::ClearChangeFlags() {
  // The flags live in the window's analysis, so BuildMainWindow must have run.
  window_->Analysis().dataChanged = false;
  window_->Analysis().teachingOrderChanged = false;
}

}  // namespace boravin
