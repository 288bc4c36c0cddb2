// The examples cell of the Teaching Order list: the first words of a row's example markup, at the
// exact size they take, laid out once per text, and drawn only as far as the view shows them.
#pragma once

#include <gtkmm/cellrenderertext.h>
#include <gtkmm/treemodel.h>
#include <gtkmm/treeview.h>
#include <gtkmm/treeviewcolumn.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "toolkit/ui/gtk_builder.h"

namespace boravin {

class ExamplesCell {
 public:
  // The column shows column `markupColumn` of the view's rows as markup, whatever the UI definition
  // maps there.
  ExamplesCell(GtkBuilder& builder, int markupColumn);
  ~ExamplesCell();
  ExamplesCell(const ExamplesCell&) = delete;
  ExamplesCell& operator=(const ExamplesCell&) = delete;

  // The rows hold new texts: each is laid out when it is first needed.
  void Forget() { texts_.clear(); }

  // What the renderer would measure of the markup: width and height of the cell.
  struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
  };
  Size MeasuredSize(const std::string& markup) const { return Layout(markup).size; }

 private:
  struct LaidOutText {
    Size size;
    // Where each gap between words begins, in the markup (bytes) and on the line (pixels), for a
    // text laid out left to right; empty otherwise, and the text is drawn whole.
    std::vector<size_t> gapOffsets;
    std::vector<int> gapPixels;
  };
  LaidOutText Layout(const std::string& markup) const;
  void CellData(Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& row);
  // Of a text being drawn, the words up to the first one past the view's right edge.
  std::string DrawnPart(const std::string& shown, const LaidOutText& text) const;

  Gtk::TreeView& view_;
  Glib::RefPtr<Gtk::TreeViewColumn> column_;
  Glib::RefPtr<Gtk::CellRendererText> renderer_;
  int markupColumn_;
  // A view in fixed-height mode measures its rows again after every rebuild, and GTK measures a long
  // text twice, at the cost of drawing it: the shown texts, laid out in the font they were measured in.
  std::unordered_map<std::string, LaidOutText> texts_;
  Pango::FontDescription measuredFont_;
  // Cell data is asked for to measure and to read rows too (accessibility): only a drawing is cut.
  bool drawing_ = false;
  std::vector<sigc::connection> connections_;
};

}  // namespace boravin
