// A flat tree model over chosen rows of the word list's rows, registered as a GObject type.
#include "analysis/ui/shown_word_rows.h"

#include <cstdint>
#include <utility>

namespace boravin {

namespace {

// What a model presents; GObject instances are not constructed, so it is held by pointer.
struct Presented {
  std::shared_ptr<const std::vector<WordListRow>> rows;
  std::shared_ptr<const std::vector<size_t>> shown;
};

// GObject allocates this struct zero-filled and runs no C++ constructor. The parent must stay the
// first member, because pointers are cast between this type, GObject and GtkTreeModel.
struct ShownWordRows {
  GObject parent;
  gint stamp;
  Presented* presented;
};

struct ShownWordRowsClass {
  GObjectClass parent;
};

GType ShownWordRowsType();

ShownWordRows* Self(GtkTreeModel* model) {
  // On a type mismatch GLib logs a warning but still returns the pointer, so callers must pass a
  // model of this type.
  return reinterpret_cast<ShownWordRows*>(g_type_check_instance_cast(reinterpret_cast<GTypeInstance*>(model),
                                                                     ShownWordRowsType()));
}

// The iterator carries the row's position itself in the pointer's bits; it is never dereferenced
// and owns nothing.
size_t Index(const GtkTreeIter* iter) { return static_cast<size_t>(reinterpret_cast<uintptr_t>(iter->user_data)); }

size_t ShownCount(ShownWordRows* self) { return self->presented->shown->size(); }

// The iterator functions set their result here, so the range check lives in one place. A refused
// iterator gets stamp 0, which no model uses, and GetValue then rejects it. With 5 shown rows,
// index 4 succeeds and index 5 fails.
gboolean Point(ShownWordRows* self, GtkTreeIter* iter, size_t index) {
  if (index >= ShownCount(self)) {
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

gint GetNColumns(GtkTreeModel*) { return 3; }

GType GetColumnType(GtkTreeModel*, gint column) {
  switch (column) {
    case WordListRow::kMarkupColumn:
    case WordListRow::kWordColumn:
      return G_TYPE_STRING;
    case WordListRow::kCountColumn:
      return G_TYPE_INT64;
    default:
      return G_TYPE_INVALID;
  }
}

gboolean GetIter(GtkTreeModel* model, GtkTreeIter* iter, GtkTreePath* path) {
  // The model is flat, so only a path of one index can name a row.
  if (gtk_tree_path_get_depth(path) != 1) return FALSE;
  // A negative index turns into a huge size_t here and fails the range check in Point.
  return Point(Self(model), iter, static_cast<size_t>(gtk_tree_path_get_indices(path)[0]));
}

GtkTreePath* GetPath(GtkTreeModel*, GtkTreeIter* iter) {
  // The -1 ends the variable argument list; it is not part of the path.
  return gtk_tree_path_new_from_indices(static_cast<gint>(Index(iter)), -1);
}

void GetValue(GtkTreeModel* model, GtkTreeIter* iter, gint column, GValue* value) {
  const GType type = GetColumnType(model, column);
  if (type == G_TYPE_INVALID) return;
  // Comes before the iterator check so that a rejected iterator still leaves an initialised value
  // of the column's type.
  g_value_init(value, type);
  ShownWordRows* self = Self(model);
  // An iterator of another model, or of an earlier one, reads as an empty value of the column.
  if (iter->stamp != self->stamp || Index(iter) >= ShownCount(self)) return;
  // Two lookups: with shown = {4, 1}, iterator position 0 reads rows[4]. The entries of shown are
  // not checked against the size of rows, so whoever builds it must keep them in range.
  const WordListRow& row = (*self->presented->rows)[(*self->presented->shown)[Index(iter)]];
  if (column == WordListRow::kCountColumn) {
    g_value_set_int64(value, row.count);
  } else {
    // GValue copies the text, so it stays valid if the row changes later.
    g_value_set_string(value, (column == WordListRow::kMarkupColumn ? row.markup : row.word).c_str());
  }
}

gboolean IterNext(GtkTreeModel* model, GtkTreeIter* iter) { return Point(Self(model), iter, Index(iter) + 1); }

gboolean IterPrevious(GtkTreeModel* model, GtkTreeIter* iter) {
  const size_t index = Index(iter);
  // The first row has no predecessor, so the iterator is invalidated here in the same way as in
  // Point.
  return index == 0 ? (iter->stamp = 0, FALSE) : Point(Self(model), iter, index - 1);
}

gboolean IterNthChild(GtkTreeModel* model, GtkTreeIter* iter, GtkTreeIter* parent, gint n) {
  // A null parent means the invisible root, the only node with children.
  if (parent != nullptr || n < 0) return FALSE;
  return Point(Self(model), iter, static_cast<size_t>(n));
}

gboolean IterChildren(GtkTreeModel* model, GtkTreeIter* iter, GtkTreeIter* parent) {
  return IterNthChild(model, iter, parent, 0);
}

gboolean IterHasChild(GtkTreeModel*, GtkTreeIter*) { return FALSE; }

gint IterNChildren(GtkTreeModel* model, GtkTreeIter* iter) {
  // A null iterator asks for the number of top-level rows; a real row has no children.
  return iter != nullptr ? 0 : static_cast<gint>(ShownCount(Self(model)));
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

// Deleting the holder gives up this model's share of both vectors. The parent's finalize must run
// last, since it ends the life of the object itself.
void Finalize(GObject* object) {
  auto* self = reinterpret_cast<ShownWordRows*>(object);
  delete self->presented;
  G_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(object)))->finalize(object);
}

void InitClass(gpointer klass, gpointer) { G_OBJECT_CLASS(klass)->finalize = Finalize; }

GType ShownWordRowsType() {
  // A type name can be registered only once per process, so the static runs the registration on
  // the first call and later calls reuse the result. The interface is added in the same step,
  // before an instance can exist.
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

// The caller owns the one reference returned and must release it or hand it on.
GtkTreeModel* NewShownWordRows(std::shared_ptr<const std::vector<WordListRow>> rows,
                               std::shared_ptr<const std::vector<size_t>> shown) {
  auto* self = static_cast<ShownWordRows*>(g_object_new(ShownWordRowsType(), nullptr));
  // A stamp of its own, so that an iterator of an earlier model is told apart.
  static gint lastStamp = 0;
  // Skips 0, the mark of an invalid iterator; the first model gets 1.
  self->stamp = ++lastStamp == 0 ? ++lastStamp : lastStamp;
  self->presented = new Presented{std::move(rows), std::move(shown)};
  return GTK_TREE_MODEL(self);
}

}  // namespace boravin
