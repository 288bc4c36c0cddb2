// The dialog that lists the phrases a learner can read at a lesson, or the occurrences of a word,
// with their context.
#pragma once

#include <gtkmm/cellrenderertext.h>
#include <gtkmm/dialog.h>
#include <gtkmm/label.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/treeview.h>

#include <memory>
#include <string>

#include "teaching/ui/fresh_list_view.h"
#include "toolkit/ui/gtk_builder.h"
#include "toolkit/ui/vernacular_renderer.h"

namespace boravin {

class ConcordanceDialog {
 public:
  ConcordanceDialog(GtkBuilder& builder, const VernacularRenderer& renderer);

  // Shows the concordance (lines of before, phrase and after, tab-separated) of the lesson shown
  // as `lesson`, modally, and hides the dialog when it closes.
  void Run(const std::string& lesson, std::string concordance, bool rightToLeft);
  // The first part of Run: the label and the lines filled in, the dialog shown and scrolled to the
  // top, without waiting for it to close.
  void Show(const std::string& lesson, std::string concordance, bool rightToLeft);
  // The same for the occurrences of one word (lines of before, occurrence and after), titled as
  // the word edit titles them.
  void RunForWord(const std::string& word, std::string concordance, bool rightToLeft);
  void ShowForWord(const std::string& word, std::string concordance, bool rightToLeft);
  Gtk::Dialog& Dialog() { return *dialog_; }
  // The list of the lines shown last.
  Gtk::TreeView& View() const { return list_.View(); }

 private:
  // The columns' widths at the dialog's first size, and whether the middle one shares in any room
  // beyond it: a word between wide contexts, or a phrase (the longest come first, often a whole
  // sentence) with a little context.
  struct ColumnWidths {
    int before;
    int middle;
    int after;
    bool middleGrows;
  };
  static constexpr ColumnWidths kWordInContext{300, 160, 300, false};
  static constexpr ColumnWidths kPhraseInContext{150, 400, 150, true};

  // Fills the list, its columns this wide, and shows the dialog under this title; the number of
  // lines is returned.
  std::string ShowLines(const std::string& title, std::string concordance, const ColumnWidths& widths);
  // Runs the shown dialog modally and hides it when it closes.
  void WaitForClose();

  const VernacularRenderer& renderer_;
  std::unique_ptr<Gtk::Dialog> dialog_;
  Gtk::Label& label_;
  Gtk::ScrolledWindow& scrolledWindow_;
  FreshListView list_;
  Glib::RefPtr<Gtk::CellRendererText> preCell_;
  Glib::RefPtr<Gtk::CellRendererText> wordCell_;
  Glib::RefPtr<Gtk::CellRendererText> postCell_;
};

}  // namespace boravin
