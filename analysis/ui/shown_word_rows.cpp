// A flat tree model over chosen rows of the word list's store, registered as a GObject type.
#include "analysis/ui/shown_word_rows.h"

#include <cstdint>
#include <utility>

namespace boravin {

namespace {

struct ShownWordRows {
  GObject parent;
  gint stamp;
  GtkTreeModel* store;
  std::vector<GtkTreeIter>* rows;
};

struct ShownWordRowsClass {
  GObjectClass parent;
};

GType ShownWordRowsType();

ShownWordRows* Self(GtkTreeModel* model) {
  return reinterpret_cast<ShownWordRows*>(g_type_check_instance_cast(reinterpret_cast<GTypeInstance*>(model),
                                                                     ShownWordRowsType()));
}

size_t Index(const GtkTreeIter* iter) { return static_cast<size_t>(reinterpret_cast<uintptr_t>(iter->user_data)); }

gboolean Point(ShownWordRows* self, GtkTreeIter* iter, size_t index) {
  if (index >= self->rows->size()) {
    iter->stamp = 0;
    return FALSE;
  }
  iter->stamp = self->stamp;
  iter->user_data = reinterpret_cast<gpointer>(static_cast<uintptr_t>(index));
  iter->user_data2 = nullptr;
  iter->user_data3 = nullptr;
  return TRUE;
}

GtkTreeModelFlags GetFlags(GtkTreeModel*) { return GTK_TREE_MODEL_LIST_ONLY; }

gint GetNColumns(GtkTreeModel* model) { return gtk_tree_model_get_n_columns(Self(model)->store); }

GType GetColumnType(GtkTreeModel* model, gint column) {
  return gtk_tree_model_get_column_type(Self(model)->store, column);
}

gboolean GetIter(GtkTreeModel* model, GtkTreeIter* iter, GtkTreePath* path) {
  if (gtk_tree_path_get_depth(path) != 1) return FALSE;
  return Point(Self(model), iter, static_cast<size_t>(gtk_tree_path_get_indices(path)[0]));
}

GtkTreePath* GetPath(GtkTreeModel*, GtkTreeIter* iter) {
  return gtk_tree_path_new_from_indices(static_cast<gint>(Index(iter)), -1);
}

void GetValue(GtkTreeModel* model, GtkTreeIter* iter, gint column, GValue* value) {
  ShownWordRows* self = Self(model);
  // An iterator of another model, or of an earlier one, reads as an empty value of the column.
  if (iter->stamp != self->stamp || Index(iter) >= self->rows->size()) {
    g_value_init(value, gtk_tree_model_get_column_type(self->store, column));
    return;
  }
  gtk_tree_model_get_value(self->store, &(*self->rows)[Index(iter)], column, value);
}

gboolean IterNext(GtkTreeModel* model, GtkTreeIter* iter) { return Point(Self(model), iter, Index(iter) + 1); }

gboolean IterPrevious(GtkTreeModel* model, GtkTreeIter* iter) {
  const size_t index = Index(iter);
  return index == 0 ? (iter->stamp = 0, FALSE) : Point(Self(model), iter, index - 1);
}

gboolean IterNthChild(GtkTreeModel* model, GtkTreeIter* iter, GtkTreeIter* parent, gint n) {
  if (parent != nullptr || n < 0) return FALSE;
  return Point(Self(model), iter, static_cast<size_t>(n));
}

gboolean IterChildren(GtkTreeModel* model, GtkTreeIter* iter, GtkTreeIter* parent) {
  return IterNthChild(model, iter, parent, 0);
}

gboolean IterHasChild(GtkTreeModel*, GtkTreeIter*) { return FALSE; }

gint IterNChildren(GtkTreeModel* model, GtkTreeIter* iter) {
  return iter != nullptr ? 0 : static_cast<gint>(Self(model)->rows->size());
}

gboolean IterParent(GtkTreeModel*, GtkTreeIter*, GtkTreeIter*) { return FALSE; }

void InitTreeModel(gpointer interfaceTable, gpointer) {
  auto* table = static_cast<GtkTreeModelIface*>(interfaceTable);
  table->get_flags = GetFlags;
  table->get_n_columns = GetNColumns;
  table->get_column_type = GetColumnType;
  table->get_iter = GetIter;
  table->get_path = GetPath;
  table->get_value = GetValue;
  table->iter_next = IterNext;
  table->iter_previous = IterPrevious;
  table->iter_children = IterChildren;
  table->iter_has_child = IterHasChild;
  table->iter_n_children = IterNChildren;
  table->iter_nth_child = IterNthChild;
  table->iter_parent = IterParent;
}

void Finalize(GObject* object) {
  auto* self = reinterpret_cast<ShownWordRows*>(object);
  delete self->rows;
  g_object_unref(self->store);
  G_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(object)))->finalize(object);
}

void InitClass(gpointer klass, gpointer) { G_OBJECT_CLASS(klass)->finalize = Finalize; }

GType ShownWordRowsType() {
  static const GType type = [] {
    const GType registered =
        g_type_register_static_simple(G_TYPE_OBJECT, "BoravinShownWordRows", sizeof(ShownWordRowsClass), InitClass,
                                      sizeof(ShownWordRows), nullptr, static_cast<GTypeFlags>(0));
    const GInterfaceInfo treeModel{InitTreeModel, nullptr, nullptr};
    g_type_add_interface_static(registered, GTK_TYPE_TREE_MODEL, &treeModel);
    return registered;
  }();
  return type;
}

}  // namespace

GtkTreeModel* NewShownWordRows(GtkTreeModel* store, std::vector<GtkTreeIter> rows) {
  auto* self = static_cast<ShownWordRows*>(g_object_new(ShownWordRowsType(), nullptr));
  // A stamp of its own, so that an iterator of an earlier model is told apart.
  static gint lastStamp = 0;
  self->stamp = ++lastStamp == 0 ? ++lastStamp : lastStamp;
  self->store = GTK_TREE_MODEL(g_object_ref(store));
  self->rows = new std::vector<GtkTreeIter>(std::move(rows));
  return GTK_TREE_MODEL(self);
}

const GtkTreeIter& ShownWordRowInStore(GtkTreeModel* shown, const GtkTreeIter& row) {
  return (*Self(shown)->rows)[Index(&row)];
}

}  // namespace boravin
