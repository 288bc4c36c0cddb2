// Choosing sight-word suggestions: a partial sort of the words not yet readable.
#include "insight/core/sight_word_suggestions.h"

#include <algorithm>

#include "insight/core/reading_coverage.h"
#include "insight/core/running_words.h"

namespace boravin {

std::vector<SightWordSuggestion> SuggestSightWords(const RunningWords& words, const ReadingCoverage& coverage,
                                                   size_t lessonIndex, size_t limit) {
  std::vector<size_t> unreadable;
  for (size_t id = 0; id < words.Distinct(); ++id)
    if (!coverage.ReadableAt(id, lessonIndex)) unreadable.push_back(id);
  // Numbers follow first occurrence, so they break the ties.
  const auto better = [&words](size_t a, size_t b) {
    return words.Count(a) != words.Count(b) ? words.Count(a) > words.Count(b) : a < b;
  };
  const size_t shown = std::min(limit, unreadable.size());
  std::partial_sort(unreadable.begin(), unreadable.begin() + static_cast<std::ptrdiff_t>(shown), unreadable.end(),
                    better);
  std::vector<SightWordSuggestion> suggestions;
  suggestions.reserve(shown);
  for (size_t k = 0; k < shown; ++k) suggestions.push_back({words.Word(unreadable[k]), words.Count(unreadable[k])});
  return suggestions;
}

}  // namespace boravin
