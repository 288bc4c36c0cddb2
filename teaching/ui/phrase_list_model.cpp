// The phrase list model: a GtkTreeModel whose rows are the lines of one concordance text.
#include "teaching/ui/phrase_list_model.h"

#include <array>
#include <string_view>
#include <vector>

namespace boravin {

namespace {

// Serves a concordance text to a tree view as rows of three strings, copying a field when its
// value is asked for. NewPhraseListModel creates the GObject, moves the text into it and cuts it
// into views; the interface functions then answer from those rows, with an iterator that carries
// just a row number. Text and rows are filled before the model is handed out and stay as they are
// until finalize frees them.
constexpr int kColumns = 3;

// The text must not change once rows are cut from it: the views point into its buffer and would
// dangle.
struct PhraseLines {
  std::string text;
  std::vector<std::array<std::string_view, kColumns>> rows;  // views into text
};

// GObject allocates the instance as raw memory and runs no C++ constructor, so the C++ data sits
// behind a pointer, made in init and deleted in finalize. The parent comes first, as the casts
// between the types need it there.
struct PhraseListModel {
  GObject parent;
  PhraseLines* lines;
};

struct PhraseListModelClass {
  GObjectClass parent;
};

void PhraseListModelInterfaceInit(GtkTreeModelIface* iface);

G_DEFINE_TYPE_WITH_CODE(PhraseListModel, phrase_list_model, G_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(GTK_TYPE_TREE_MODEL, PhraseListModelInterfaceInit))

PhraseListModel* Model(GtkTreeModel* model) { return reinterpret_cast<PhraseListModel*>(model); }
size_t RowCount(GtkTreeModel* model) { return Model(model)->lines->rows.size(); }
gint RowOf(const GtkTreeIter* iter) { return GPOINTER_TO_INT(iter->user_data); }

// Iterators stay valid for the model's life: its rows never change.
bool SetRow(GtkTreeModel* model, GtkTreeIter* iter, gint row) {
  // Each way to a row passes this check, so the ends need no other: with 3 rows, iter_next on row
  // 2 asks for row 3, gets false, and the walk ends. An empty list refuses row 0 too.
  if (row < 0 || static_cast<size_t>(row) >= RowCount(model)) return false;
  iter->stamp = 1;
  iter->user_data = GINT_TO_POINTER(row);
  return true;
}

void phrase_list_model_finalize(GObject* object) {
  delete reinterpret_cast<PhraseListModel*>(object)->lines;
  G_OBJECT_CLASS(phrase_list_model_parent_class)->finalize(object);
}

void phrase_list_model_class_init(PhraseListModelClass* klass) {
  G_OBJECT_CLASS(klass)->finalize = phrase_list_model_finalize;
}

void phrase_list_model_init(PhraseListModel* model) { model->lines = new PhraseLines(); }

void PhraseListModelInterfaceInit(GtkTreeModelIface* iface) {
  iface->get_flags = [](GtkTreeModel*) {
    return static_cast<GtkTreeModelFlags>(GTK_TREE_MODEL_ITERS_PERSIST | GTK_TREE_MODEL_LIST_ONLY);
  };
  iface->get_n_columns = [](GtkTreeModel*) { return kColumns; };
  iface->get_column_type = [](GtkTreeModel*, gint) { return G_TYPE_STRING; };
  // The list is flat, so a path such as "2:0", of depth 2, names no row.
  iface->get_iter = [](GtkTreeModel* model, GtkTreeIter* iter, GtkTreePath* path) -> gboolean {
    return gtk_tree_path_get_depth(path) == 1 && SetRow(model, iter, gtk_tree_path_get_indices(path)[0]);
  };
  iface->get_path = [](GtkTreeModel*, GtkTreeIter* iter) { return gtk_tree_path_new_from_indices(RowOf(iter), -1); };
  iface->get_value = [](GtkTreeModel* model, GtkTreeIter* iter, gint column, GValue* value) {
    g_value_init(value, G_TYPE_STRING);
    const std::string_view field = Model(model)->lines->rows.at(static_cast<size_t>(RowOf(iter))).at(column);
    // A view has no terminating null, so the field is copied by its length; the value takes the
    // copy over and frees it.
    g_value_take_string(value, g_strndup(field.data(), field.size()));
  };
  iface->iter_next = [](GtkTreeModel* model, GtkTreeIter* iter) -> gboolean {
    return SetRow(model, iter, RowOf(iter) + 1);
  };
  iface->iter_children = [](GtkTreeModel* model, GtkTreeIter* iter, GtkTreeIter* parent) -> gboolean {
    return parent == nullptr && SetRow(model, iter, 0);
  };
  iface->iter_has_child = [](GtkTreeModel*, GtkTreeIter*) -> gboolean { return FALSE; };
  iface->iter_n_children = [](GtkTreeModel* model, GtkTreeIter* iter) -> gint {
    // A null iterator stands for the root, whose children are the rows; a row itself has none.
    return iter == nullptr ? static_cast<gint>(RowCount(model)) : 0;
  };
  iface->iter_nth_child = [](GtkTreeModel* model, GtkTreeIter* iter, GtkTreeIter* parent, gint n) -> gboolean {
    return parent == nullptr && SetRow(model, iter, n);
  };
  iface->iter_parent = [](GtkTreeModel*, GtkTreeIter*, GtkTreeIter*) -> gboolean { return FALSE; };
}

}  // namespace

GtkTreeModel* NewPhraseListModel(std::string concordance) {
  auto* model = static_cast<PhraseListModel*>(g_object_new(phrase_list_model_get_type(), nullptr));
  PhraseLines& lines = *model->lines;
  lines.text = std::move(concordance);
  std::string_view rest = lines.text;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    const size_t firstTab = line.find('\t');
    const size_t secondTab = firstTab == std::string_view::npos ? firstTab : line.find('\t', firstTab + 1);
    // For "see", "the cat" and "run" joined by tabs, the tabs are at 3 and 11, so the middle field
    // starts at 4 and is 11 - 3 - 1 = 7 long. Further tabs stay in the last field.
    if (secondTab == std::string_view::npos) continue;
    lines.rows.push_back(
        {line.substr(0, firstTab), line.substr(firstTab + 1, secondTab - firstTab - 1), line.substr(secondTab + 1)});
  }
  return GTK_TREE_MODEL(model);
}

}  // namespace boravin
