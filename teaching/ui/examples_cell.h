// The examples cell of the Teaching Order list: the first words of a row's example markup, at the
// exact size they take, laid out once per text.
#pragma once

#include <gtkmm/cellrenderertext.h>
#include <gtkmm/treemodel.h>
#include <gtkmm/treeview.h>
#include <pangomm/fontdescription.h>

#include <string>
#include <unordered_map>

#include "toolkit/ui/gtk_builder.h"

namespace boravin {

class ExamplesCell {
 public:
  // The column shows column `markupColumn` of the view's rows as markup, whatever the UI definition
  // maps there.
  ExamplesCell(GtkBuilder& builder, int markupColumn);

  // The rows hold new texts: each is laid out when it is first needed.
  void Forget() { sizes_.clear(); }

 private:
  struct Size {
    int width = 0;
    int height = 0;
  };
  // The size the renderer would measure for the markup, from one layout of it.
  Size Measure(const std::string& markup) const;
  void CellData(Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& row);

  Gtk::TreeView& view_;
  Glib::RefPtr<Gtk::CellRendererText> renderer_;
  int markupColumn_;
  // A view in fixed-height mode measures its rows again after every rebuild, and GTK lays a text out
  // twice to measure it, at the cost of drawing it: the sizes of the shown texts, in the font they
  // were measured in.
  std::unordered_map<std::string, Size> sizes_;
  Pango::FontDescription measuredFont_;
};

}  // namespace boravin
