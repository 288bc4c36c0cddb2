// Keeps the word list's rows in the header's order and shows their visible rows.
#include "analysis/ui/word_list_models.h"

#include <algorithm>
#include <numeric>

namespace boravin {

WordListModels::WordListModels(Gtk::TreeView& view) : view_(view) {
  // The UI definition gives each header its sort id; GTK's own handling of it is taken away, since
  // it would ask the shown model to sort.
  for (Gtk::TreeViewColumn* column : view_.get_columns()) {
    const int sortId = column->get_sort_column_id();
    if (sortId < 0) continue;
    headers_.emplace_back(column, sortId);
    gtk_tree_view_column_set_sort_column_id(column->gobj(), -1);
    column->set_clickable(true);
    column->signal_clicked().connect([this, sortId] { SortByHeader(sortId); });
  }
  Show(kNoRow);
}

void WordListModels::Fill(std::vector<Row> rows) {
  // A new vector: a model that something still holds keeps presenting the rows it was made with.
  rows_ = std::make_shared<std::vector<Row>>(std::move(rows));
  keys_.clear();
  Order();
  Show(kNoRow);
}

void WordListModels::Filter(std::string filterKey) {
  filterKey_ = std::move(filterKey);
  Show(SelectedRow());
}

void WordListModels::SortByHeader(int sortId) {
  if (sortId != kWordSortId && sortId != kFreqSortId) return;
  descending_ = sorted_ && sortId_ == sortId && !descending_;
  sortId_ = sortId;
  sorted_ = true;
  const size_t selected = SelectedRow();
  Order();
  Show(selected);
}

void WordListModels::ChangeRow(size_t row, std::string markup, int64_t count) {
  Row& changed = (*rows_)[row];
  changed.markup = std::move(markup);
  changed.count = count;
  bool moved = false;
  bool visible = true;
  // Without made keys the row goes where it was (no header's sort) and shows (no filter text), and
  // its key is made from the row when one is first needed.
  if (!keys_.empty()) {
    WordRowKey key = MakeWordRowKey(changed.markup, count);
    moved = sorted_ && (key.visibleText != keys_[row].visibleText || key.count != keys_[row].count);
    keys_[row] = std::move(key);
    visible = WordRowVisible(filterKey_, keys_[row]);
  }
  if (moved) MoveToItsPlace(row);
  const auto shownAt = std::find(shown_->begin(), shown_->end(), row);
  const bool wasShown = shownAt != shown_->end();
  if (moved || wasShown != visible) return Show(SelectedRow());
  if (!wasShown) return;
  GtkTreeIter inView;
  GtkTreePath* viewPath = gtk_tree_path_new_from_indices(static_cast<int>(shownAt - shown_->begin()), -1);
  gtk_tree_model_get_iter(model_->gobj(), &inView, viewPath);
  gtk_tree_model_row_changed(model_->gobj(), viewPath, &inView);
  gtk_tree_path_free(viewPath);
}

std::optional<size_t> WordListModels::RowAt(const Gtk::TreeModel::Path& viewPath) const {
  if (viewPath.size() != 1 || viewPath[0] < 0 || static_cast<size_t>(viewPath[0]) >= shown_->size()) {
    return std::nullopt;
  }
  return (*shown_)[static_cast<size_t>(viewPath[0])];
}

const std::vector<WordRowKey>& WordListModels::Keys() {
  if (keys_.empty() && !rows_->empty()) {
    keys_.reserve(rows_->size());
    for (const Row& row : *rows_) keys_.push_back(MakeWordRowKey(row.markup, row.count));
  }
  return keys_;
}

void WordListModels::Order() {
  if (sorted_) {
    order_ = HeaderSortOrder(Keys(), sortId_, descending_);
  } else {
    order_.resize(rows_->size());
    std::iota(order_.begin(), order_.end(), size_t{0});
  }
}

void WordListModels::Show(size_t selectRow) {
  // Taken from the view first, so that the view lets go of its rows and selection at once.
  view_.unset_model();
  auto shown = std::make_shared<std::vector<size_t>>();
  if (filterKey_.empty()) {
    *shown = order_;
  } else {
    const std::vector<WordRowKey>& keys = Keys();
    for (const size_t row : order_) {
      if (WordRowVisible(filterKey_, keys[row])) shown->push_back(row);
    }
  }
  shown_ = shown;
  model_ = Glib::wrap(NewShownWordRows(rows_, shown_));
  view_.set_model(model_);
  // A new model clears the headers' sort indicators.
  ShowSortIndicators();
  const auto selectAt = std::find(shown_->begin(), shown_->end(), selectRow);
  if (selectRow == kNoRow || selectAt == shown_->end()) return;
  Gtk::TreeModel::Path inView;
  inView.push_back(static_cast<int>(selectAt - shown_->begin()));
  view_.get_selection()->select(inView);
  view_.scroll_to_row(inView);
}

size_t WordListModels::SelectedRow() const {
  if (!model_) return kNoRow;
  const Gtk::TreeModel::iterator selected = view_.get_selection()->get_selected();
  if (!selected) return kNoRow;
  return RowAt(model_->get_path(selected)).value_or(kNoRow);
}

void WordListModels::ShowSortIndicators() {
  for (const auto& [column, sortId] : headers_) {
    column->set_sort_indicator(sorted_ && sortId == sortId_);
    column->set_sort_order(descending_ ? Gtk::SORT_DESCENDING : Gtk::SORT_ASCENDING);
  }
}

void WordListModels::MoveToItsPlace(size_t row) {
  order_.erase(std::find(order_.begin(), order_.end(), row));
  // Called with the keys made: a row moves only under a header's sort.
  const WordRowKey& moved = keys_[row];
  const auto place = std::find_if(order_.begin(), order_.end(), [&](size_t other) {
    return GoesBefore(moved, keys_[other], sortId_, descending_);
  });
  order_.insert(place, row);
}

}  // namespace boravin
