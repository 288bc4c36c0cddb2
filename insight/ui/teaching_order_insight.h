// The primer insight on the Teaching Order page: the figures, refreshed once whenever the rows
// change, shown by the coverage chart and the lesson-warning marks, and the sight words they
// suggest.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "analysis/core/word_analysis.h"
#include "insight/core/insight_figures.h"
#include "insight/ui/coverage_chart.h"
#include "insight/ui/lesson_warning_marks.h"
#include "teaching/ui/sight_words_dialog.h"
#include "teaching/ui/teaching_order_list.h"
#include "toolkit/ui/gtk_builder.h"

namespace boravin {

class TeachingOrderInsight {
 public:
  static constexpr size_t kSuggestedWords = 10;

  TeachingOrderInsight(GtkBuilder& builder, TeachingOrderList& list, std::function<const WordAnalysis&()> analysis);
  // The list outlives the insight: its signals must not reach an insight that is gone.
  ~TeachingOrderInsight() { rowsChanged_.disconnect(); }
  TeachingOrderInsight(const TeachingOrderInsight&) = delete;
  TeachingOrderInsight& operator=(const TeachingOrderInsight&) = delete;

  // The figures taken anew from the analysis, and shown.
  void Update();
  // The texts shown again, in the interface language now in force.
  void ShowFigures();

  // The ten words not readable at that lesson that occur most, with their gain.
  std::vector<SuggestedWord> SuggestedSightWords(size_t lessonIndex) const;

  CoverageChart& Chart() { return chart_; }
  LessonWarningMarks& WarningMarks() { return warningMarks_; }

 private:
  TeachingOrderList& list_;
  std::function<const WordAnalysis&()> analysis_;
  InsightFigures figures_;
  CoverageChart chart_;
  LessonWarningMarks warningMarks_;
  sigc::connection rowsChanged_;
};

}  // namespace boravin
