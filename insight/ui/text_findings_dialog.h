// The window that lists what the text check found, each finding with its words; a double-click on
// a word asks for the lines that hold it.
#pragma once

#include <gtkmm/cellrenderertext.h>
#include <gtkmm/dialog.h>
#include <gtkmm/treestore.h>
#include <gtkmm/treeview.h>
#include <gtkmm/treeviewcolumn.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "insight/core/text_check.h"
#include "toolkit/ui/gtk_builder.h"
#include "toolkit/ui/vernacular_renderer.h"

namespace boravin {

class TextFindingsDialog {
 public:
  static constexpr int kCloseResponse = 1;
  static constexpr int kTitleColumn = 0;
  static constexpr int kWordColumn = 1;

  // `showWord` is asked for the lines of a word the user double-clicked.
  TextFindingsDialog(GtkBuilder& builder, const VernacularRenderer& renderer,
                     std::function<void(const std::string& word)> showWord);

  // Fills the list, one row per finding with its words below it, and shows the window without
  // holding the rest of the program back.
  void Show(const std::vector<TextFinding>& findings);
  // The list alone, for a window that stays where it is.
  void Fill(const std::vector<TextFinding>& findings);
  void Hide() { dialog_->hide(); }
  Gtk::Dialog& Dialog() { return *dialog_; }

 private:
  void OnRowActivated(const Gtk::TreeModel::Path& path, Gtk::TreeViewColumn* column);

  const VernacularRenderer& renderer_;
  std::function<void(const std::string&)> showWord_;
  std::unique_ptr<Gtk::Dialog> dialog_;
  Gtk::TreeView& view_;
  Glib::RefPtr<Gtk::TreeStore> store_;
  Glib::RefPtr<Gtk::CellRendererText> cell_;
  Glib::RefPtr<Gtk::TreeViewColumn> column_;
};

}  // namespace boravin
