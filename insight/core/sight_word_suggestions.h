// The words that would add the most readable text if taught as sight words at a lesson.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace boravin {

class ReadingCoverage;
class RunningWords;

struct SightWordSuggestion {
  std::string word;
  uint64_t occurrences = 0;  // running words it would make readable
};

// The `limit` distinct running words not readable at lesson `lessonIndex` with the most
// occurrences, most first; equal counts in order of first occurrence.
std::vector<SightWordSuggestion> SuggestSightWords(const RunningWords& words, const ReadingCoverage& coverage,
                                                   size_t lessonIndex, size_t limit);

}  // namespace boravin
