// Finding the words of one lesson in the analysis state.
#include "teaching/core/possible_words.h"

#include "analysis/core/word_analysis.h"

namespace boravin {

// Resolves one teaching-order entry to its words: a number is a position in sightWords counted
// from 1, a string is a key of graphemeExampleWords. The result points into the state, so it holds
// only while those lists stay unchanged.
const std::vector<std::string>* LessonWords(const WordAnalysis& state, size_t entryIndex) {
  if (!state.teachingOrder || entryIndex >= state.teachingOrder->size()) return nullptr;
  const LessonKey& entry = (*state.teachingOrder)[entryIndex];
  if (const int* lessonNumber = std::get_if<int>(&entry)) {
    if (state.sightWords && *lessonNumber >= 1 && static_cast<size_t>(*lessonNumber) <= state.sightWords->size())
      return &(*state.sightWords)[static_cast<size_t>(*lessonNumber) - 1];
    return nullptr;
  }
  return state.graphemeExampleWords ? state.graphemeExampleWords->find(std::get<std::string>(entry)) : nullptr;
}

}  // namespace boravin
