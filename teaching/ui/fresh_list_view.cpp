#include "teaching/ui/fresh_list_view.h"

namespace boravin {

FreshListView::FreshListView(Gtk::ScrolledWindow& scrolledWindow, Gtk::TreeView& view)
    : scrolledWindow_(scrolledWindow), view_(&view) {}

void FreshListView::Show(GtkTreeModel* rows, const std::string& accessibleName) {
  GtkTreeView* last = view_->gobj();
  // Emptied first, the last view gives up its columns without announcing their cells.
  Release();
  GtkTreeView* fresh = GTK_TREE_VIEW(gtk_tree_view_new());
  gtk_tree_view_set_headers_visible(fresh, gtk_tree_view_get_headers_visible(last));
  gtk_tree_view_set_enable_search(fresh, gtk_tree_view_get_enable_search(last));
  while (GtkTreeViewColumn* column = gtk_tree_view_get_column(last, 0)) {
    g_object_ref(column);
    gtk_tree_view_remove_column(last, column);
    gtk_tree_view_append_column(fresh, column);
    g_object_unref(column);
  }
  gtk_tree_view_set_fixed_height_mode(fresh, gtk_tree_view_get_fixed_height_mode(last));
  gtk_tree_view_set_model(fresh, rows);
  atk_object_set_name(gtk_widget_get_accessible(GTK_WIDGET(fresh)), accessibleName.c_str());
  // The last view goes with its window's hold on it; the first one is also held by the builder.
  scrolledWindow_.remove();
  gtk_container_add(GTK_CONTAINER(scrolledWindow_.gobj()), GTK_WIDGET(fresh));
  gtk_widget_show(GTK_WIDGET(fresh));
  view_ = Glib::wrap(fresh);
}

void FreshListView::Release() { gtk_tree_view_set_model(view_->gobj(), nullptr); }

}  // namespace boravin
