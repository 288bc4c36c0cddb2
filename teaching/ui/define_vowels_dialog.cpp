// The Define Vowels dialog: two sorted lists, and a double-click that moves a grapheme across.
#include "teaching/ui/define_vowels_dialog.h"

#include "toolkit/ui/ui_objects.h"

namespace boravin {

namespace {

// Any other response, such as the negative one GTK sends when the window is closed, counts as not
// confirmed.
constexpr int kOkResponse = 1;
constexpr int kGraphemeColumn = 0;

// Gives the UTF-8 bytes, the form in which Run's caller passes graphemes and vowels, so the
// strings compare directly.
std::string GraphemeAt(const Gtk::TreeModel::const_iterator& row) {
  Glib::ustring grapheme;
  row->get_value(kGraphemeColumn, grapheme);
  return grapheme.raw();
}

void Append(const Glib::RefPtr<Gtk::ListStore>& store, const std::string& grapheme) {
  (*store->append()).set_value(kGraphemeColumn, Glib::ustring(grapheme));
}

}  // namespace

DefineVowelsDialog::DefineVowelsDialog(GtkBuilder& builder, const VernacularRenderer& renderer)
    : renderer_(renderer),
      dialog_(&builder.Widget<Gtk::Dialog>(ui::kDefineVowelsDialog)),
      vowelListStore_(builder.Object<Gtk::ListStore>(ui::kVowelListStore)),
      consonantListStore_(builder.Object<Gtk::ListStore>(ui::kConsonantListStore)),
      vowelTreeView_(builder.Widget<Gtk::TreeView>(ui::kVowelTreeView)),
      consonantTreeView_(builder.Widget<Gtk::TreeView>(ui::kConsonantTreeView)),
      vowelCellRenderer_(builder.Object<Gtk::CellRendererText>(ui::kVowelCellRenderer)),
      consonantCellRenderer_(builder.Object<Gtk::CellRendererText>(ui::kConsonantCellRenderer)) {
  // Set once here, the order holds for rows added later too, both by Run and by MoveRow.
  for (const auto& store : {vowelListStore_, consonantListStore_}) {
    store->set_sort_column(kGraphemeColumn, Gtk::SORT_ASCENDING);
  }
  vowelTreeView_.signal_row_activated().connect(
      [this](const Gtk::TreeModel::Path& path, Gtk::TreeViewColumn*) { on_Vowel_doubleClick(path); });
  consonantTreeView_.signal_row_activated().connect(
      [this](const Gtk::TreeModel::Path& path, Gtk::TreeViewColumn*) { on_Consonant_doubleClick(path); });
}

// A vowel that is not among the graphemes gets no row: with graphemes a, b and vowels a, e, the
// vowel list shows a, the consonant list b, and e is absent from GetVowelGraphemes afterwards.
bool DefineVowelsDialog::Run(const std::vector<std::string>& graphemes, const std::set<std::string>& vowels) {
  for (const auto& cell : {vowelCellRenderer_, consonantCellRenderer_}) {
    cell->property_font_desc() = renderer_.VernFontDesc();
  }
  // The stores outlive each run, so the rows of the last one, moved or not, must go first.
  vowelListStore_->clear();
  consonantListStore_->clear();
  for (const std::string& grapheme : graphemes) {
    Append(vowels.contains(grapheme) ? vowelListStore_ : consonantListStore_, grapheme);
  }
  dialog_->show_all();
  const bool confirmed = dialog_->run() == kOkResponse;
  dialog_->hide();
  return confirmed;
}

// Reads the store, so it works once the dialog is hidden. Moves made before a cancel are in it as
// well: use the result only when Run returned true.
std::set<std::string> DefineVowelsDialog::GetVowelGraphemes() const {
  std::set<std::string> vowels;
  for (const auto& row : vowelListStore_->children()) vowels.insert(GraphemeAt(row));
  return vowels;
}

void DefineVowelsDialog::on_Vowel_doubleClick(const Gtk::TreeModel::Path& path) {
  MoveRow(vowelListStore_, path, consonantListStore_, consonantTreeView_);
}

void DefineVowelsDialog::on_Consonant_doubleClick(const Gtk::TreeModel::Path& path) {
  MoveRow(consonantListStore_, path, vowelListStore_, vowelTreeView_);
}

// `toView` must be the view that shows `to`, since the new row's path is used in it.
void DefineVowelsDialog::MoveRow(const Glib::RefPtr<Gtk::ListStore>& from, const Gtk::TreeModel::Path& path,
                                 const Glib::RefPtr<Gtk::ListStore>& to, Gtk::TreeView& toView) {
  const Gtk::TreeModel::iterator row = from->get_iter(path);
  if (!row) return;
  // The text is taken before the erase, which ends the row it is read from.
  const std::string grapheme = GraphemeAt(row);
  from->erase(row);
  const Gtk::TreeModel::iterator moved = to->append();
  // Setting the text makes the store sort the row: e appended after a, i, o starts at index 3 and
  // ends at 1. The iterator stays valid through that, whereas a path taken earlier would point to
  // another row.
  moved->set_value(kGraphemeColumn, Glib::ustring(grapheme));
  // The sorted store has put it in its place by now.
  const Gtk::TreeModel::Path movedPath = to->get_path(moved);
  toView.get_selection()->select(movedPath);
  toView.scroll_to_row(movedPath);
}

}  // namespace boravin
