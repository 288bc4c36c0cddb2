// The Teaching Order page's commands, each keeping the analysis and the rows in step.
#include "teaching/ui/teaching_order_page.h"

#include <gtkmm/stylecontext.h>

#include <numeric>

#include "base/core/translation.h"
#include "teaching/core/filter_settings.h"
#include "teaching/core/phrase_concordance.h"
#include "teaching/core/sight_word_lessons.h"
#include "teaching/core/teaching_order.h"
#include "teaching/core/vowel_definition.h"
#include "toolkit/ui/logger.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

namespace {

// Commands read the selected or activated row from the list, change the analysis through the core
// functions, and then bring the rows into line. Adding, removing or editing one sight-word lesson
// touches a single row, while vowels, filters and moves rebuild them all through
// UpdateTeachingOrderList. A row's index also serves as its index in the teaching order, so the
// two must change together. The filter commands meet in FiltersChanged, and both ways of moving a
// lesson meet in StoreRowOrder.
constexpr const char* kFilterActiveClass = "button-filter-active";
constexpr const char* kFilterOnImage = "BoravinCancelFilterON.png";
constexpr const char* kFilterOffImage = "BoravinCancelFilterOFF.png";

}  // namespace

// The list, the dialogs and the widgets are held by reference, so they must outlive the page.
// Dialogs is copied, but its members are references too.
TeachingOrderPage::TeachingOrderPage(GtkBuilder& builder, TeachingOrderList& list, Dialogs dialogs,
                                     SuggestionsAt suggestionsAt)
    : list_(list),
      dialogs_(dialogs),
      suggestionsAt_(std::move(suggestionsAt)),
      filterButton_(builder.Widget<Gtk::Button>(ui::kFilterButton)),
      filterCancelButton_(builder.Widget<Gtk::Button>(ui::kFilterCancelButton)),
      filterCancelImage_(builder.Widget<Gtk::Image>(ui::kFilterCancelImage)),
      teachingOrderTextFilter_(builder.Widget<Gtk::SearchEntry>(ui::kTeachingOrderTextFilter)) {}

void TeachingOrderPage::AddSightWords(WordAnalysis& state, MessageSink& messages) {
  const std::optional<size_t> selected = list_.SelectedRow();
  if (list_.RowCount() == 0 || !selected) return;
  // The dialog starts with no words. Its suggestions are for the selected index, because that is
  // where the new lesson will stand.
  std::optional<std::vector<std::string>> words =
      RunSightWordsDialog(*dialogs_.sightWords, {}, SuggestionsFor(*selected), messages);
  if (!words || words->empty()) return;
  // The analysis changes first, since the new row is built from it by number. With row 3 selected
  // the lesson goes in at 3 and the old row 3 becomes 4, so selecting 3 again lands on the new
  // lesson.
  const std::optional<int> number = AddSightWordLesson(state, *selected, std::move(*words));
  if (!number) return;
  list_.InsertRow(*selected, SightWordLessonRow(state, *number));
  list_.SelectRow(*selected);
}

void TeachingOrderPage::RemoveSightWords(WordAnalysis& state) {
  const std::optional<size_t> selected = list_.SelectedRow();
  if (!selected) return;
  // Sight-word lessons are numbered from 1, so 0 marks a row that is not one.
  if (list_.LessonNumber(*selected) == 0) {
    Logger::Error("Tried to remove a sight word lesson that was not a sight word lesson");
    return;
  }
  RemoveSightWordLessonAt(state, *selected);
}

void TeachingOrderPage::RemoveSightWordLessonAt(WordAnalysis& state, size_t row) {
  // The number on the row is compared with the one the analysis gives back. A difference is logged
  // but does not stop the removal, and the list is then given the analysis's number.
  const int shown = list_.LessonNumber(row);
  const std::optional<int> removed = RemoveSightWordLesson(state, row);
  if (!removed) {
    // The analysis holds no sight-word lesson there: the rows are rebuilt from it.
    Logger::Error("Non-matching swIdx in on_removeSightWordsButton_clicked");
    list_.UpdateTeachingOrderList(state);
    return;
  }
  if (*removed != shown) Logger::Error("Non-matching swIdx in on_removeSightWordsButton_clicked");
  list_.RemoveSightWordRow(row, *removed);
}

void TeachingOrderPage::TeachingOrderDoubleClick(WordAnalysis& state, const Gtk::TreeModel::Path& path,
                                                 bool rightToLeft, MessageSink& messages) {
  // A lesson is a top-level row, so its path has exactly one index. The sign is tested before the
  // cast to an unsigned type.
  if (path.size() != 1 || path.front() < 0 || static_cast<size_t>(path.front()) >= list_.RowCount()) return;
  const auto row = static_cast<size_t>(path.front());
  if (list_.IsSightWordRow(row)) {
    EditSightWordLesson(state, row, messages);
  } else {
    ShowPhrases(state, row, rightToLeft, messages);
  }
}

void TeachingOrderPage::EditSightWordLesson(WordAnalysis& state, size_t row, MessageSink& messages) {
  if (!state.teachingOrder || row >= state.teachingOrder->size()) return;
  const int* number = std::get_if<int>(&(*state.teachingOrder)[row]);
  // Lesson numbers count from 1 and the vector from 0: lesson 1 is element 0. A number outside 1
  // to size() ends the command before the dialog opens.
  if (number == nullptr || !state.sightWords || *number < 1 || static_cast<size_t>(*number) > state.sightWords->size())
    return;
  std::optional<std::vector<std::string>> words = RunSightWordsDialog(
      *dialogs_.sightWords, (*state.sightWords)[static_cast<size_t>(*number) - 1], SuggestionsFor(row), messages);
  // No value leaves the lesson as it was, whereas a confirmed but empty list removes it.
  if (!words) return;
  if (words->empty()) {
    RemoveSightWordLessonAt(state, row);
    return;
  }
  // The qualification is needed: inside the class the plain name finds the member function, which
  // hides the free function that changes the analysis. The row's examples are replaced only when
  // that function reports kEdited.
  if (boravin::EditSightWordLesson(state, row, std::move(*words)) == SightWordEdit::kEdited) {
    list_.SetExamples(row, SightWordLessonRow(state, *number).examples);
  }
}

WordSuggestions TeachingOrderPage::SuggestionsFor(size_t lessonIndex) const {
  if (!suggestionsAt_) return {};
  // The suggestions are worked out when the dialog calls this function, not here. It captures the
  // page by pointer, so the page must still exist at that time.
  return [this, lessonIndex] { return suggestionsAt_(lessonIndex); };
}

void TeachingOrderPage::ShowPhrases(WordAnalysis& state, size_t row, bool rightToLeft, MessageSink& messages) {
  std::string phrases = GetPhrases(state, row);
  if (phrases.empty()) {
    messages.ShowMessage(Tr("Information"), kIconInformation, Tr("No phrases of two or more words available."));
    return;
  }
  dialogs_.concordance->Run(list_.DisplayText(row), std::move(phrases), rightToLeft);
}

void TeachingOrderPage::DefineVowels(WordAnalysis& state) {
  const std::optional<VowelDialogOffer> offer = OfferVowelDialog(state);
  if (!offer) return;
  // The rows are rebuilt only if there was something to offer, the dialog was confirmed and the
  // vowels were stored. Any other outcome returns with the list untouched.
  if (!dialogs_.defineVowels->Run(offer->graphemes, offer->vowels)) return;
  if (StoreConfirmedVowels(state, dialogs_.defineVowels->GetVowelGraphemes())) list_.UpdateTeachingOrderList(state);
}

void TeachingOrderPage::RunFilterDialog(WordAnalysis& state) {
  FilterDialog& dialog = *dialogs_.filter;
  // The dialog is filled from the filters in force, and a false result leaves them unchanged.
  if (!dialog.Run(state.pos_tags, state.active_pos_filters, state.position_filters,
                  {state.syllable_vowels_together, state.syllable_consonants_together})) {
    return;
  }
  state.active_pos_filters = dialog.GetSelectedPOS();
  state.position_filters = dialog.GetPositionFilters();
  // The order of the two flags must match the order given to Run above, vowels before consonants.
  // Swapping one side would exchange the options.
  std::tie(state.syllable_vowels_together, state.syllable_consonants_together) = dialog.GetSyllableOptions();
  FiltersChanged(state);
}

void TeachingOrderPage::TextFilterChanged(WordAnalysis& state) {
  SetWordTextFilter(state, teachingOrderTextFilter_.get_text().raw());
  FiltersChanged(state);
  // Focus returns to the entry without selecting its text. A selection would make the next typed
  // character replace what is already there.
  teachingOrderTextFilter_.grab_focus_without_selecting();
}

void TeachingOrderPage::CancelFilters(WordAnalysis& state) {
  ClearFilters(state);
  // ClearFilters receives the analysis alone, so the search box has to be emptied separately.
  teachingOrderTextFilter_.set_text("");
  FiltersChanged(state);
}

// Both calls read the filters from the analysis, so callers must store their changes there first.
void TeachingOrderPage::FiltersChanged(WordAnalysis& state) {
  UpdateFilterCancelButton(state);
  list_.UpdateTeachingOrderList(state);
}

void TeachingOrderPage::UpdateFilterCancelButton(const WordAnalysis& state) {
  // The highlight, the button's sensitivity and the image all follow this one value, so they
  // cannot disagree, and calling again with unchanged filters alters nothing.
  const bool inForce = FilterInForce(state);
  auto style = filterButton_.get_style_context();
  if (inForce) {
    style->add_class(kFilterActiveClass);
  } else {
    style->remove_class(kFilterActiveClass);
  }
  filterCancelButton_.set_sensitive(inForce);
  filterCancelImage_.set(inForce ? kFilterOnImage : kFilterOffImage);
}

void TeachingOrderPage::DragEnded(WordAnalysis& state) { StoreRowOrder(state, list_.RowOrigins(), list_.DroppedRow()); }

void TeachingOrderPage::MoveSelectedLesson(WordAnalysis& state, int places) {
  const std::optional<size_t> selected = list_.SelectedRow();
  if (!selected) return;
  // The sum is signed so that moving row 0 up gives -1, which the next line rejects. Unsigned
  // arithmetic would wrap instead.
  const auto target = static_cast<std::ptrdiff_t>(*selected) + places;
  if (target < 0 || static_cast<size_t>(target) >= list_.RowCount()) return;
  // The order a drag of that row to that place leaves.
  std::vector<size_t> origins(list_.RowCount());
  std::iota(origins.begin(), origins.end(), size_t{0});
  // The row is taken out before it is put back, so the target is its index in the finished order.
  // With four rows, moving row 1 down gives 0 2 3 and then 0 2 1 3. Moving row 2 up gives 0 1 3
  // and then the same 0 2 1 3.
  origins.erase(origins.begin() + static_cast<std::ptrdiff_t>(*selected));
  origins.insert(origins.begin() + target, *selected);
  StoreRowOrder(state, origins, static_cast<size_t>(target));
}

void TeachingOrderPage::StoreRowOrder(WordAnalysis& state, const std::vector<size_t>& origins,
                                      std::optional<size_t> selectRow) {
  if (!TeachingOrderModified(state, origins)) {
    Logger::Warning("the rows of the teaching order no longer match its entries; they are rebuilt");
  }
  // The rebuild runs whether or not the new order was accepted, so the rows again show what the
  // analysis holds. The selection is set afterwards, on the rebuilt rows.
  list_.UpdateTeachingOrderList(state);
  if (selectRow) list_.SelectRow(*selectRow);
  state.dataChanged = true;
}

}  // namespace boravin
