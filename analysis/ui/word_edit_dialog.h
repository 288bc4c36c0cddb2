// The dialog in which the user excludes one word or divides it by hand, beside the word's concordance.
#pragma once

#include <gdk/gdk.h>
#include <gtkmm/cellrenderertext.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/dialog.h>
#include <gtkmm/label.h>
#include <gtkmm/liststore.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/textbuffer.h>
#include <gtkmm/textview.h>
#include <gtkmm/treeview.h>
#include <gtkmm/treeviewcolumn.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/ui/gtk_builder.h"
#include "toolkit/ui/vernacular_renderer.h"

namespace boravin {

class WordEditDialog {
 public:
  // The response of the OK button in the UI definition; it is also the default response.
  static constexpr int kOkResponse = 1;

  // Looks up the dialog's objects and connects the exclusion and key handlers.
  WordEditDialog(GtkBuilder& builder, const VernacularRenderer& renderer);

  // Fills the dialog for one word and runs it modally; true when it ends with OK. The dialog stays
  // shown, so that a refused division can run it again at once. The concordance text is lines of
  // before, occurrence and after, separated by tabs; rightToLeft marks the count for a right-to-left
  // interface.
  bool Run(const std::string& word, const std::string& affixForm, bool excluded, const std::string& concordance,
           bool rightToLeft);
  void Hide() { dialog_->hide(); }

  bool Excluded() const { return excludeWordCheckButton_.get_active(); }
  // The division as typed, not yet cleaned.
  std::string DivisionText() const { return divideWordTextBuffer_->get_text().raw(); }

  // The division field follows the exclusion box: a word that is left out cannot be divided.
  void on_ExcludeWord_click();
  // Return in the division field confirms the dialog instead of starting a new line.
  bool on_keyPress(GdkEventKey* event);

  Gtk::Dialog& Dialog() { return *dialog_; }

 private:
  // An empty concordance leaves the list and the label empty.
  void FillConcordance(const std::string& word, const std::string& concordance, bool rightToLeft);
  void AppendConcordance(const std::string& word, const std::string& concordance, bool rightToLeft);
  // The list has fixed row heights and column widths, so that a word with thousands of occurrences
  // shows at once instead of measuring every row; the word column is made as wide as the widest form.
  void FitWordColumn(const std::vector<std::string_view>& forms);

  const VernacularRenderer& renderer_;
  std::unique_ptr<Gtk::Dialog> dialog_;
  Gtk::Label& wordEditDialogLabel_;
  Gtk::CheckButton& excludeWordCheckButton_;
  Gtk::TextView& divideWordTextView_;
  Glib::RefPtr<Gtk::TextBuffer> divideWordTextBuffer_;
  Gtk::Label& wordConcordanceLabel_;
  Glib::RefPtr<Gtk::ListStore> concordanceListStore_;
  Glib::RefPtr<Gtk::CellRendererText> wordConcordPreCellRenderer_;
  Glib::RefPtr<Gtk::CellRendererText> wordConcordWordCellRenderer_;
  Glib::RefPtr<Gtk::CellRendererText> wordConcordPostCellRenderer_;
  Gtk::ScrolledWindow& wordEditScrolledWindow_;
  Gtk::TreeView& wordConcordanceTreeView_;
  Glib::RefPtr<Gtk::TreeViewColumn> wordConcordWordColumn_;
};

}  // namespace boravin
