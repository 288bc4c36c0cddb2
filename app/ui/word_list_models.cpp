// Makes and drops the word list's sort and filter models, sorting as the column headers ask.
#include "app/ui/word_list_models.h"

#include <utility>

namespace boravin {

namespace {

constexpr int kWordSortId = 0;
constexpr int kFreqSortId = 1;

}  // namespace

WordListModels::WordListModels(Gtk::TreeView& view, Visible visible, Compare compareWord, Compare compareFreq)
    : view_(view),
      visible_(std::move(visible)),
      compareWord_(std::move(compareWord)),
      compareFreq_(std::move(compareFreq)) {
  ClearRows();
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
  Attach();
}

void WordListModels::Detach() {
  view_.unset_model();
  // The last references go, so neither model listens to the store any more.
  filter_.reset();
  sort_.reset();
}

void WordListModels::ClearRows() {
  // A new store: emptying the old one row by row would announce each removed row.
  store_ = Glib::wrap(gtk_list_store_new(3, G_TYPE_STRING, G_TYPE_INT, G_TYPE_STRING));
  // Connected before any sort or filter model exists, so the key is renewed before they look at it.
  g_signal_connect(store_->gobj(), "row-changed", G_CALLBACK(&WordListModels::RowChanged), this);
  keys_.clear();
}

void WordListModels::AppendRow(const std::string& markup, int count, const std::string& word) {
  GtkTreeIter row;
  gtk_list_store_insert_with_values(store_->gobj(), &row, -1, kMarkupColumn, markup.c_str(), kCountColumn, count,
                                    kWordColumn, word.c_str(), -1);
  keys_.insert_or_assign(row.user_data, MakeWordRowKey(markup, count));
}

void WordListModels::Attach() {
  GtkTreeModel* sort = gtk_tree_model_sort_new_with_model(GTK_TREE_MODEL(store_->gobj()));
  gtk_tree_sortable_set_sort_func(GTK_TREE_SORTABLE(sort), kWordSortId, &WordListModels::CompareWord, this, nullptr);
  gtk_tree_sortable_set_sort_func(GTK_TREE_SORTABLE(sort), kFreqSortId, &WordListModels::CompareFreq, this, nullptr);
  if (sorted_) gtk_tree_sortable_set_sort_column_id(GTK_TREE_SORTABLE(sort), sortColumn_, sortOrder_);
  sort_ = Glib::wrap(GTK_TREE_MODEL_SORT(sort));
  ShowNewFilter();
}

void WordListModels::Refilter() { ShowNewFilter(); }

void WordListModels::SortByHeader(int sortId) {
  if (sortId != kWordSortId && sortId != kFreqSortId) return;
  sortOrder_ =
      sorted_ && sortColumn_ == sortId && sortOrder_ == GTK_SORT_ASCENDING ? GTK_SORT_DESCENDING : GTK_SORT_ASCENDING;
  sortColumn_ = sortId;
  sorted_ = true;
  // Sorted with no filter above it, which would otherwise follow every moved row.
  view_.unset_model();
  filter_.reset();
  gtk_tree_sortable_set_sort_column_id(GTK_TREE_SORTABLE(sort_->gobj()), sortColumn_, sortOrder_);
  ShowNewFilter();
}

void WordListModels::ShowNewFilter() {
  Gtk::TreeModel::Path selectedInStore;
  if (filter_) {
    if (Gtk::TreeModel::iterator selected = view_.get_selection()->get_selected()) {
      selectedInStore = store_->get_path(StoreRow(filter_->get_path(selected)));
    }
    view_.unset_model();
    filter_.reset();
  }
  GtkTreeModel* filter = gtk_tree_model_filter_new(GTK_TREE_MODEL(sort_->gobj()), nullptr);
  gtk_tree_model_filter_set_visible_func(GTK_TREE_MODEL_FILTER(filter), &WordListModels::IsVisible, this, nullptr);
  filter_ = Glib::wrap(GTK_TREE_MODEL_FILTER(filter));
  view_.set_model(filter_);
  // A new model clears the headers' sort indicators.
  ShowSortIndicators();
  if (selectedInStore.empty()) return;
  const Gtk::TreeModel::Path inView =
      filter_->convert_child_path_to_path(sort_->convert_child_path_to_path(selectedInStore));
  if (inView.empty()) return;
  view_.get_selection()->select(inView);
  view_.scroll_to_row(inView);
}

void WordListModels::ShowSortIndicators() {
  for (const auto& [column, sortId] : headers_) {
    column->set_sort_indicator(sorted_ && sortId == sortColumn_);
    column->set_sort_order(static_cast<Gtk::SortType>(sortOrder_));
  }
}

Gtk::TreeModel::iterator WordListModels::StoreRow(const Gtk::TreeModel::Path& viewPath) const {
  const Gtk::TreeModel::iterator shown = filter_->get_iter(viewPath);
  if (!shown) return {};
  return sort_->convert_iter_to_child_iter(filter_->convert_iter_to_child_iter(shown));
}

const WordRowKey& WordListModels::Key(GtkTreeModel* model, GtkTreeIter* row) const {
  static const WordRowKey kNoKey;
  GtkTreeIter inStore = *row;
  // A row of a model over the store is followed down to the store's row.
  while (model != GTK_TREE_MODEL(store_->gobj())) {
    GtkTreeIter child;
    if (GTK_IS_TREE_MODEL_SORT(model)) {
      gtk_tree_model_sort_convert_iter_to_child_iter(GTK_TREE_MODEL_SORT(model), &child, &inStore);
      model = gtk_tree_model_sort_get_model(GTK_TREE_MODEL_SORT(model));
    } else if (GTK_IS_TREE_MODEL_FILTER(model)) {
      gtk_tree_model_filter_convert_iter_to_child_iter(GTK_TREE_MODEL_FILTER(model), &child, &inStore);
      model = gtk_tree_model_filter_get_model(GTK_TREE_MODEL_FILTER(model));
    } else {
      return kNoKey;
    }
    inStore = child;
  }
  const auto found = keys_.find(inStore.user_data);
  return found == keys_.end() ? kNoKey : found->second;
}

void WordListModels::RowChanged(GtkTreeModel* store, GtkTreePath*, GtkTreeIter* row, gpointer self) {
  auto& models = *static_cast<WordListModels*>(self);
  gchar* markup = nullptr;
  gint count = 0;
  gtk_tree_model_get(store, row, kMarkupColumn, &markup, kCountColumn, &count, -1);
  models.keys_.insert_or_assign(row->user_data, MakeWordRowKey(markup == nullptr ? "" : markup, count));
  g_free(markup);
}

gboolean WordListModels::IsVisible(GtkTreeModel* model, GtkTreeIter* row, gpointer self) {
  return static_cast<WordListModels*>(self)->visible_(model, row);
}

gint WordListModels::CompareWord(GtkTreeModel* model, GtkTreeIter* a, GtkTreeIter* b, gpointer self) {
  return static_cast<WordListModels*>(self)->compareWord_(model, a, b);
}

gint WordListModels::CompareFreq(GtkTreeModel* model, GtkTreeIter* a, GtkTreeIter* b, gpointer self) {
  return static_cast<WordListModels*>(self)->compareFreq_(model, a, b);
}

}  // namespace boravin
