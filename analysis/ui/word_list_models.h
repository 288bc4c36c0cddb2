// The word list's rows, the filter over them and the order that the column headers ask, shown in the view.
#pragma once

#include <gtk/gtk.h>
#include <gtkmm/treemodel.h>
#include <gtkmm/treeview.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/core/word_list_rows.h"
#include "analysis/ui/shown_word_rows.h"

namespace boravin {

// GTK's list store, filter and sort models follow each inserted, removed or hidden row at a cost that
// grows with the list, and a view told of each inserted row does as much again: with tens of
// thousands of words a fill or a filter keystroke took seconds. So the rows are kept in a plain
// vector, their order under the header's sort is worked out beforehand by the core's
// HeaderSortOrder, and the view shows a model of the visible rows in that order (NewShownWordRows),
// made anew for every fill, sort and filter text: one visibility test per row, the view told once,
// and asked for nothing but the rows it draws. Since the view's model cannot be sorted, the headers'
// clicks are handled here as GTK handles them for a sortable model, and their sort indicators set
// here.
//
// A row is named by its position in the rows of the last fill. What the filter and the orders read
// of a row is kept beside it as a WordRowKey, worked out for every row the first time a filter text or
// a header's sort needs it: a fill that shows the rows as they come (every Open) reads none. A row
// whose markup or count changes moves to its place in the header's order.
class WordListModels {
 public:
  using Row = WordListRow;
  static constexpr int kMarkupColumn = Row::kMarkupColumn;
  static constexpr int kCountColumn = Row::kCountColumn;
  static constexpr int kWordColumn = Row::kWordColumn;

  explicit WordListModels(Gtk::TreeView& view);
  WordListModels(const WordListModels&) = delete;
  WordListModels& operator=(const WordListModels&) = delete;

  // Shows these rows, given highest count first as the list keeps them before any header is clicked,
  // in the order of the header's sort; nothing is selected afterwards.
  void Fill(std::vector<Row> rows);
  // Shows the rows that this filter key (WordFilterKey of the typed text) finds, every row for an
  // empty one: the selected row stays selected while it is still shown.
  void Filter(std::string filterKey);
  // A click on the header of the column with this sort id: that sort ascending, or the other
  // direction when it is the sort already shown.
  void SortByHeader(int sortId);
  // Stores a row's new markup and count: it is redrawn where it stays shown and in place; otherwise
  // every row is shown anew, the selection kept.
  void ChangeRow(size_t row, std::string markup, int64_t count);

  // The model the view shows.
  const Glib::RefPtr<Gtk::TreeModel>& Shown() const { return model_; }
  size_t ShownCount() const { return shown_->size(); }
  // The row that a path of the view (as row-activated gives it) stands for; none when it shows none.
  std::optional<size_t> RowAt(const Gtk::TreeModel::Path& viewPath) const;
  const Row& RowData(size_t row) const { return (*rows_)[row]; }

 private:
  static constexpr size_t kNoRow = static_cast<size_t>(-1);

  // The keys of every row, made from the rows when first needed after a fill.
  const std::vector<WordRowKey>& Keys();
  // Works out order_ from the keys and the header's sort.
  void Order();
  // Shows the visible rows of order_ in a new model, selecting this row when it is shown.
  void Show(size_t selectRow);
  size_t SelectedRow() const;
  void ShowSortIndicators();
  // Puts a row whose key changed where the header's sort wants it.
  void MoveToItsPlace(size_t row);

  Gtk::TreeView& view_;
  // The rows in the order of the fill (highest count first).
  std::shared_ptr<std::vector<Row>> rows_ = std::make_shared<std::vector<Row>>();
  // Their keys: none until Keys() is first called after a fill, then one per row.
  std::vector<WordRowKey> keys_;
  // The rows in the header's order, and those of them that show.
  std::vector<size_t> order_;
  std::shared_ptr<const std::vector<size_t>> shown_ = std::make_shared<std::vector<size_t>>();
  Glib::RefPtr<Gtk::TreeModel> model_;
  std::string filterKey_;
  // The view's sorting columns with the sort id that the UI definition gives each.
  std::vector<std::pair<Gtk::TreeViewColumn*, int>> headers_;
  // The header's sort; unset until a header is clicked, the order then being the fill's own.
  bool sorted_ = false;
  int sortId_ = kWordSortId;
  bool descending_ = false;
};

}  // namespace boravin
