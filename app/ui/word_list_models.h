// The word list's filter and sort models over its store, made anew whenever many rows change.
#pragma once

#include <gtk/gtk.h>
#include <gtkmm/liststore.h>
#include <gtkmm/treemodelfilter.h>
#include <gtkmm/treemodelsort.h>
#include <gtkmm/treeview.h>

#include <functional>

namespace boravin {

// GTK's filter and sort models follow each inserted, removed or hidden row of their child at a cost
// that grows with the list, which makes refilling or refiltering tens of thousands of words take
// seconds. So the models are dropped before the store is refilled and made anew over the finished
// store (or over the same store for a new filter), which then costs one visibility test per row and
// one sort. The sort chosen with a column header is carried over to each new sort model.
//
// All three models are plain GTK objects with C callbacks: models made through gtkmm, or through its
// builder, route every step of every row through C++ virtual-function trampolines, which costs more
// than the work itself.
class WordListModels {
 public:
  // The store's columns: the row's markup, the word's count, and the word itself (the key into words).
  static constexpr int kMarkupColumn = 0;
  static constexpr int kCountColumn = 1;
  static constexpr int kWordColumn = 2;

  // Whether a row of the store shows.
  using Visible = std::function<bool(GtkTreeModel* model, GtkTreeIter* row)>;
  // -1 when row a goes first, otherwise 1; the rows are read from the filter model.
  using Compare = std::function<int(GtkTreeModel* model, GtkTreeIter* a, GtkTreeIter* b)>;

  WordListModels(Gtk::TreeView& view, Visible visible, Compare compareWord, Compare compareFreq);
  WordListModels(const WordListModels&) = delete;
  WordListModels& operator=(const WordListModels&) = delete;

  // Takes the models away from the view and the store, remembering the sort they show, so that
  // the store's rows can all change at the store's own cost.
  void Detach();
  // Makes a filter and a sort model over the store, in the sort remembered last, and shows them.
  void Attach();
  // A new filter over the unchanged store: the selected row stays selected while it is still shown.
  void Refilter();

  const Glib::RefPtr<Gtk::ListStore>& Store() const { return store_; }
  const Glib::RefPtr<Gtk::TreeModelFilter>& Filter() const { return filter_; }
  const Glib::RefPtr<Gtk::TreeModelSort>& Sort() const { return sort_; }
  // The store row that a path of the view (as row-activated gives it) stands for; false when none.
  Gtk::TreeModel::iterator StoreRow(const Gtk::TreeModel::Path& viewPath) const;

 private:
  static gboolean IsVisible(GtkTreeModel* model, GtkTreeIter* row, gpointer self);
  static gint CompareWord(GtkTreeModel* model, GtkTreeIter* a, GtkTreeIter* b, gpointer self);
  static gint CompareFreq(GtkTreeModel* model, GtkTreeIter* a, GtkTreeIter* b, gpointer self);

  Gtk::TreeView& view_;
  Glib::RefPtr<Gtk::ListStore> store_;
  Visible visible_;
  Compare compareWord_;
  Compare compareFreq_;
  Glib::RefPtr<Gtk::TreeModelFilter> filter_;
  Glib::RefPtr<Gtk::TreeModelSort> sort_;
  // The header's sort; unset until a header is clicked, the order then being the store's.
  bool sorted_ = false;
  int sortColumn_ = 0;
  GtkSortType sortOrder_ = GTK_SORT_ASCENDING;
};

}  // namespace boravin
