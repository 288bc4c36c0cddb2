// The letter lessons that give a learner too little: few example words, or nothing new to read.
#pragma once

#include <cstddef>
#include <vector>

namespace boravin {

class ReadingCoverage;
class WordAnalysis;

enum class LessonWarningKind {
  kNoExampleWords,   // the full example-word list is empty
  kFewExampleWords,  // it holds one or two words
  kNoNewReading,     // no distinct running word becomes readable at the lesson
};

struct LessonWarning {
  size_t lessonIndex = 0;
  LessonWarningKind kind = LessonWarningKind::kNoExampleWords;

  bool operator==(const LessonWarning&) const = default;
};

// In lesson order and, within a lesson, in the order of the kinds; sight-word lessons get none.
std::vector<LessonWarning> FindLessonWarnings(const WordAnalysis& state, const ReadingCoverage& coverage);

}  // namespace boravin
