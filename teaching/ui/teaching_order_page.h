// The commands of the Teaching Order page: sight-word lessons, vowels, the example-word filters,
// the double-click on a lesson, and moving a lesson by drag and drop or from the keyboard.
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/image.h>
#include <gtkmm/searchentry.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "analysis/core/word_analysis.h"
#include "base/core/user_messages.h"
#include "teaching/ui/concordance_dialog.h"
#include "teaching/ui/define_vowels_dialog.h"
#include "teaching/ui/filter_dialog.h"
#include "teaching/ui/sight_words_dialog.h"
#include "teaching/ui/teaching_order_list.h"
#include "toolkit/ui/gtk_builder.h"
#include "toolkit/ui/on_first_use.h"

namespace boravin {

class TeachingOrderPage {
 public:
  struct Dialogs {
    OnFirstUse<SightWordsDialog>& sightWords;
    OnFirstUse<FilterDialog>& filter;
    OnFirstUse<DefineVowelsDialog>& defineVowels;
    OnFirstUse<ConcordanceDialog>& concordance;
  };
  // The words the sight-word dialog suggests for a lesson made before, or standing at, the entry
  // at this index of the teaching order.
  using SuggestionsAt = std::function<std::vector<SuggestedWord>(size_t lessonIndex)>;
  TeachingOrderPage(GtkBuilder& builder, TeachingOrderList& list, Dialogs dialogs, SuggestionsAt suggestionsAt);

  // Inserts a sight-word lesson before the selected lesson.
  void AddSightWords(WordAnalysis& state, MessageSink& messages);
  // Removes the selected sight-word lesson.
  void RemoveSightWords(WordAnalysis& state);
  // A double-click (or Enter) on a row: a sight-word lesson is edited, a letter lesson lists its
  // phrases. A path that names no row does nothing.
  void TeachingOrderDoubleClick(WordAnalysis& state, const Gtk::TreeModel::Path& path, bool rightToLeft,
                                MessageSink& messages);

  void DefineVowels(WordAnalysis& state);

  void RunFilterDialog(WordAnalysis& state);
  void TextFilterChanged(WordAnalysis& state);
  void CancelFilters(WordAnalysis& state);
  void UpdateFilterCancelButton(const WordAnalysis& state);

  // A drag and drop has ended: the rows in their new order become the teaching order.
  void DragEnded(WordAnalysis& state);
  // Moves the selected lesson one place up (-1) or down (+1), as a drag of its row would, and
  // keeps it selected.
  void MoveSelectedLesson(WordAnalysis& state, int places);

 private:
  // The rows now stand for these entries (see TeachingOrderList::RowOrigins): the order is stored,
  // the example words rebuilt and the rows with them, and the lesson at `selectRow` selected.
  void StoreRowOrder(WordAnalysis& state, const std::vector<size_t>& origins, std::optional<size_t> selectRow);
  void EditSightWordLesson(WordAnalysis& state, size_t row, MessageSink& messages);
  void ShowPhrases(WordAnalysis& state, size_t row, bool rightToLeft, MessageSink& messages);
  void RemoveSightWordLessonAt(WordAnalysis& state, size_t row);
  void FiltersChanged(WordAnalysis& state);
  WordSuggestions SuggestionsFor(size_t lessonIndex) const;

  TeachingOrderList& list_;
  Dialogs dialogs_;
  SuggestionsAt suggestionsAt_;
  Gtk::Button& filterButton_;
  Gtk::Button& filterCancelButton_;
  Gtk::Image& filterCancelImage_;
  Gtk::SearchEntry& teachingOrderTextFilter_;
};

}  // namespace boravin
