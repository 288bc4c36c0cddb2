// The Filter dialog: its part-of-speech list made in code, the place boxes with their
// at-least-one rule, and the answers read back as filter values.
#include "teaching/ui/filter_dialog.h"

#include <gtkmm/cellrenderertext.h>
#include <gtkmm/cellrenderertoggle.h>
#include <gtkmm/stylecontext.h>

#include "base/core/translation.h"
#include "teaching/core/filter_settings.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

namespace {

constexpr int kOkResponse = 1;
constexpr int kCheckedColumn = 0;
constexpr int kNameColumn = 1;

class PartOfSpeechColumns : public Gtk::TreeModel::ColumnRecord {
 public:
  // The order of the add calls gives the columns their indexes in the store, and both must be
  // added before a store is created from the record.
  PartOfSpeechColumns() {
    add(checked);
    add(name);
  }
  Gtk::TreeModelColumn<bool> checked;
  Gtk::TreeModelColumn<Glib::ustring> name;
};

// One record serves the store, the cell renderers and every read of a row, so they all agree on
// the column indexes. It is built at first use.
const PartOfSpeechColumns& Columns() {
  static const PartOfSpeechColumns columns;
  return columns;
}

std::array<bool, 3> Checked(const std::array<Gtk::CheckButton*, 3>& group) {
  return {group[0]->get_active(), group[1]->get_active(), group[2]->get_active()};
}

}  // namespace

FilterDialog::FilterDialog(GtkBuilder& builder)
    : dialog_(&builder.Widget<Gtk::Dialog>(ui::kFilterDialog)),
      filterPOSStack_(builder.Widget<Gtk::Stack>(ui::kFilterPOSStack)),
      posTreeView_(builder.Widget<Gtk::TreeView>(ui::kPosTreeView)),
      posListStore_(Gtk::ListStore::create(Columns())),
      syllableGroup_{&builder.Widget<Gtk::CheckButton>(ui::kChkSyllableInitial),
                     &builder.Widget<Gtk::CheckButton>(ui::kChkSyllableMedial),
                     &builder.Widget<Gtk::CheckButton>(ui::kChkSyllableFinal)},
      wordGroup_{&builder.Widget<Gtk::CheckButton>(ui::kChkWordInitial),
                 &builder.Widget<Gtk::CheckButton>(ui::kChkWordMedial),
                 &builder.Widget<Gtk::CheckButton>(ui::kChkWordFinal)},
      vowelsTogether_(builder.Widget<Gtk::CheckButton>(ui::kChkSyllableVowelsTogether)),
      consonantsTogether_(builder.Widget<Gtk::CheckButton>(ui::kChkSyllableConsonantsTogether)) {
  posTreeView_.set_model(posListStore_);
  posTreeView_.set_headers_visible(false);
  auto* toggle = Gtk::manage(new Gtk::CellRendererToggle());
  // An activatable toggle cell only reports the click. The tick changes when on_pos_toggled writes
  // the new value to the store, from which the cell is drawn.
  toggle->set_activatable(true);
  toggle->signal_toggled().connect(sigc::mem_fun(*this, &FilterDialog::on_pos_toggled));
  auto* checkColumn = Gtk::manage(new Gtk::TreeViewColumn());
  checkColumn->pack_start(*toggle, false);
  checkColumn->add_attribute(toggle->property_active(), Columns().checked);
  posTreeView_.append_column(*checkColumn);
  auto* name = Gtk::manage(new Gtk::CellRendererText());
  auto* nameColumn = Gtk::manage(new Gtk::TreeViewColumn(Tr("Part of Speech")));
  nameColumn->pack_start(*name, true);
  nameColumn->add_attribute(name->property_text(), Columns().name);
  posTreeView_.append_column(*nameColumn);
  posTreeView_.get_style_context()->add_class("vernacular");

  // The handlers keep pointers to the two member arrays, and the one above keeps `this`, so the
  // dialog object must stay at the address where it was constructed.
  for (const Group* group : {&syllableGroup_, &wordGroup_}) {
    for (Gtk::CheckButton* box : *group) {
      box->signal_toggled().connect([group] { _enforce_position_min(*group); });
    }
  }
}

bool FilterDialog::Run(const std::set<std::string>& posTags, const std::optional<std::set<std::string>>& activePOS,
                       const std::optional<PositionFilters>& positionFilters, std::pair<bool, bool> syllableOptions) {
  // The UI definition makes it transient for the main window and centred on it.
  posListStore_->clear();
  // Rows are rebuilt from the arguments at each run, so ticks left by a cancelled run do not carry
  // over.
  for (const PartOfSpeechRow& row : PartOfSpeechRowsFor(posTags, activePOS)) {
    const Gtk::TreeModel::Row added = *posListStore_->append();
    added[Columns().checked] = row.checked;
    added[Columns().name] = row.name;
  }
  dialog_->show_all();
  // A GtkStack switches only to a child that is itself visible, so this has to follow show_all.
  filterPOSStack_.set_visible_child(posTags.empty() ? "empty" : "treeview");

  const PositionFilters boxes = PositionBoxesFor(positionFilters);
  // The six places lie in one array, the syllable's at 0 to 2 and the word's at 3 to 5, each as
  // initial, medial, final: boxes[4] is the word-medial box. GetPositionFilters reads them back in
  // the same layout.
  for (size_t i = 0; i < 3; ++i) {
    syllableGroup_[i]->set_active(boxes[i]);
    wordGroup_[i]->set_active(boxes[i + 3]);
  }
  vowelsTogether_.set_active(syllableOptions.first);
  consonantsTogether_.set_active(syllableOptions.second);
  // A box emits its toggled signal only when its state changes, so a group that already had the
  // wanted state would not have been checked. These calls settle both groups once all boxes are
  // set.
  _enforce_position_min(syllableGroup_);
  _enforce_position_min(wordGroup_);

  const bool confirmed = dialog_->run() == kOkResponse;
  dialog_->hide();
  return confirmed;
}

// Answers from the store as it stands, including ticks changed before a cancel, so call it only
// after Run returned true. The same goes for the two getters below.
std::optional<std::set<std::string>> FilterDialog::GetSelectedPOS() const {
  std::vector<PartOfSpeechRow> rows;
  for (const auto& row : posListStore_->children()) {
    rows.push_back({row[Columns().checked], Glib::ustring(row[Columns().name]).raw()});
  }
  // The qualifier is needed: inside the class the bare name finds this member, which takes no
  // arguments, and hides the free function.
  return boravin::GetSelectedPOS(rows);
}

std::optional<PositionFilters> FilterDialog::GetPositionFilters() const {
  PositionFilters boxes{};
  for (size_t i = 0; i < 3; ++i) {
    boxes[i] = syllableGroup_[i]->get_active();
    boxes[i + 3] = wordGroup_[i]->get_active();
  }
  return boravin::GetPositionFilters(boxes);
}

// The pair has the order of Run's syllableOptions, vowels first, so an answer can be passed back
// in unchanged.
std::pair<bool, bool> FilterDialog::GetSyllableOptions() const {
  return {vowelsTogether_.get_active(), consonantsTogether_.get_active()};
}

// The path arrives as text, "2" for the third row. One that leads to no row gives an empty
// iterator and changes nothing.
void FilterDialog::on_pos_toggled(const Glib::ustring& path) {
  const Gtk::TreeModel::iterator row = posListStore_->get_iter(path);
  if (row) (*row)[Columns().checked] = !(*row)[Columns().checked];
}

// With only the first box checked, that box is greyed and the other two stay free; checking a
// second one frees the first again. Changing the sensitivity emits no toggled signal, so the
// handler does not call itself.
void FilterDialog::_enforce_position_min(const Group& group) {
  const std::array<bool, 3> sensitive = GroupSensitivity(Checked(group));
  for (size_t i = 0; i < 3; ++i) group[i]->set_sensitive(sensitive[i]);
}

// Writes the store directly, without going through on_pos_toggled, and the view redraws the
// changed rows. An empty list is left as it is.
void FilterDialog::CheckEveryPOS(bool checked) {
  for (auto& row : posListStore_->children()) row[Columns().checked] = checked;
}

}  // namespace boravin
