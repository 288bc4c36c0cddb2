// Finding the lesson warnings from the example-word lists and the coverage.
#include "insight/core/lesson_warnings.h"

#include "analysis/core/word_analysis.h"
#include "insight/core/reading_coverage.h"
#include "teaching/core/possible_words.h"

namespace boravin {

// The coverage must come from this same state, because one index serves both its lessons and the
// teaching order. Without an order the coverage has no lessons, so the loop never dereferences the
// missing order.
std::vector<LessonWarning> FindLessonWarnings(const WordAnalysis& state, const ReadingCoverage& coverage) {
  std::vector<LessonWarning> warnings;
  const std::vector<LessonCoverage>& lessons = coverage.Lessons();
  for (size_t lesson = 0; lesson < lessons.size(); ++lesson) {
    if (IsSightWordLesson((*state.teachingOrder)[lesson])) continue;
    const std::vector<std::string>* examples = LessonWords(state, lesson);
    const size_t exampleCount = examples ? examples->size() : 0;
    if (exampleCount == 0) warnings.push_back({lesson, LessonWarningKind::kNoExampleWords});
    if (exampleCount == 1 || exampleCount == 2) warnings.push_back({lesson, LessonWarningKind::kFewExampleWords});
    // Tested apart from the example count: three examples that were all readable earlier, or never
    // occur in the texts, give this warning alone.
    if (lessons[lesson].newDistinct == 0) warnings.push_back({lesson, LessonWarningKind::kNoNewReading});
  }
  return warnings;
}

}  // namespace boravin
