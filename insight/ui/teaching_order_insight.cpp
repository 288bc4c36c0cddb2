// One refresh of the insight figures per change of the rows, for everything that shows them.
#include "insight/ui/teaching_order_insight.h"

#include "insight/core/insight_reports.h"

namespace boravin {

TeachingOrderInsight::TeachingOrderInsight(GtkBuilder& builder, TeachingOrderList& list,
                                           std::function<const WordAnalysis&()> analysis)
    : list_(list), analysis_(std::move(analysis)), chart_(builder, list, analysis_, figures_), warningMarks_(builder) {
  rowsChanged_ = list.signal_rows_changed().connect(sigc::mem_fun(*this, &TeachingOrderInsight::Update));
  Update();
}

void TeachingOrderInsight::Update() {
  // An emptied list (a calculation on its way) has nothing to show yet: its figures would be the
  // stale order's, and counting them would only delay the new one.
  if (list_.RowCount() == 0) {
    figures_.Clear();
  } else {
    figures_.Refresh(analysis_());
  }
  ShowFigures();
}

void TeachingOrderInsight::ShowFigures() {
  chart_.Update();
  warningMarks_.Show(figures_.Warnings());
}

std::vector<SuggestedWord> TeachingOrderInsight::SuggestedSightWords(size_t lessonIndex) const {
  std::vector<SuggestedWord> suggested;
  for (const SightWordSuggestion& suggestion : figures_.Suggestions(lessonIndex, kSuggestedWords)) {
    suggested.push_back({suggestion.word, Percentage(suggestion.occurrences, figures_.TotalRunningWords())});
  }
  return suggested;
}

}  // namespace boravin
