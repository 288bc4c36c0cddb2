// Coverage in one pass over the lessons' words: each distinct running word becomes readable at
// the first lesson that teaches it, and the figures of every lesson are running sums from there.
#include "insight/core/reading_coverage.h"

#include "analysis/core/word_analysis.h"
#include "insight/core/running_words.h"
#include "teaching/core/possible_words.h"

namespace boravin {

ReadingCoverage::ReadingCoverage(const WordAnalysis& state, const RunningWords& words)
    : firstReadable_(words.Distinct(), kNeverReadable) {
  const size_t lessons = state.teachingOrder ? state.teachingOrder->size() : 0;
  lessons_.resize(lessons);
  for (size_t lesson = 0; lesson < lessons; ++lesson) {
    const std::vector<std::string>* taught = LessonWords(state, lesson);
    if (!taught) continue;
    for (const std::string& word : *taught) {
      const std::optional<size_t> id = words.Find(word);
      if (!id || firstReadable_[*id] != kNeverReadable) continue;
      firstReadable_[*id] = lesson;
      lessons_[lesson].newDistinct += 1;
      lessons_[lesson].readableRunning += words.Count(*id);
    }
  }
  LessonCoverage sum;
  for (LessonCoverage& lesson : lessons_) {
    sum.readableRunning += lesson.readableRunning;
    sum.readableDistinct += lesson.newDistinct;
    lesson.readableRunning = sum.readableRunning;
    lesson.readableDistinct = sum.readableDistinct;
  }
}

}  // namespace boravin
