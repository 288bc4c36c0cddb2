// The signal handlers of the UI definition, bound by name through one explicit table.
#pragma once

#include <glib-object.h>
#include <gtkmm/treemodel.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Gtk {
class MenuItem;
}

namespace boravin {

class BoravinWindow;
class ConfigFile;
class ExportCommands;
class HelpCommands;
class ProjectWindowCommands;
class GtkBuilder;
class SimpleMessage;
class SimpleYNQuestion;
class TranslationSet;

class Handler {
 public:
  // One handler name of the UI definition and the C callback that runs its method.
  struct Binding {
    const char* name;
    GCallback callback;
  };
  static const std::vector<Binding>& Table();

  Handler(SimpleMessage& message, SimpleYNQuestion& question) : message_(message), question_(question) {}

  // Binds every signal of the UI definition to this object, each object's as it is built; throws
  // naming any unknown handler.
  void BindSignals(GtkBuilder& builder);
  // The main window exists from start-up step 11 on; no signal of it can come before.
  void AttachWindow(BoravinWindow& window) { window_ = &window; }
  // The configuration is read once the main window exists; no option can change before.
  void AttachConfig(ConfigFile& config) { config_ = &config; }
  // The File menu's commands and the Help menu exist with the main window.
  void AttachFileCommands(ProjectWindowCommands& projects, ExportCommands& exports) {
    projects_ = &projects;
    exports_ = &exports;
  }
  void AttachHelp(HelpCommands& help) { help_ = &help; }
  // The interface languages and the builder whose texts they translate, from start-up step 8 on.
  void AttachInterfaceLanguages(const TranslationSet& languages, GtkBuilder& builder) {
    languages_ = &languages;
    builder_ = &builder;
  }

  // Connects the item's activate signal to on_interfaceMenuItem_activate with the language's code
  // and its index in the translation set.
  void ConnectInterfaceMenuItem(Gtk::MenuItem& item, std::string code, size_t index);
  // Switches the whole interface to the language: font, direction, translation function, the UI
  // definition's texts, the texts code has set, and the saved choice.
  void on_interfaceMenuItem_activate(Gtk::MenuItem& item, const std::string& code, size_t index);

  // Stops the main loop, after asking when there is unsaved data.
  void quit_confirmation_dialog();

  void on_quitMenuItem_activate() { quit_confirmation_dialog(); }
  // The close button never destroys the window; the window ends with the process.
  bool on_mainWindow_delete_event();
  void on_selectFontMenuItem_activate();
  void on_showFullPathCheckButton_toggled();
  void on_filterTextEntry_changed();
  // A double-click (or Enter) on a word opens its edit; the path is of the view's model.
  void on_wordListTreeView_row_activated(const Gtk::TreeModel::Path& path);

  // The options and lists of the Word Discovery page.
  void on_countWordRadioButton_toggled();
  void on_wordBreakingCharsButton_clicked();
  void on_separateDiacriticsCheckButton_toggled();
  void on_affixesRadioButton_toggled();
  void on_editAffixesButton_clicked();
  void on_digraphsButton_clicked();
  void on_addTextsButton_clicked();
  void on_addLexiconButton_clicked();

  // The page switch, and the Teaching Order page.
  void on_notebook_switch_page(int page);
  void on_teachingOrderTreeView_drag_begin() {}
  void on_teachingOrderTreeView_drag_end();
  void on_moveLessonUpMenuItem_activate();
  void on_moveLessonDownMenuItem_activate();
  void on_teachingOrderTreeView_row_activated(const Gtk::TreeModel::Path& path);
  void on_addSightWordsButton_clicked();
  void on_removeSightWordsButton_clicked();
  void on_btnDefineVowels_clicked();
  void on_filterButton_clicked();
  void on_filterCancelButton_clicked();
  void on_teachingOrderTextFilter_search_changed();
  void on_btnSelectAllPOS_clicked();
  void on_btnSelectNonePOS_clicked();
  // The File menu.
  void on_newProjectMenuItem_activate();
  void on_openProjectMenuItem_activate();
  void on_saveProjectMenuItem_activate();
  void on_saveProjectAsMenuItem_activate();
  void on_saveTeachingOrderMenuItem_activate();
  void on_saveWordListMenuItem_activate();

  // The Help menu.
  void on_helpMenuItem_activate();
  void on_feedbackMenuItem_activate();
  void on_AIAssistantMenuItem_activate();
  void on_aboutMenuItem_activate();

  // The Lesson Texts page, its Edit menu commands and the primer draft's printing.
  void on_lessonTextsTextBuffer_changed();
  void on_lessonTextsFilterTextEntry_changed();
  void on_undoMenuItem_activate();
  void on_redoMenuItem_activate();
  void on_printLessonsMenuItem_activate();
  void on_exportLessonsPdfMenuItem_activate();

 private:
  BoravinWindow& Window();
  ConfigFile& Config();
  // Stores an option and writes the file at once. A failed write is logged and the value in
  // memory has changed all the same; a configuration kept in memory only was reported at start-up.
  void SaveOption(std::string_view key, std::string_view value);
  void SaveOptionFlag(std::string_view key, bool on) { SaveOption(key, on ? "1" : "0"); }
  // An option that changes what the teaching order counts: the work is changed, the order stale.
  void SaveCountingOption(std::string_view key, bool on);
  const TranslationSet& Languages();
  GtkBuilder& Builder();
  ProjectWindowCommands& Projects();
  ExportCommands& Exports();
  HelpCommands& Help();

  SimpleMessage& message_;
  SimpleYNQuestion& question_;
  BoravinWindow* window_ = nullptr;
  ConfigFile* config_ = nullptr;
  const TranslationSet* languages_ = nullptr;
  GtkBuilder* builder_ = nullptr;
  ProjectWindowCommands* projects_ = nullptr;
  ExportCommands* exports_ = nullptr;
  HelpCommands* help_ = nullptr;
};

}  // namespace boravin
