// Save Teaching Order and Save Word List.
#include "project/ui/export_commands.h"

#include <gtkmm/filechooserdialog.h>

#include <filesystem>
#include <optional>

#include "base/core/translation.h"
#include "project/core/exports.h"
#include "teaching/core/teaching_order_text.h"
#include "toolkit/ui/logger.h"

namespace boravin {

// Runs the chooser modally, so the calling command waits here until the user has answered. Nothing
// is written or remembered in this step.
std::string ExportCommands::ChooseExportFile(const std::string& title, const std::string& suggestedName) {
  Gtk::FileChooserDialog chooser(view_.Window(), title, Gtk::FILE_CHOOSER_ACTION_SAVE);
  chooser.add_button(Tr("_Save"), Gtk::RESPONSE_OK);
  chooser.add_button(Tr("_Cancel"), Gtk::RESPONSE_CANCEL);
  chooser.set_current_folder(location_.DefaultFolder());
  chooser.set_current_name(suggestedName);
  // The chooser itself asks before an existing file is replaced, which is why Export writes
  // without a question of its own.
  chooser.set_do_overwrite_confirmation(true);
  chooser.set_default_response(Gtk::RESPONSE_OK);
  // Escape and closing the dialog give other responses than OK, so they count as Cancel too.
  if (chooser.run() != Gtk::RESPONSE_OK) return {};
  return chooser.get_filename();
}

void ExportCommands::Export(const std::string& path, const std::string& text) {
  const WordAnalysis& state = view_.Analysis();
  // Export has no result: WriteFile gets the message sink, and the folder below is set in either
  // case. For "/data/lists/WordList.txt" that folder is "/data/lists".
  WriteFile(path, text, state.containsNFC, state.containsNFD, messages_);
  // The next export opens where this one went, written or not.
  location_.SetDefaultFolder(std::filesystem::path(path).parent_path().string());
}

void ExportCommands::SaveTeachingOrder() {
  const std::string path = ChooseExportFile(Tr("Save teaching order as..."), Tr("TeachingOrder.txt"));
  if (path.empty()) return;
  // Built only after a path is chosen, so a cancelled chooser costs no text.
  std::optional<std::string> text = GetTeachingOrderText(view_.Analysis());
  if (!text) {
    // The menu item is insensitive while there is no teaching order.
    Logger::Warning("Save Teaching Order ran without a teaching order");
    // Leaves before Export, so no file is written and the default folder stays.
    return;
  }
  Export(path, *text);
}

void ExportCommands::SaveWordList() {
  const std::string path = ChooseExportFile(Tr("Save word list as..."), Tr("WordList.txt"));
  if (!path.empty()) Export(path, GetWordListText(view_.Analysis()));
}

}  // namespace boravin
