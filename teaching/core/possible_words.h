// The words each lesson adds to what a learner can read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace boravin {

class WordAnalysis;

// The words lesson `entryIndex` (0 is the first entry of the teaching order) teaches: a
// grapheme's full example-word list, or a sight-word lesson's words; null when it has none. The
// possible words of lesson r are those of the lessons 0 to r together.
const std::vector<std::string>* LessonWords(const WordAnalysis& state, size_t entryIndex);

}  // namespace boravin
