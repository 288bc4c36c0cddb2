// Fills the word list's store in the header's order and makes the filter over it.
#include "analysis/ui/word_list_models.h"

#include <numeric>
#include <utility>

namespace boravin {

WordListModels::WordListModels(Gtk::TreeView& view, Visible visible) : view_(view), visible_(std::move(visible)) {
  // The UI definition gives each header its sort id; GTK's own handling of it is taken away, since
  // it would ask the filter model to sort.
  for (Gtk::TreeViewColumn* column : view_.get_columns()) {
    const int sortId = column->get_sort_column_id();
    if (sortId < 0) continue;
    headers_.emplace_back(column, sortId);
    gtk_tree_view_column_set_sort_column_id(column->gobj(), -1);
    column->set_clickable(true);
    column->signal_clicked().connect([this, sortId] { SortByHeader(sortId); });
  }
  ShowRows();
}

void WordListModels::Fill(std::vector<Row> rows) {
  rows_ = std::move(rows);
  keys_.clear();
  keys_.reserve(rows_.size());
  for (const Row& row : rows_) keys_.push_back(MakeWordRowKey(row.markup, row.count));
  // Taken from the view first, so that no selection is carried over to the new rows.
  view_.unset_model();
  ShowRows();
}

void WordListModels::Refilter() { ShowNewFilter(SelectedStorePath()); }

void WordListModels::SortByHeader(int sortId) {
  if (sortId != kWordSortId && sortId != kFreqSortId) return;
  descending_ = sorted_ && sortId_ == sortId && !descending_;
  sortId_ = sortId;
  sorted_ = true;
  ShowRows();
}

void WordListModels::ShowRows() {
  size_t selectedRow = rows_.size();
  if (const Gtk::TreeModel::Path selected = SelectedStorePath(); !selected.empty()) {
    selectedRow = rowOfIter_.at(store_->get_iter(selected).gobj()->user_data);
  }
  std::vector<size_t> order(rows_.size());
  if (sorted_) {
    order = HeaderSortOrder(keys_, sortId_, descending_);
  } else {
    std::iota(order.begin(), order.end(), size_t{0});
  }
  store_ = Glib::wrap(gtk_list_store_new(3, G_TYPE_STRING, G_TYPE_INT64, G_TYPE_STRING));
  // The key is renewed before the filter looks at the row; the row moves once the filter has.
  g_signal_connect(store_->gobj(), "row-changed", G_CALLBACK(&WordListModels::RowChanged), this);
  g_signal_connect_after(store_->gobj(), "row-changed", G_CALLBACK(&WordListModels::RowChangedAfter), this);
  rowOfIter_.clear();
  rowOfIter_.reserve(rows_.size());
  Gtk::TreeModel::Path selectInStore;
  for (size_t position = 0; position < order.size(); ++position) {
    const Row& row = rows_[order[position]];
    GtkTreeIter added;
    gtk_list_store_insert_with_values(store_->gobj(), &added, -1, kMarkupColumn, row.markup.c_str(), kCountColumn,
                                      static_cast<gint64>(row.count), kWordColumn, row.word.c_str(), -1);
    rowOfIter_.emplace(added.user_data, order[position]);
    if (order[position] == selectedRow) selectInStore.push_back(static_cast<int>(position));
  }
  ShowNewFilter(selectInStore);
}

void WordListModels::ShowNewFilter(const Gtk::TreeModel::Path& selectInStore) {
  view_.unset_model();
  filter_.reset();
  GtkTreeModel* filter = gtk_tree_model_filter_new(GTK_TREE_MODEL(store_->gobj()), nullptr);
  gtk_tree_model_filter_set_visible_func(GTK_TREE_MODEL_FILTER(filter), &WordListModels::IsVisible, this, nullptr);
  filter_ = Glib::wrap(GTK_TREE_MODEL_FILTER(filter));
  view_.set_model(filter_);
  // A new model clears the headers' sort indicators.
  ShowSortIndicators();
  if (selectInStore.empty()) return;
  const Gtk::TreeModel::Path inView = filter_->convert_child_path_to_path(selectInStore);
  if (inView.empty()) return;
  view_.get_selection()->select(inView);
  view_.scroll_to_row(inView);
}

Gtk::TreeModel::Path WordListModels::SelectedStorePath() const {
  if (!filter_) return {};
  const Gtk::TreeModel::iterator selected = view_.get_selection()->get_selected();
  if (!selected) return {};
  return filter_->convert_path_to_child_path(filter_->get_path(selected));
}

void WordListModels::ShowSortIndicators() {
  for (const auto& [column, sortId] : headers_) {
    column->set_sort_indicator(sorted_ && sortId == sortId_);
    column->set_sort_order(descending_ ? Gtk::SORT_DESCENDING : Gtk::SORT_ASCENDING);
  }
}

Gtk::TreeModel::iterator WordListModels::StoreRow(const Gtk::TreeModel::Path& viewPath) const {
  const Gtk::TreeModel::iterator shown = filter_->get_iter(viewPath);
  if (!shown) return {};
  return filter_->convert_iter_to_child_iter(shown);
}

const WordRowKey& WordListModels::Key(GtkTreeIter* row) const {
  static const WordRowKey kNoKey;
  const auto found = rowOfIter_.find(row->user_data);
  return found == rowOfIter_.end() ? kNoKey : keys_[found->second];
}

void WordListModels::MoveToItsPlace(GtkTreeIter* row) {
  const WordRowKey& moved = Key(row);
  GtkTreeModel* store = GTK_TREE_MODEL(store_->gobj());
  GtkTreeIter other;
  for (gboolean more = gtk_tree_model_get_iter_first(store, &other); more;
       more = gtk_tree_model_iter_next(store, &other)) {
    if (other.user_data != row->user_data && GoesBefore(moved, Key(&other), sortId_, descending_)) {
      gtk_list_store_move_before(store_->gobj(), row, &other);
      return;
    }
  }
  gtk_list_store_move_before(store_->gobj(), row, nullptr);
}

gboolean WordListModels::IsVisible(GtkTreeModel* store, GtkTreeIter* row, gpointer self) {
  return static_cast<WordListModels*>(self)->visible_(store, row);
}

void WordListModels::RowChanged(GtkTreeModel* store, GtkTreePath*, GtkTreeIter* row, gpointer self) {
  auto& models = *static_cast<WordListModels*>(self);
  const auto found = models.rowOfIter_.find(row->user_data);
  if (found == models.rowOfIter_.end()) return;
  gchar* markup = nullptr;
  gint64 count = 0;
  gtk_tree_model_get(store, row, kMarkupColumn, &markup, kCountColumn, &count, -1);
  Row& changed = models.rows_[found->second];
  changed.markup = markup == nullptr ? "" : markup;
  changed.count = count;
  g_free(markup);
  WordRowKey& key = models.keys_[found->second];
  const WordRowKey before = key;
  key = MakeWordRowKey(changed.markup, count);
  models.moveChangedRow_ = models.sorted_ && (key.visibleText != before.visibleText || key.count != before.count);
}

void WordListModels::RowChangedAfter(GtkTreeModel*, GtkTreePath*, GtkTreeIter* row, gpointer self) {
  auto& models = *static_cast<WordListModels*>(self);
  if (!models.moveChangedRow_) return;
  models.moveChangedRow_ = false;
  models.MoveToItsPlace(row);
}

}  // namespace boravin
