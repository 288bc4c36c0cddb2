// A tooltip over each row of a list that shows what its cut-off cell cannot: the whole text.
#pragma once

#include <gtkmm/treeview.h>

#include <functional>
#include <string>

namespace boravin {

class RowTooltip {
 public:
  // The tooltip's markup for the row at a path of the view's model; empty for none.
  using MarkupForRow = std::function<std::string(const Gtk::TreeModel::Path& path)>;

  // Over a row the view shows that row's markup above its own tooltip text; elsewhere that text alone.
  RowTooltip(Gtk::TreeView& view, MarkupForRow markupForRow);
  RowTooltip(const RowTooltip&) = delete;
  RowTooltip& operator=(const RowTooltip&) = delete;

 private:
  bool OnQueryTooltip(int x, int y, bool keyboard, const Glib::RefPtr<Gtk::Tooltip>& tooltip);

  Gtk::TreeView& view_;
  MarkupForRow markupForRow_;
};

}  // namespace boravin
