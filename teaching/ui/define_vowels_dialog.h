// The dialog in which the user sorts the graphemes of the texts into vowels and consonants.
#pragma once

#include <gtkmm/cellrenderertext.h>
#include <gtkmm/dialog.h>
#include <gtkmm/liststore.h>
#include <gtkmm/treeview.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "toolkit/ui/gtk_builder.h"
#include "toolkit/ui/vernacular_renderer.h"

namespace boravin {

class DefineVowelsDialog {
 public:
  DefineVowelsDialog(GtkBuilder& builder, const VernacularRenderer& renderer);

  // Shows every grapheme, in the vowel list when the set holds it and in the consonant list
  // otherwise, and runs the dialog; true when it ends with OK. The dialog is hidden afterwards.
  bool Run(const std::vector<std::string>& graphemes, const std::set<std::string>& vowels);
  std::set<std::string> GetVowelGraphemes() const;

  // A double-click moves the grapheme to the other list, where it is selected and shown.
  void on_Vowel_doubleClick(const Gtk::TreeModel::Path& path);
  void on_Consonant_doubleClick(const Gtk::TreeModel::Path& path);

 private:
  static void MoveRow(const Glib::RefPtr<Gtk::ListStore>& from, const Gtk::TreeModel::Path& path,
                      const Glib::RefPtr<Gtk::ListStore>& to, Gtk::TreeView& toView);

  const VernacularRenderer& renderer_;
  std::unique_ptr<Gtk::Dialog> dialog_;
  Glib::RefPtr<Gtk::ListStore> vowelListStore_;
  Glib::RefPtr<Gtk::ListStore> consonantListStore_;
  Gtk::TreeView& vowelTreeView_;
  Gtk::TreeView& consonantTreeView_;
  Glib::RefPtr<Gtk::CellRendererText> vowelCellRenderer_;
  Glib::RefPtr<Gtk::CellRendererText> consonantCellRenderer_;
};

}  // namespace boravin
