// The word list's store and the filter over it, refilled in the order that the column headers ask.
#pragma once

#include <gtk/gtk.h>
#include <gtkmm/liststore.h>
#include <gtkmm/treemodel.h>
#include <gtkmm/treeview.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis/core/word_list_rows.h"

namespace boravin {

// GTK's filter and sort models follow each inserted, removed or hidden row of their child at a cost
// that grows with the list, and a sort model compares rows through several layers of look-ups: with
// tens of thousands of words a fill or a filter keystroke took seconds. So the rows are put into a
// new store in the order that the view shows, worked out beforehand by the core's HeaderSortOrder,
// and the view shows a model of the store's visible rows (NewShownWordRows), made anew for every
// filter text: one visibility test per row, and the view asks for nothing but the rows it draws. A
// click on a column header refills the store in the new order. Since the view's model cannot be
// sorted, the headers' clicks are handled here as GTK handles them for a sortable model, and their
// sort indicators set here.
//
// The store is a plain GTK object with C callbacks: models made through gtkmm, or through its
// builder, route every step of every row through C++ virtual-function trampolines, which costs more
// than the work itself. What the filter and the orders read of a row is kept beside the store as a
// WordRowKey; it follows any change of a row's markup or count in the store, and such a row moves to
// its place in the header's order.
class WordListModels {
 public:
  // The store's columns: the row's markup, the word's count, and the word itself (the key into words).
  static constexpr int kMarkupColumn = 0;
  static constexpr int kCountColumn = 1;
  static constexpr int kWordColumn = 2;

  struct Row {
    std::string markup;
    int64_t count = 0;
    std::string word;
  };
  // Whether a row of the store shows.
  using Visible = std::function<bool(GtkTreeModel* store, GtkTreeIter* row)>;

  WordListModels(Gtk::TreeView& view, Visible visible);
  WordListModels(const WordListModels&) = delete;
  WordListModels& operator=(const WordListModels&) = delete;

  // Shows these rows, given highest count first as the store keeps them before any header is
  // clicked, in a new store (Store() then returns it) in the order of the header's sort.
  void Fill(std::vector<Row> rows);
  // The visible rows of the unchanged store shown anew: the selected row stays selected while it is
  // still shown.
  void Refilter();
  // A click on the header of the column with this sort id: that sort ascending, or the other
  // direction when it is the sort already shown.
  void SortByHeader(int sortId);

  const Glib::RefPtr<Gtk::ListStore>& Store() const { return store_; }
  // The rows the view shows.
  const Glib::RefPtr<Gtk::TreeModel>& Filter() const { return shown_; }
  // The store row that a path of the view (as row-activated gives it) stands for; false when none.
  Gtk::TreeModel::iterator StoreRow(const Gtk::TreeModel::Path& viewPath) const;
  // The key of a row of the store.
  const WordRowKey& Key(GtkTreeIter* row) const;

 private:
  static void RowChanged(GtkTreeModel* store, GtkTreePath* path, GtkTreeIter* row, gpointer self);
  static void RowChangedAfter(GtkTreeModel* store, GtkTreePath* path, GtkTreeIter* row, gpointer self);

  // Refills a new store from rows_ in the header's order, keeping the selected row selected.
  void ShowRows();
  // Shows the store's visible rows anew, selecting the store row at this path when it is shown.
  void ShowNewFilter(const Gtk::TreeModel::Path& selectInStore);
  // Redraws a changed store row where it stays shown and in place; shows every row anew otherwise.
  void ShowChangedRow(GtkTreeIter* row, bool moved);
  Gtk::TreeModel::Path SelectedStorePath() const;
  void ShowSortIndicators();
  // The position in rows_ of the store row with this iterator data, or rows_.size() for none.
  size_t RowOf(const void* iterData) const;
  // Puts a row whose key changed where the header's sort wants it.
  void MoveToItsPlace(GtkTreeIter* row);

  Gtk::TreeView& view_;
  Visible visible_;
  Glib::RefPtr<Gtk::ListStore> store_;
  Glib::RefPtr<Gtk::TreeModel> shown_;
  // The store's rows in the store's order, and the store position of each shown row.
  std::vector<GtkTreeIter> storeRows_;
  std::vector<int> shownPositions_;
  // The rows in the store's own order (highest count first), each with its key.
  std::vector<Row> rows_;
  std::vector<WordRowKey> keys_;
  // The position in rows_ of each store row, by the row's own iterator data: a list store's rows
  // keep their iterators for as long as they exist, and reading a column costs far more. Sorted by
  // the iterator data, so that a fill allocates once, not once per row.
  std::vector<std::pair<const void*, size_t>> rowOfIter_;
  // The view's sorting columns with the sort id that the UI definition gives each.
  std::vector<std::pair<Gtk::TreeViewColumn*, int>> headers_;
  // The header's sort; unset until a header is clicked, the order then being the store's own.
  bool sorted_ = false;
  int sortId_ = kWordSortId;
  bool descending_ = false;
  // A changed row whose place in the header's sort may have changed.
  bool moveChangedRow_ = false;
};

}  // namespace boravin
