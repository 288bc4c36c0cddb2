// The main window object: the analysis state, the window's UI objects, the Word Discovery page's
// lists, filter and orders, and the Teaching Order page with its dialogs.
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/cellrenderertext.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/entry.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/liststore.h>
#include <gtkmm/menubar.h>
#include <gtkmm/notebook.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/searchentry.h>
#include <gtkmm/statusbar.h>
#include <gtkmm/textbuffer.h>
#include <gtkmm/textview.h>
#include <gtkmm/treemodelfilter.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/core/word_analysis.h"
#include "analysis/ui/affixes_dialog.h"
#include "analysis/ui/configure_sfm_dialog.h"
#include "toolkit/ui/row_tooltip.h"
#include "analysis/ui/word_breaks_dialog.h"
#include "analysis/ui/word_edit_dialog.h"
#include "analysis/ui/word_list_models.h"
#include "base/core/user_messages.h"
#include "lexicon_import/ui/lexicon_choice_dialogs.h"
#include "teaching/ui/concordance_dialog.h"
#include "insight/ui/teaching_order_insight.h"
#include "insight/ui/text_check_bar.h"
#include "insight/ui/text_findings_dialog.h"
#include "teaching/ui/define_vowels_dialog.h"
#include "teaching/ui/digraphs_dialog.h"
#include "teaching/ui/filter_dialog.h"
#include "teaching/ui/notebook_page_switch.h"
#include "teaching/ui/sight_words_dialog.h"
#include "teaching/ui/teaching_order_list.h"
#include "teaching/ui/teaching_order_page.h"
#include "toolkit/ui/after_next_paint.h"
#include "toolkit/ui/gtk_builder.h"
#include "toolkit/ui/on_first_use.h"
#include "toolkit/ui/vernacular_renderer.h"
#include "lessons/ui/lesson_texts_page.h"
#include "lessons/ui/primer_print_commands.h"

namespace boravin {

class MessageSink;
class SimpleYNQuestion;

class BoravinWindow {
 public:
  // Builds the window from the UI definition and shows it.
  BoravinWindow(GtkBuilder& builder, VernacularRenderer& renderer);
  ~BoravinWindow();
  BoravinWindow(const BoravinWindow&) = delete;
  BoravinWindow& operator=(const BoravinWindow&) = delete;

  WordAnalysis& Analysis() { return *analysis_; }
  // New and Open: the same object takes the new state, so references to it stay valid.
  // The text check's findings belong to the texts replaced, and go with them.
  void ReplaceAnalysis(WordAnalysis state);
  Gtk::Window& Window() { return *window_; }
  VernacularRenderer& Renderer() { return renderer_; }

  void ApplyNewFont();
  void UpdateAffixList();
  // Refills the word list from the analysis state, highest counts first.
  void UpdateWordList();
  void UpdateFileList(bool fullPath);
  void ShowSummaryStatusBar();
  // The word filter changed: show the matching rows and the new summary.
  void RefilterWordList();

  // The word list's rows and the model of them that wordListTreeView shows.
  WordListModels& WordList() { return wordListModels_; }

  // The whole edit of the word at this path of the word list view's model: the dialog runs until
  // the user cancels or gives an exclusion or a division that passes, which is then stored and shown
  // in the word's row.
  void RunWordEditDialog(const Gtk::TreeModel::Path& path, MessageSink& message, SimpleYNQuestion& question);
  WordEditDialog& TheWordEditDialog() { return *theWordEditDialog_; }
  // Asks for text files and loads them one by one, showing the progress in the status bar; the
  // failures of a file are told through the messages. Once the window is drawn, the text check
  // looks at every loaded text.
  void AddTexts(MessageSink& messages);
  // Asks for one lexicon file and adds its lexemes as one more text.
  void AddLexicon(MessageSink& messages);

  bool ShowFullPath() const { return showFullPathCheckButton_.get_active(); }
  // The three options of the Word Discovery page, as their controls stand.
  bool AffixesExcluded() const { return affixesExcluded_.get_active(); }
  bool CountEachWord() const { return countEachWord_.get_active(); }
  bool SeparateDiacritics() const { return separateDiacriticsCheckButton_.get_active(); }
  AffixesDialog& TheAffixesDialog() { return *theAffixesDialog_; }
  WordBreaksDialog& TheWordBreaksDialog() { return *theWordBreaksDialog_; }
  DigraphsDialog& TheDigraphsDialog() { return *theDigraphsDialog_; }
  SightWordsDialog& TheSightWordsDialog() { return *theSightWordsDialog_; }
  FilterDialog& TheFilterDialog() { return *theFilterDialog_; }
  DefineVowelsDialog& TheDefineVowelsDialog() { return *theDefineVowelsDialog_; }
  ConcordanceDialog& TheConcordanceDialog() { return *theConcordanceDialog_; }
  TextFindingsDialog& TheTextFindingsDialog() { return *theTextFindingsDialog_; }
  // The info bar of the text check that runs after Add Texts.
  TextCheckBar& TextCheck() { return *textCheckBar_; }

  // The Teaching Order page: its rows, its commands, and the page switch that calculates them.
  TeachingOrderList& TeachingOrder() { return *teachingOrderList_; }
  TeachingOrderPage& TeachingOrderCommands() { return *teachingOrderPage_; }
  TeachingOrderInsight& Insight() { return *insight_; }
  CoverageChart& Coverage() { return insight_->Chart(); }
  NotebookPageSwitch& PageSwitch() { return *pageSwitch_; }
  // Rebuilds the rows of the Teaching Order list from the analysis.
  void UpdateTeachingOrderList() { teachingOrderList_->UpdateTeachingOrderList(*analysis_); }
  void UpdateFilterCancelButton() { teachingOrderPage_->UpdateFilterCancelButton(*analysis_); }

  // The font of the whole interface, as a Pango font name, through the screen's settings; the
  // desktop's own font where that font's family is not installed.
  void SetInterfaceFont(const std::string& font);
  // The interface font the desktop set, which the program keeps where a font is not installed.
  static const std::string& DesktopFont();
  // The text direction of every window, open or yet to come; IsRTL follows it.
  void SetRightToLeft(bool rightToLeft);
  bool IsRTL() const { return isRTL_; }
  // The Lesson Texts page and the primer draft's printing.
  LessonTextsPage& LessonTexts() { return *lessonTextsPage_; }
  PrimerPrintCommands& PrintCommands() { return *printCommands_; }
  // Keeps the editor's text as the text of the lesson it holds (before a project is written, or
  // the primer printed).
  void SaveLessonText() {
    if (analysis_->selectedGrapheme) lessonTextsPage_->SaveLessonText(*analysis_->selectedGrapheme);
  }

  // The interface language's code, in which the window's own questions name languages.
  void SetInterfaceLanguage(const std::string& code) { lexiconChoiceDialogs_.SetDisplayLanguage(code); }
  bool suppressTabWarning = false;
  bool suppress_word_discovery_warning = false;
  // True while Open puts a project's options on their controls.
  bool applyingProjectOptions = false;

 private:
  // Reads the files in turn; the window keeps drawing between them but takes no other command.
  void LoadTexts(const std::vector<std::string>& paths, MessageSink& messages);
  void AppendFileRow(const std::string& path, bool fullPath);
  // Lets the main loop draw the status bar and handle what is pending before a long step.
  static void DrawPendingEvents();

  GtkBuilder& builder_;
  VernacularRenderer& renderer_;
  std::unique_ptr<WordAnalysis> analysis_;

  std::unique_ptr<Gtk::Window> window_;
  Gtk::MenuBar& mainMenuBar_;
  Gtk::Notebook& mainNB_;
  Gtk::Statusbar& statusbar_;
  Gtk::Label& affixList_;
  Gtk::RadioButton& affixesExcluded_;
  Gtk::RadioButton& countEachWord_;
  Gtk::CheckButton& showFullPathCheckButton_;
  Gtk::CheckButton& separateDiacriticsCheckButton_;
  Glib::RefPtr<Gtk::ListStore> fileListStore_;
  Gtk::Entry& filterTextEntry_;
  Gtk::TreeView& wordListTreeView_;
  Glib::RefPtr<Gtk::CellRendererText> wordListWordCellRenderer_;
  Glib::RefPtr<Gtk::TreeViewColumn> wordListWordColumn_;
  Gtk::TreeView& fileListTreeView_;
  Gtk::TreeView& teachingOrderTreeView_;
  Glib::RefPtr<Gtk::TreeViewColumn> teachingOrderLetterColumn_;
  Glib::RefPtr<Gtk::CellRendererText> teachingOrderLetterCellRenderer_;
  Glib::RefPtr<Gtk::CellRendererText> teachingOrderExamplesCellRenderer_;
  Gtk::Button& filterButton_;
  Gtk::SearchEntry& teachingOrderTextFilter_;
  Gtk::TreeView& lessonTextsTreeView_;
  Gtk::TextView& lessonTextsTextView_;
  Glib::RefPtr<Gtk::TextBuffer> lessonTextsTextBuffer_;
  Glib::RefPtr<Gtk::TreeViewColumn> lessonTextsLetterColumn_;
  Glib::RefPtr<Gtk::CellRendererText> lessonTextsLetterCellRenderer_;
  Gtk::Entry& lessonTextsFilterTextEntry_;
  OnFirstUse<AffixesDialog> theAffixesDialog_;
  OnFirstUse<WordBreaksDialog> theWordBreaksDialog_;
  OnFirstUse<DigraphsDialog> theDigraphsDialog_;
  OnFirstUse<WordEditDialog> theWordEditDialog_;
  OnFirstUse<SightWordsDialog> theSightWordsDialog_;
  OnFirstUse<FilterDialog> theFilterDialog_;
  OnFirstUse<DefineVowelsDialog> theDefineVowelsDialog_;
  OnFirstUse<ConcordanceDialog> theConcordanceDialog_;
  OnFirstUse<TextFindingsDialog> theTextFindingsDialog_;
  std::unique_ptr<TextCheckBar> textCheckBar_;
  // Holds the state that New or Open replaced until the window has shown the new one.
  AfterNextPaint releaseReplaced_;
  bool isRTL_ = false;
  Glib::RefPtr<Gtk::TextTag> untaughtTag_;
  Glib::RefPtr<Gtk::TextTag> filterTag_;
  Glib::RefPtr<Gtk::TextTag> newWordTag_;
  OnFirstUse<ConfigureSFMDialog> theConfigureSFMDialog_;
  LexiconChoiceDialogs lexiconChoiceDialogs_;
  std::unique_ptr<TeachingOrderList> teachingOrderList_;
  std::unique_ptr<TeachingOrderPage> teachingOrderPage_;
  std::unique_ptr<TeachingOrderInsight> insight_;
  std::unique_ptr<NotebookPageSwitch> pageSwitch_;
  std::unique_ptr<LessonTextsPage> lessonTextsPage_;
  sigc::connection lessonSelection_;
  std::unique_ptr<PrimerPrintCommands> printCommands_;
  WordListModels wordListModels_;
  // Long words and paths are cut in their cells, so they never widen the window; these show them whole.
  RowTooltip wordListTooltip_;
  RowTooltip fileListTooltip_;
};

}  // namespace boravin
