// Makes and drops the word list's filter and sort models, carrying the header's sort between them.
#include "app/ui/word_list_models.h"

#include <utility>

namespace boravin {

namespace {

constexpr int kWordSortId = 0;
constexpr int kFreqSortId = 1;

}  // namespace

WordListModels::WordListModels(Gtk::TreeView& view, Visible visible, Compare compareWord, Compare compareFreq)
    : view_(view),
      store_(Glib::wrap(gtk_list_store_new(3, G_TYPE_STRING, G_TYPE_INT, G_TYPE_STRING))),
      visible_(std::move(visible)),
      compareWord_(std::move(compareWord)),
      compareFreq_(std::move(compareFreq)) {
  Attach();
}

void WordListModels::Detach() {
  if (!sort_) return;
  int column = 0;
  GtkSortType order = GTK_SORT_ASCENDING;
  // Only a header's sort is carried over: the unsorted state cannot be set on a sort model.
  if (gtk_tree_sortable_get_sort_column_id(GTK_TREE_SORTABLE(sort_->gobj()), &column, &order) && column >= 0) {
    sorted_ = true;
    sortColumn_ = column;
    sortOrder_ = order;
  }
  view_.unset_model();
  // The last references go, so neither model listens to the store any more.
  sort_.reset();
  filter_.reset();
}

void WordListModels::Attach() {
  GtkTreeModel* filter = gtk_tree_model_filter_new(GTK_TREE_MODEL(store_->gobj()), nullptr);
  gtk_tree_model_filter_set_visible_func(GTK_TREE_MODEL_FILTER(filter), &WordListModels::IsVisible, this, nullptr);
  GtkTreeModel* sort = gtk_tree_model_sort_new_with_model(filter);
  gtk_tree_sortable_set_sort_func(GTK_TREE_SORTABLE(sort), kWordSortId, &WordListModels::CompareWord, this, nullptr);
  gtk_tree_sortable_set_sort_func(GTK_TREE_SORTABLE(sort), kFreqSortId, &WordListModels::CompareFreq, this, nullptr);
  if (sorted_) gtk_tree_sortable_set_sort_column_id(GTK_TREE_SORTABLE(sort), sortColumn_, sortOrder_);
  filter_ = Glib::wrap(GTK_TREE_MODEL_FILTER(filter));
  sort_ = Glib::wrap(GTK_TREE_MODEL_SORT(sort));
  view_.set_model(sort_);
}

void WordListModels::Refilter() {
  Gtk::TreeModel::Path selectedInStore;
  if (Gtk::TreeModel::iterator selected = view_.get_selection()->get_selected()) {
    selectedInStore = store_->get_path(StoreRow(sort_->get_path(selected)));
  }
  Detach();
  Attach();
  if (selectedInStore.empty()) return;
  const Gtk::TreeModel::Path inFilter = filter_->convert_child_path_to_path(selectedInStore);
  if (inFilter.empty()) return;
  const Gtk::TreeModel::Path inView = sort_->convert_child_path_to_path(inFilter);
  view_.get_selection()->select(inView);
  view_.scroll_to_row(inView);
}

Gtk::TreeModel::iterator WordListModels::StoreRow(const Gtk::TreeModel::Path& viewPath) const {
  const Gtk::TreeModel::iterator sorted = sort_->get_iter(viewPath);
  if (!sorted) return {};
  return filter_->convert_iter_to_child_iter(sort_->convert_iter_to_child_iter(sorted));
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
