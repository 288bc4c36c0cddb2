// The rows of the Teaching Order list and the bookkeeping that maps them back to their entries.
#include "teaching/ui/teaching_order_list.h"

#include <algorithm>
#include <numeric>

#include "toolkit/ui/ui_objects.h"

namespace boravin {

namespace {

// Keeps the lessons in one list store that two tree views share, and tracks which entry each row
// came from when the user drags rows. The store's insert and delete signals feed origins_; edits
// by the program are wrapped in OwnEdit, which silences those handlers, numbers the origins afresh
// and then announces the change. Edits that empty the store with the views off it also hold a
// ViewsDetached. After a rebuild, QueueHeightFix has the same rows put back once the window has
// painted, with the selection restored and no announcement.
constexpr int kDisplayColumn = 0;
constexpr int kCountColumn = 1;
constexpr int kExamplesColumn = 2;
constexpr int kLessonNumberColumn = 3;

Gtk::TreeModel::Path PathOf(size_t row) { return Gtk::TreeModel::Path(std::to_string(row)); }

}  // namespace

// Blocking a connection is a flag and not a count, so one OwnEdit must not live inside another:
// the inner one would switch the handlers back on too early.
TeachingOrderList::OwnEdit::OwnEdit(TeachingOrderList& list, Lessons lessons) : list_(list), lessons_(lessons) {
  list_.rowInserted_.block();
  list_.rowDeleted_.block();
}

// With 3 rows the origins become 0, 1, 2, which also forgets an earlier drag. The signal comes
// last, so that its listeners find the origins reset and the handlers working again.
TeachingOrderList::OwnEdit::~OwnEdit() {
  list_.origins_.resize(list_.RowCount());
  std::iota(list_.origins_.begin(), list_.origins_.end(), size_t{0});
  list_.rowInserted_.unblock();
  list_.rowDeleted_.unblock();
  if (lessons_ == Lessons::kChanged) list_.rowsChanged_.emit();
}

TeachingOrderList::ViewsDetached::ViewsDetached(TeachingOrderList& list) : list_(list) {
  list_.lessonTextsTreeView_.unset_model();
  list_.view_.unset_model();
}

// A view that gets its model back has no selection, so a caller that wants it kept must read it
// before detaching and select it again afterwards.
TeachingOrderList::ViewsDetached::~ViewsDetached() {
  list_.view_.set_model(list_.store_);
  list_.lessonTextsTreeView_.set_model(list_.store_);
}

TeachingOrderList::TeachingOrderList(GtkBuilder& builder)
    : store_(builder.Object<Gtk::ListStore>(ui::kTeachingOrderListStore)),
      view_(builder.Widget<Gtk::TreeView>(ui::kTeachingOrderTreeView)),
      lessonTextsTreeView_(builder.Widget<Gtk::TreeView>(ui::kLessonTextsTreeView)),
      removeSightWordsButton_(builder.Widget<Gtk::Button>(ui::kRemoveSightWordsButton)),
      examples_(builder, kExamplesColumn) {
  // A drag inserts a copy of the row at its new place, then deletes the row it came from.
  rowInserted_ = store_->signal_row_inserted().connect([this](const Gtk::TreeModel::Path& path, const auto&) {
    const size_t at = std::min(static_cast<size_t>(path.front()), origins_.size());
    // Dragging row 3 of four to place 1 turns the origins 0, 1, 2, 3 into 0, kMovedIn, 1, 2, 3
    // here; the delete at row 4 that follows leaves 0, kMovedIn, 1, 2.
    origins_.insert(origins_.begin() + static_cast<std::ptrdiff_t>(at), kMovedIn);
  });
  rowDeleted_ = store_->signal_row_deleted().connect([this](const Gtk::TreeModel::Path& path) {
    const auto at = static_cast<size_t>(path.front());
    if (at < origins_.size()) origins_.erase(origins_.begin() + static_cast<std::ptrdiff_t>(at));
  });
}

void TeachingOrderList::UpdateTeachingOrderList(const WordAnalysis& state) {
  // Read before the store is cleared, which takes the selection with it. It is a row number, not a
  // lesson: row 4 is selected again if five or more rows come back, and otherwise nothing is.
  const std::optional<size_t> selected = SelectedRow();
  {
    OwnEdit edit(*this);
    store_->clear();
    for (const TeachingOrderRow& row : BuildTeachingOrderRows(state)) AppendRow(row);
  }
  if (selected && *selected < RowCount()) SelectRow(*selected);
}

void TeachingOrderList::Clear() {
  examples_.Forget();
  OwnEdit edit(*this);
  // Declared after the edit and so destroyed before it: both views show the store again by the
  // time the change is announced. The height fix relies on the same order.
  ViewsDetached detached(*this);
  store_->clear();
}

std::optional<size_t> TeachingOrderList::SelectedRow() const {
  const Gtk::TreeModel::const_iterator row = view_.get_selection()->get_selected();
  if (!row) return std::nullopt;
  return static_cast<size_t>(store_->get_path(row).front());
}

void TeachingOrderList::SelectRow(size_t row) {
  if (row >= RowCount()) return;
  view_.get_selection()->select(PathOf(row));
  view_.set_cursor(PathOf(row));
}

void TeachingOrderList::SelectFirstRowInBothLists() {
  if (RowCount() == 0) return;
  view_.get_selection()->select(PathOf(0));
  lessonTextsTreeView_.get_selection()->select(PathOf(0));
}

// The row must be below RowCount(), since the iterator is read without a check; the same holds for
// LessonNumber.
std::string TeachingOrderList::DisplayText(size_t row) const {
  Glib::ustring text;
  store_->get_iter(PathOf(row))->get_value(kDisplayColumn, text);
  return text.raw();
}

int TeachingOrderList::LessonNumber(size_t row) const {
  int number = 0;
  store_->get_iter(PathOf(row))->get_value(kLessonNumberColumn, number);
  return number;
}

void TeachingOrderList::InsertRow(size_t at, const TeachingOrderRow& row) {
  OwnEdit edit(*this);
  // The new row goes before the one now at that place: with 3 rows, 1 makes it the second row,
  // while 3 or more appends it.
  const Gtk::TreeModel::iterator inserted =
      at < RowCount() ? store_->insert(store_->get_iter(PathOf(at))) : store_->append();
  inserted->set_value(kDisplayColumn, Glib::ustring(row.displayText));
  inserted->set_value(kCountColumn, Glib::ustring(row.count));
  inserted->set_value(kExamplesColumn, Glib::ustring(row.examples));
  inserted->set_value(kLessonNumberColumn, row.lessonNumber);
}

void TeachingOrderList::SetExamples(size_t row, const std::string& markup) {
  OwnEdit edit(*this);
  store_->get_iter(PathOf(row))->set_value(kExamplesColumn, Glib::ustring(markup));
}

void TeachingOrderList::RemoveSightWordRow(size_t row, int number) {
  OwnEdit edit(*this);
  store_->erase(store_->get_iter(PathOf(row)));
  for (auto& other : store_->children()) {
    int lesson = 0;
    other.get_value(kLessonNumberColumn, lesson);
    // Removing lesson 3 of five turns 4 into 3 and 5 into 4, so the numbers stay without a gap;
    // lessons 1 and 2 are left alone.
    if (lesson > number) other.set_value(kLessonNumberColumn, lesson - 1);
  }
}

std::vector<size_t> TeachingOrderList::RowOrigins() const {
  // The gap is filled in a copy, so origins_ keeps its mark and DroppedRow still finds the row
  // until the next edit by the program.
  std::vector<size_t> origins = origins_;
  const auto movedIn = std::find(origins.begin(), origins.end(), kMovedIn);
  if (movedIn == origins.end()) return origins;
  // The row a drag moved stands for the one entry no other row stands for.
  std::vector<bool> taken(origins.size(), false);
  for (size_t origin : origins) {
    // The size check passes over kMovedIn, which is far larger than any row number.
    if (origin < taken.size()) taken[origin] = true;
  }
  const auto missing = std::find(taken.begin(), taken.end(), false);
  // For 0, kMovedIn, 1, 2 the entries 0, 1 and 2 are taken and 3 is missing, so the result is 0,
  // 3, 1, 2: the second row is the former fourth.
  if (missing != taken.end()) *movedIn = static_cast<size_t>(missing - taken.begin());
  return origins;
}

std::optional<size_t> TeachingOrderList::DroppedRow() const {
  const auto movedIn = std::find(origins_.begin(), origins_.end(), kMovedIn);
  if (movedIn == origins_.end()) return std::nullopt;
  return static_cast<size_t>(movedIn - origins_.begin());
}

void TeachingOrderList::on_teachingOrderTreeView_change() {
  const std::optional<size_t> row = SelectedRow();
  // With nothing selected, as when the store is emptied, the button and the lesson list stay as
  // they were.
  if (!row) return;
  removeSightWordsButton_.set_sensitive(IsSightWordRow(*row));
  const Gtk::TreeModel::Path path = PathOf(*row);
  lessonTextsTreeView_.get_selection()->select(path);
  lessonTextsTreeView_.set_cursor(path);
}

void TeachingOrderList::QueueHeightFix() {
  // An idle callback may run before the first frame, and the rows would be measured twice unseen.
  // The window's frame is waited for, not the view's: a page switch fills the view before its page
  // is mapped, and the window's next frame is the one that shows it.
  heightFix_.Queue(*view_.get_toplevel(), [this] { _fix_teaching_order_heights_after_draw(); });
}

bool TeachingOrderList::_fix_teaching_order_heights_after_draw() {
  if (RowCount() == 0) return false;
  std::vector<TeachingOrderRow> rows;
  rows.reserve(RowCount());
  // The rows are copied out in full first, because the store is their one source here and is about
  // to be emptied.
  for (size_t row = 0; row < RowCount(); ++row) rows.push_back(RowAt(row));
  const std::optional<size_t> selected = SelectedRow();
  {
    // The same lessons come back, so listeners are not told; the origins are numbered afresh all
    // the same.
    OwnEdit edit(*this, OwnEdit::Lessons::kSame);
    ViewsDetached detached(*this);
    store_->clear();
    for (const TeachingOrderRow& row : rows) AppendRow(row);
  }
  // The rows are the same lessons as before: the lesson the user had selected stays selected.
  if (selected) SelectRow(*selected);
  return false;
}

void TeachingOrderList::AppendRow(const TeachingOrderRow& row) {
  // Inserts the row with its values in one call, so the views never see it empty and get no
  // separate change signal for each column. The first -1 appends, the last ends the list of column
  // and value pairs. The arguments are not type-checked: each must fit its column, three C strings
  // and an int.
  gtk_list_store_insert_with_values(store_->gobj(), nullptr, -1, kDisplayColumn, row.displayText.c_str(), kCountColumn,
                                    row.count.c_str(), kExamplesColumn, row.examples.c_str(), kLessonNumberColumn,
                                    row.lessonNumber, -1);
}

TeachingOrderRow TeachingOrderList::RowAt(size_t row) const {
  const Gtk::TreeModel::const_iterator it = store_->get_iter(PathOf(row));
  TeachingOrderRow values;
  Glib::ustring text;
  it->get_value(kDisplayColumn, text);
  values.displayText = text.raw();
  it->get_value(kCountColumn, text);
  values.count = text.raw();
  it->get_value(kExamplesColumn, text);
  values.examples = text.raw();
  it->get_value(kLessonNumberColumn, values.lessonNumber);
  return values;
}

}  // namespace boravin
