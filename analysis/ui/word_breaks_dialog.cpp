// Filling, editing and reading back the two lists of the word-breaking characters dialog.
#include "analysis/ui/word_breaks_dialog.h"

#include <algorithm>

#include "toolkit/ui/ui_objects.h"

namespace boravin {

namespace {
// Lets the user move character clusters between a breaking and a forming list, and writes them to
// the analysis only after OK. Run builds a fresh working copy in lists_ and fills both stores from
// it; activating a row calls Move, which changes the working copy first and then the stores. Row i
// of a store must always match entry i of its list, because Move uses the activated row's position
// as an index into the list. RunWordBreaksDialog reads the copy back when the dialog is confirmed.
constexpr int kOkResponse = 1;
constexpr int kShownColumn = 0;
}  // namespace

WordBreaksDialog::WordBreaksDialog(GtkBuilder& builder, VernacularRenderer& renderer)
    : renderer_(renderer),
      dialog_(&builder.Widget<Gtk::Dialog>(ui::kWordBreaksDialog)),
      wordBreakListStore_(builder.Object<Gtk::ListStore>(ui::kWordBreakListStore)),
      wordFormListStore_(builder.Object<Gtk::ListStore>(ui::kWordFormListStore)),
      wordBreakTreeView_(builder.Widget<Gtk::TreeView>(ui::kWordBreakTreeView)),
      wordFormTreeView_(builder.Widget<Gtk::TreeView>(ui::kWordFormTreeView)),
      wordBreakCellRenderer_(builder.Object<Gtk::CellRendererText>(ui::kWordBreakCellRenderer)),
      wordFormCellRenderer_(builder.Object<Gtk::CellRendererText>(ui::kWordFormCellRenderer)) {
  // GTK emits this signal for Enter on a row as well as for a double click.
  wordBreakTreeView_.signal_row_activated().connect(sigc::mem_fun(*this, &WordBreaksDialog::on_WordBreak_doubleClick));
  wordFormTreeView_.signal_row_activated().connect(sigc::mem_fun(*this, &WordBreaksDialog::on_WordForm_doubleClick));
}

bool WordBreaksDialog::Run(const std::vector<std::string>& breakClusters,
                           const std::vector<std::string>& formingClusters) {
  // Set on each run, so a font changed since the last one is picked up.
  wordBreakCellRenderer_->property_font_desc() = renderer_.VernFontDesc();
  wordFormCellRenderer_->property_font_desc() = renderer_.VernFontDesc();
  // Replaces the lists of an earlier run, so moves that were cancelled do not come back.
  lists_.emplace(breakClusters, formingClusters);
  ShowLists();
  dialog_->show_all();
  const int response = dialog_->run();
  dialog_->hide();
  // Escape or the close button gives another response and so counts as cancelling.
  return response == kOkResponse;
}

std::vector<std::string> WordBreaksDialog::GetWordBreakChars() const {
  // Empty until the first Run. Afterwards the lists stay readable even when the dialog was
  // cancelled, so the caller must look at Run's result first.
  return lists_ ? lists_->BreakingClusters() : std::vector<std::string>{};
}

std::vector<std::string> WordBreaksDialog::GetWordFormChars() const {
  return lists_ ? lists_->FormingClusters() : std::vector<std::string>{};
}

void WordBreaksDialog::on_WordBreak_doubleClick(const Gtk::TreeModel::Path& path, Gtk::TreeViewColumn*) {
  Move(Side::kBreaking, path);
}

void WordBreaksDialog::on_WordForm_doubleClick(const Gtk::TreeModel::Path& path, Gtk::TreeViewColumn*) {
  Move(Side::kForming, path);
}

void WordBreaksDialog::Move(Side from, const Gtk::TreeModel::Path& path) {
  if (!lists_ || path.size() != 1) return;
  const auto& source = from == Side::kBreaking ? lists_->Breaking() : lists_->Forming();
  const auto row = static_cast<size_t>(path[0]);
  if (row >= source.size()) return;
  // A copy, because the move below takes this entry out of the list that source refers to.
  const WordBreakEntry moved = source[row];
  // Kept to tell afterwards whether the entry really left its list.
  const size_t sourceSize = source.size();
  if (from == Side::kBreaking) {
    lists_->MoveToForming(moved.cluster);
  } else {
    lists_->MoveToBreaking(moved.cluster);
  }
  const auto& target = from == Side::kBreaking ? lists_->Forming() : lists_->Breaking();
  Gtk::TreeView& targetView = from == Side::kBreaking ? wordFormTreeView_ : wordBreakTreeView_;
  // By the cluster, not the shown text: a cluster holding the dotted circle shows like a lone mark.
  const auto placed = std::find_if(target.begin(), target.end(),
                                   [&](const WordBreakEntry& entry) { return entry.cluster == moved.cluster; });
  if (source.size() < sourceSize) {
    // The row itself is removed, not the list refilled, so that the cursor goes on to the entry
    // that followed it and Enter after Enter moves entry after entry.
    auto& sourceStore = from == Side::kBreaking ? wordBreakListStore_ : wordFormListStore_;
    auto& targetStore = from == Side::kBreaking ? wordFormListStore_ : wordBreakListStore_;
    // The path still fits the store because the store has not been touched yet; only the working
    // copy has changed.
    sourceStore->erase(sourceStore->get_iter(path));
    // Inserts the row with its text in one step, at the position the entry took in the target
    // list, which keeps store and list parallel. If placed is 2, the new row becomes the third.
    // The final -1 ends the column list.
    gtk_list_store_insert_with_values(targetStore->gobj(), nullptr, static_cast<int>(placed - target.begin()),
                                      kShownColumn, WordBreakRowLabel(moved.shown).c_str(), -1);
  } else {
    // The source did not shrink, so no single row can be taken out; refilling both stores brings
    // them back in line with the lists.
    ShowLists();
  }

  if (placed == target.end()) return;
  Gtk::TreeModel::Path targetPath;
  targetPath.push_back(static_cast<int>(placed - target.begin()));
  // Selects the entry in its new list and scrolls to it, so the user sees where it went.
  targetView.get_selection()->select(targetPath);
  targetView.scroll_to_row(targetPath);
}

// Needs lists_ to be set; Run and Move make sure of that before calling.
void WordBreaksDialog::ShowLists() {
  Fill(*wordBreakListStore_.get(), lists_->Breaking());
  Fill(*wordFormListStore_.get(), lists_->Forming());
}

void WordBreaksDialog::Fill(Gtk::ListStore& store, const std::vector<WordBreakEntry>& entries) {
  // Without clearing, the rows of the previous fill would stay in front and shift every position.
  store.clear();
  for (const WordBreakEntry& entry : entries) {
    (*store.append()).set_value(kShownColumn, Glib::ustring(WordBreakRowLabel(entry.shown)));
  }
}

bool RunWordBreaksDialog(WordAnalysis& analysis, WordBreaksDialog& dialog) {
  // Cancelling leaves the analysis untouched.
  if (!dialog.Run(analysis.wordBreakChars, analysis.wordFormChars)) return false;
  // The result tells whether the lists changed, not whether OK was pressed: moving "-" across and
  // back and then confirming gives false.
  return ConfirmWordBreaks(analysis, dialog.GetWordBreakChars(), dialog.GetWordFormChars());
}

}  // namespace boravin
