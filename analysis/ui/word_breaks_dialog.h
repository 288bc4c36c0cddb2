// The dialog in which the user moves characters between the word-breaking and word-forming lists.
#pragma once

#include <gtkmm/cellrenderertext.h>
#include <gtkmm/dialog.h>
#include <gtkmm/liststore.h>
#include <gtkmm/treeview.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/core/word_analysis.h"
#include "analysis/core/word_breaks.h"
#include "toolkit/ui/gtk_builder.h"
#include "toolkit/ui/vernacular_renderer.h"

namespace boravin {

class WordBreaksDialog {
 public:
  WordBreaksDialog(GtkBuilder& builder, VernacularRenderer& renderer);

  // Fills both lists (the space and the no-break space are never shown) and runs the dialog; true
  // when it closes with OK.
  bool Run(const std::vector<std::string>& breakClusters, const std::vector<std::string>& formingClusters);

  // The lists as they stand in the dialog, in its order, without the display prefix.
  std::vector<std::string> GetWordBreakChars() const;
  std::vector<std::string> GetWordFormChars() const;

  // Row activation (double-click or Enter) moves the entry to the other list.
  void on_WordBreak_doubleClick(const Gtk::TreeModel::Path& path, Gtk::TreeViewColumn* column);
  void on_WordForm_doubleClick(const Gtk::TreeModel::Path& path, Gtk::TreeViewColumn* column);

  Gtk::Dialog& Dialog() { return *dialog_; }

 private:
  enum class Side { kBreaking, kForming };
  void Move(Side from, const Gtk::TreeModel::Path& path);
  // The stores show the lists' entries in the lists' sorted order, row i being entry i.
  void ShowLists();
  static void Fill(Gtk::ListStore& store, const std::vector<WordBreakEntry>& entries);

  VernacularRenderer& renderer_;
  std::unique_ptr<Gtk::Dialog> dialog_;
  Glib::RefPtr<Gtk::ListStore> wordBreakListStore_;
  Glib::RefPtr<Gtk::ListStore> wordFormListStore_;
  Gtk::TreeView& wordBreakTreeView_;
  Gtk::TreeView& wordFormTreeView_;
  Glib::RefPtr<Gtk::CellRendererText> wordBreakCellRenderer_;
  Glib::RefPtr<Gtk::CellRendererText> wordFormCellRenderer_;
  // The entries with their clusters, so that a cluster that really begins with a dotted circle
  // reads back as it is.
  std::optional<WordBreakLists> lists_;
};

// Runs the dialog on the state's lists and applies it when confirmed; true when the set of
// word-breaking clusters changed. A cancelled dialog changes nothing.
bool RunWordBreaksDialog(WordAnalysis& analysis, WordBreaksDialog& dialog);

}  // namespace boravin
