// A list view that is replaced by a new one, with the same columns, each time it is given rows.
// The toolkit's list accessible announces every cell of each model its view is given: for the
// 50,000 phrases of a late lesson of a Bible, 150,000 announcements, which take longer than finding
// the phrases. A new view takes its rows before its accessible exists and announces none of them;
// a screen reader reads the rows from it all the same.
#pragma once

#include <gtk/gtk.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/treeview.h>

#include <string>

namespace boravin {

class FreshListView {
 public:
  // `view` is the scrolled window's child: the first view, whose columns every later one takes.
  FreshListView(Gtk::ScrolledWindow& scrolledWindow, Gtk::TreeView& view);

  // Shows the rows in a new view under this accessible name, in place of the view shown so far.
  void Show(GtkTreeModel* rows, const std::string& accessibleName);
  // Lets go of the rows shown, leaving the view empty.
  void Release();

  Gtk::TreeView& View() const { return *view_; }

 private:
  Gtk::ScrolledWindow& scrolledWindow_;
  Gtk::TreeView* view_;
};

}  // namespace boravin
