// Start-up of Boravin, step by step in the program's fixed order, then the main loop.
#include "app/ui/boravin.h"

#include <gtk/gtk.h>

#include "app/core/translation.h"
#include "app/ui/logger.h"
#include "app/ui/program_constants.h"
#include "app/ui/program_folder.h"

namespace boravin {

int Boravin::Run(int argc, char** argv) {
  Logger::SetUp();
  programFolder_ = ProgramFolder::Find();
  std::filesystem::current_path(programFolder_);
  splash_.Start(ProgramFolder::SplashProgram(programFolder_));
  defaultFolder_ = ProgramFolder::DefaultDocumentsFolder();
  toolkit_ = std::make_unique<Gtk::Main>(argc, argv);
  // Integration point: the translation set (English, French) is created here, before the
  // builder, and the translation function set to English.
  BuildInterface();

  if (!CheckCommandLine(std::vector<std::string>(argv + 1, argv + argc))) return 1;

  BuildMainWindow();
  // Integration points, in this order: the interface-language menu is completed; the
  // configuration file is read and its Option keys applied (lang, excludeaffixes, countallwords,
  // separatecombdia), or a default Option section written.
  ClearChangeFlags();
  splash_.Terminate();
  // Integration point: the project remembered by CheckCommandLine is opened here.
  gtk_main();
  return 0;
}

void Boravin::BuildInterface() {
  builder_ = GtkBuilder::Load(kUiDefinitionFile, kAppName);
  simpleMessage_ = std::make_unique<SimpleMessage>(*builder_.get());
  simpleYNQuestion_ = std::make_unique<SimpleYNQuestion>(*builder_.get());
  handler_ = std::make_unique<Handler>(*simpleMessage_, *simpleYNQuestion_);
  handler_->BindSignals(*builder_.get());
}

bool Boravin::CheckCommandLine(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return true;
  const std::string& argument = arguments.front();
  if (argument.ends_with(kProjectExtension)) {
    projectToOpen_ = argument;
    return true;
  }
  splash_.Terminate();
  simpleMessage_->Run(Tr("Invalid input file"), "dialog-error",
                      Tr("The input file provided to Boravin is not a valid project file.\n"
                         "It should have a .bvdata extension.") +
                          " ( " + argument + " )");
  return false;
}

void Boravin::BuildMainWindow() {
  renderer_ = std::make_unique<VernacularRenderer>();
  window_ = std::make_unique<BoravinWindow>(*builder_.get(), *renderer_);
  handler_->AttachWindow(*window_);
}

void Boravin::ClearChangeFlags() {
  window_->Analysis().dataChanged = false;
  window_->Analysis().teachingOrderChanged = false;
}

}  // namespace boravin
