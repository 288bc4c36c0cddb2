// Refreshing the window's insight figures: the costly count of the running words only when the
// texts changed, the coverage and the warnings each time.
#include "insight/core/insight_figures.h"

#include "analysis/core/break_class.h"
#include "analysis/core/word_analysis.h"

namespace boravin {

// The key holds sizes, not text: lines per file, total bytes and the break strings, so comparing
// it is cheap and no copy of the lines is kept.
InsightFigures::TextsKey InsightFigures::KeyOf(const WordAnalysis& state) {
  TextsKey key;
  key.breaks = state.wordBreakChars;
  for (const std::vector<std::string>& lines : state.fileLines) {
    key.lineCounts.push_back(lines.size());
    for (const std::string& line : lines) key.bytes += line.size();
  }
  return key;
}

void InsightFigures::Refresh(const WordAnalysis& state) {
  // Dropped before the early return, so that without a teaching order the accessors give no
  // lessons, no warnings and a total of 0.
  coverage_.reset();
  warnings_.clear();
  if (!state.teachingOrder) return;
  TextsKey key = KeyOf(state);
  if (!words_ || countedFrom_ != key) {
    words_ = std::make_unique<RunningWords>(state.fileLines, BreakClass(state.wordBreakChars));
    countedFrom_ = std::move(key);
  }
  // Coverage finds words by their ids in words_, so it is built after any recount, and the
  // warnings after it.
  coverage_.emplace(state, *words_);
  warnings_ = FindLessonWarnings(state, *coverage_);
}

void InsightFigures::Clear() {
  coverage_.reset();
  warnings_.clear();
}

const std::vector<LessonCoverage>& InsightFigures::Lessons() const {
  static const std::vector<LessonCoverage> kNone;
  return coverage_ ? coverage_->Lessons() : kNone;
}

std::vector<SightWordSuggestion> InsightFigures::Suggestions(size_t lessonIndex, size_t limit) const {
  // Where coverage_ is set, words_ is too, because Refresh fills words_ first and Clear leaves it
  // alone.
  if (!coverage_ || lessonIndex >= coverage_->Lessons().size()) return {};
  return SuggestSightWords(*words_, *coverage_, lessonIndex, limit);
}

}  // namespace boravin
