// The main window object: the analysis state, the window's UI objects, and the Word Discovery
// page's lists, filter and orders.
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

#include "base/core/user_messages.h"
#include "analysis/core/word_analysis.h"
#include "analysis/ui/affixes_dialog.h"
#include "analysis/ui/configure_sfm_dialog.h"
#include "toolkit/ui/gtk_builder.h"
#include "lexicon_import/ui/lexicon_choice_dialogs.h"
#include "toolkit/ui/vernacular_renderer.h"
#include "analysis/ui/word_breaks_dialog.h"
#include "analysis/ui/word_edit_dialog.h"
#include "analysis/ui/word_list_models.h"
#include "teaching/ui/digraphs_dialog.h"

namespace boravin {

class MessageSink;
class SimpleYNQuestion;

class BoravinWindow {
 public:
  // Builds the window from the UI definition and shows it.
  BoravinWindow(GtkBuilder& builder, VernacularRenderer& renderer);

  WordAnalysis& Analysis() { return *analysis_; }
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

  // The word filter's visible function; the model is the store.
  bool VisibleItem(GtkTreeModel* store, GtkTreeIter* row) const;
  // The word list's models: each fill makes a new store, and each fill and refilter a new filter
  // model over it, which the view shows.
  const Glib::RefPtr<Gtk::ListStore>& WordListStore() const { return wordListModels_.Store(); }
  const Glib::RefPtr<Gtk::TreeModel>& WordListFilter() const { return wordListModels_.Filter(); }
  // The row of the word list store that a path of wordListTreeView stands for; false when none.
  Gtk::TreeModel::iterator WordListStoreRow(const Gtk::TreeModel::Path& viewPath) const {
    return wordListModels_.StoreRow(viewPath);
  }

  // The whole edit of the word at this path of the word list view's model: the dialog runs until
  // the user cancels or gives an exclusion or a division that passes, which is then stored and shown
  // in the word's row.
  void RunWordEditDialog(const Gtk::TreeModel::Path& path, MessageSink& message, SimpleYNQuestion& question);
  WordEditDialog& TheWordEditDialog() { return *theWordEditDialog_; }
  // Asks for text files and loads them one by one, showing the progress in the status bar; the
  // failures of a file are told through the messages.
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

  // The font of the whole interface, as a Pango font name, through the screen's settings.
  void SetInterfaceFont(const std::string& font);
  // The text direction of every window, open or yet to come; IsRTL follows it.
  void SetRightToLeft(bool rightToLeft);
  bool IsRTL() const { return isRTL_; }
  bool suppressTabWarning = false;
  bool suppress_word_discovery_warning = false;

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
  Glib::RefPtr<Gtk::ListStore> teachingOrderListStore_;
  Gtk::TreeView& teachingOrderTreeView_;
  Glib::RefPtr<Gtk::TreeViewColumn> teachingOrderLetterColumn_;
  Glib::RefPtr<Gtk::CellRendererText> teachingOrderLetterCellRenderer_;
  Glib::RefPtr<Gtk::TreeViewColumn> teachingOrderExamplesColumn_;
  Glib::RefPtr<Gtk::CellRendererText> teachingOrderExamplesCellRenderer_;
  Gtk::Button& removeSightWordsButton_;
  Gtk::Button& filterButton_;
  Gtk::Button& filterCancelButton_;
  Gtk::Image& filterCancelImage_;
  Gtk::SearchEntry& teachingOrderTextFilter_;
  Gtk::TreeView& lessonTextsTreeView_;
  Gtk::TextView& lessonTextsTextView_;
  Glib::RefPtr<Gtk::TextBuffer> lessonTextsTextBuffer_;
  Glib::RefPtr<Gtk::TreeViewColumn> lessonTextsLetterColumn_;
  Glib::RefPtr<Gtk::CellRendererText> lessonTextsLetterCellRenderer_;
  Gtk::Entry& lessonTextsFilterTextEntry_;
  std::unique_ptr<AffixesDialog> theAffixesDialog_;
  std::unique_ptr<WordBreaksDialog> theWordBreaksDialog_;
  std::unique_ptr<DigraphsDialog> theDigraphsDialog_;
  std::unique_ptr<WordEditDialog> theWordEditDialog_;
  bool isRTL_ = false;
  Glib::RefPtr<Gtk::TextTag> untaughtTag_;
  Glib::RefPtr<Gtk::TextTag> filterTag_;
  Glib::RefPtr<Gtk::TextTag> newWordTag_;
  // The filter entry's text as the filter compares it, kept so each row is not re-read.
  std::string filterKey_;
  std::unique_ptr<ConfigureSFMDialog> theConfigureSFMDialog_;
  LexiconChoiceDialogs lexiconChoiceDialogs_;
  // Last, since making its models already asks VisibleItem about every row.
  WordListModels wordListModels_;
};

}  // namespace boravin
