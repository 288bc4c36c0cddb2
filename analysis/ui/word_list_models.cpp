// Fills the word list's store in the header's order and shows its visible rows.
#include "analysis/ui/word_list_models.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "analysis/ui/shown_word_rows.h"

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
    selectedRow = RowOf(store_->get_iter(selected).gobj()->user_data);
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
  storeRows_.clear();
  storeRows_.reserve(rows_.size());
  Gtk::TreeModel::Path selectInStore;
  for (size_t position = 0; position < order.size(); ++position) {
    const Row& row = rows_[order[position]];
    GtkTreeIter added;
    gtk_list_store_insert_with_values(store_->gobj(), &added, -1, kMarkupColumn, row.markup.c_str(), kCountColumn,
                                      static_cast<gint64>(row.count), kWordColumn, row.word.c_str(), -1);
    rowOfIter_.emplace_back(added.user_data, order[position]);
    storeRows_.push_back(added);
    if (order[position] == selectedRow) selectInStore.push_back(static_cast<int>(position));
  }
  std::sort(rowOfIter_.begin(), rowOfIter_.end());
  ShowNewFilter(selectInStore);
}

void WordListModels::ShowNewFilter(const Gtk::TreeModel::Path& selectInStore) {
  view_.unset_model();
  shown_.reset();
  GtkTreeModel* store = GTK_TREE_MODEL(store_->gobj());
  const int selectedPosition = selectInStore.empty() ? -1 : selectInStore[0];
  int selectInView = -1;
  std::vector<GtkTreeIter> shownRows;
  shownRows.reserve(storeRows_.size());
  shownPositions_.clear();
  for (size_t position = 0; position < storeRows_.size(); ++position) {
    if (!visible_(store, &storeRows_[position])) continue;
    if (static_cast<int>(position) == selectedPosition) selectInView = static_cast<int>(shownRows.size());
    shownRows.push_back(storeRows_[position]);
    shownPositions_.push_back(static_cast<int>(position));
  }
  shown_ = Glib::wrap(NewShownWordRows(store, std::move(shownRows)));
  view_.set_model(shown_);
  // A new model clears the headers' sort indicators.
  ShowSortIndicators();
  if (selectInView < 0) return;
  Gtk::TreeModel::Path inView;
  inView.push_back(selectInView);
  view_.get_selection()->select(inView);
  view_.scroll_to_row(inView);
}

void WordListModels::ShowChangedRow(GtkTreeIter* row, bool moved) {
  GtkTreePath* storePath = gtk_tree_model_get_path(GTK_TREE_MODEL(store_->gobj()), row);
  const int position = gtk_tree_path_get_indices(storePath)[0];
  gtk_tree_path_free(storePath);
  const auto shownAt = std::lower_bound(shownPositions_.begin(), shownPositions_.end(), position);
  const bool wasShown = shownAt != shownPositions_.end() && *shownAt == position;
  if (!moved && wasShown == visible_(GTK_TREE_MODEL(store_->gobj()), row)) {
    if (!wasShown) return;
    GtkTreeIter inView;
    const int index = static_cast<int>(shownAt - shownPositions_.begin());
    GtkTreePath* viewPath = gtk_tree_path_new_from_indices(index, -1);
    gtk_tree_model_get_iter(shown_->gobj(), &inView, viewPath);
    gtk_tree_model_row_changed(shown_->gobj(), viewPath, &inView);
    gtk_tree_path_free(viewPath);
    return;
  }
  // The row left its place or its visibility changed: every row is shown anew, the selection kept.
  storeRows_.clear();
  GtkTreeModel* store = GTK_TREE_MODEL(store_->gobj());
  GtkTreeIter each;
  for (gboolean more = gtk_tree_model_get_iter_first(store, &each); more; more = gtk_tree_model_iter_next(store, &each))
    storeRows_.push_back(each);
  ShowNewFilter(SelectedStorePath());
}

Gtk::TreeModel::Path WordListModels::SelectedStorePath() const {
  if (!shown_) return {};
  const Gtk::TreeModel::iterator selected = view_.get_selection()->get_selected();
  if (!selected) return {};
  GtkTreeIter inStore = ShownWordRowInStore(shown_->gobj(), *selected.gobj());
  return Gtk::TreeModel::Path(gtk_tree_model_get_path(GTK_TREE_MODEL(store_->gobj()), &inStore), false);
}

void WordListModels::ShowSortIndicators() {
  for (const auto& [column, sortId] : headers_) {
    column->set_sort_indicator(sorted_ && sortId == sortId_);
    column->set_sort_order(descending_ ? Gtk::SORT_DESCENDING : Gtk::SORT_ASCENDING);
  }
}

Gtk::TreeModel::iterator WordListModels::StoreRow(const Gtk::TreeModel::Path& viewPath) const {
  const Gtk::TreeModel::iterator shown = shown_->get_iter(viewPath);
  if (!shown) return {};
  GtkTreeIter inStore = ShownWordRowInStore(shown_->gobj(), *shown.gobj());
  return store_->get_iter(Gtk::TreeModel::Path(gtk_tree_model_get_path(GTK_TREE_MODEL(store_->gobj()), &inStore), false));
}

const WordRowKey& WordListModels::Key(GtkTreeIter* row) const {
  static const WordRowKey kNoKey;
  const size_t found = RowOf(row->user_data);
  return found == rows_.size() ? kNoKey : keys_[found];
}

size_t WordListModels::RowOf(const void* iterData) const {
  const auto found = std::lower_bound(rowOfIter_.begin(), rowOfIter_.end(), iterData,
                                      [](const auto& entry, const void* data) { return entry.first < data; });
  return found == rowOfIter_.end() || found->first != iterData ? rows_.size() : found->second;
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

void WordListModels::RowChanged(GtkTreeModel* store, GtkTreePath*, GtkTreeIter* row, gpointer self) {
  auto& models = *static_cast<WordListModels*>(self);
  const size_t found = models.RowOf(row->user_data);
  if (found == models.rows_.size()) return;
  gchar* markup = nullptr;
  gint64 count = 0;
  gtk_tree_model_get(store, row, kMarkupColumn, &markup, kCountColumn, &count, -1);
  Row& changed = models.rows_[found];
  changed.markup = markup == nullptr ? "" : markup;
  changed.count = count;
  g_free(markup);
  WordRowKey& key = models.keys_[found];
  const WordRowKey before = key;
  key = MakeWordRowKey(changed.markup, count);
  models.moveChangedRow_ = models.sorted_ && (key.visibleText != before.visibleText || key.count != before.count);
}

void WordListModels::RowChangedAfter(GtkTreeModel*, GtkTreePath*, GtkTreeIter* row, gpointer self) {
  auto& models = *static_cast<WordListModels*>(self);
  if (models.RowOf(row->user_data) == models.rows_.size()) return;
  const bool moved = models.moveChangedRow_;
  models.moveChangedRow_ = false;
  if (moved) models.MoveToItsPlace(row);
  models.ShowChangedRow(row, moved);
}

}  // namespace boravin
