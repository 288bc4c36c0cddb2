// The word list's store, with the sort and filter models over it made anew whenever many rows change.
#pragma once

#include <gtk/gtk.h>
#include <gtkmm/liststore.h>
#include <gtkmm/treemodelfilter.h>
#include <gtkmm/treemodelsort.h>
#include <gtkmm/treeview.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "analysis/core/word_list_rows.h"

namespace boravin {

// GTK's sort and filter models follow each inserted, removed or hidden row of their child at a cost
// that grows with the list, which makes refilling or refiltering tens of thousands of words take
// seconds. So the models are dropped before the store is refilled and made anew over the finished
// store, which then costs one sort and one visibility test per row. The sort model lies directly
// over the store, whose rows keep their iterators, so that it compares rows without looking each
// one up again; the filter lies over the sort, so that a new filter text only makes a new filter
// and never sorts again. Since a filter model cannot be sorted, the column headers' clicks are
// handled here, as GTK handles them for a sortable model, and the chosen sort is carried over to
// each new sort model.
//
// All three models are plain GTK objects with C callbacks: models made through gtkmm, or through its
// builder, route every step of every row through C++ virtual-function trampolines, which costs more
// than the work itself. What the filter and the orders read of a row is kept beside the store as a
// WordRowKey, so that a sort does not take each row's markup apart again at every comparison; the
// key follows any change of a row's markup or count in the store.
class WordListModels {
 public:
  // The store's columns: the row's markup, the word's count, and the word itself (the key into words).
  static constexpr int kMarkupColumn = 0;
  static constexpr int kCountColumn = 1;
  static constexpr int kWordColumn = 2;

  // Whether a row of the store shows.
  using Visible = std::function<bool(GtkTreeModel* model, GtkTreeIter* row)>;
  // -1 when row a goes first, otherwise 1; the rows are read from the store.
  using Compare = std::function<int(GtkTreeModel* model, GtkTreeIter* a, GtkTreeIter* b)>;

  WordListModels(Gtk::TreeView& view, Visible visible, Compare compareWord, Compare compareFreq);
  WordListModels(const WordListModels&) = delete;
  WordListModels& operator=(const WordListModels&) = delete;

  // Takes the models away from the view and the store, so that the store's rows can all change at
  // the store's own cost.
  void Detach();
  // Starts a new, empty store (Store() then returns it); rows are then added with AppendRow, between
  // Detach and Attach.
  void ClearRows();
  void AppendRow(const std::string& markup, int count, const std::string& word);
  // Makes a sort model over the store, in the sort chosen last, and a filter over it, and shows them.
  void Attach();
  // A new filter over the unchanged sort: the selected row stays selected while it is still shown.
  void Refilter();
  // A click on the header of the column with this sort id: that sort ascending, or the other
  // direction when it is the sort already shown.
  void SortByHeader(int sortId);

  const Glib::RefPtr<Gtk::ListStore>& Store() const { return store_; }
  const Glib::RefPtr<Gtk::TreeModelFilter>& Filter() const { return filter_; }
  const Glib::RefPtr<Gtk::TreeModelSort>& Sort() const { return sort_; }
  // The store row that a path of the view (as row-activated gives it) stands for; false when none.
  Gtk::TreeModel::iterator StoreRow(const Gtk::TreeModel::Path& viewPath) const;
  // The key of a row of the store or of a model over it.
  const WordRowKey& Key(GtkTreeModel* model, GtkTreeIter* row) const;

 private:
  static gboolean IsVisible(GtkTreeModel* model, GtkTreeIter* row, gpointer self);
  static gint CompareWord(GtkTreeModel* model, GtkTreeIter* a, GtkTreeIter* b, gpointer self);
  static gint CompareFreq(GtkTreeModel* model, GtkTreeIter* a, GtkTreeIter* b, gpointer self);
  static void RowChanged(GtkTreeModel* store, GtkTreePath* path, GtkTreeIter* row, gpointer self);
  // Shows a new filter over the sort model, keeping the selected row selected while it is shown.
  void ShowNewFilter();
  void ShowSortIndicators();

  Gtk::TreeView& view_;
  Glib::RefPtr<Gtk::ListStore> store_;
  // The key of each store row, by the row's own iterator data: a list store's rows keep their
  // iterators for as long as they exist, and reading a column through the model costs far more.
  std::unordered_map<const void*, WordRowKey> keys_;
  Visible visible_;
  Compare compareWord_;
  Compare compareFreq_;
  Glib::RefPtr<Gtk::TreeModelFilter> filter_;
  Glib::RefPtr<Gtk::TreeModelSort> sort_;
  // The view's sorting columns with the sort id that the UI definition gives each.
  std::vector<std::pair<Gtk::TreeViewColumn*, int>> headers_;
  // The header's sort; unset until a header is clicked, the order then being the store's (a sort
  // model cannot be unsorted again).
  bool sorted_ = false;
  int sortColumn_ = 0;
  GtkSortType sortOrder_ = GTK_SORT_ASCENDING;
};

}  // namespace boravin
