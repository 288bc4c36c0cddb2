// The examples cell of the Teaching Order list: the first words of a row's example markup, at the
// exact size they take, laid out once per text and drawn from that layout at every paint.
#pragma once

#include <gtkmm/cellrenderertext.h>
#include <gtkmm/treemodel.h>
#include <gtkmm/treeview.h>
#include <pangomm/fontdescription.h>

#include <string>
#include <unordered_map>

#include "teaching/ui/kept_layout_renderer.h"
#include "toolkit/ui/gtk_builder.h"

namespace boravin {

class ExamplesCell {
 public:
  // The column shows column `markupColumn` of the view's rows as markup, whatever the UI definition
  // maps there, in the font and padding of the UI definition's renderer.
  ExamplesCell(GtkBuilder& builder, int markupColumn);

  // The rows hold new texts: each is laid out when it is first needed.
  void Forget() { laidOut_.clear(); }

 private:
  void CellData(Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& row);

  // The view's text context as a layout depends on it: its serial follows a new font, direction or
  // font rendering, not a new resolution.
  struct TextContext {
    guint serial = 0;
    double resolution = 0;
    bool operator==(const TextContext&) const = default;
  };

  Gtk::TreeView& view_;
  int markupColumn_;
  // Owned by the column, which draws with it in place of the UI definition's renderer.
  KeptLayoutRenderer* renderer_;
  // A view in fixed-height mode measures its rows again after every rebuild, and a text renderer
  // shapes its whole text at every paint and twice more to measure it: the layouts of the shown
  // texts, in the font and the state of the view's text context they were made in.
  std::unordered_map<std::string, LaidOutText> laidOut_;
  Pango::FontDescription laidOutFont_;
  TextContext laidOutContext_;
};

}  // namespace boravin
