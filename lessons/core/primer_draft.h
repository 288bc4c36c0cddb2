// What the printed primer draft says on each page: a lesson's title, its words and its text.
#pragma once

#include <string>
#include <vector>

#include "analysis/core/word_analysis.h"

namespace boravin {

struct PrimerLesson {
  std::string heading;  // "Lesson 3: ng", or "Lesson 4: Sight words" (translated)
  std::string words;    // the example words the Teaching Order list shows, or the sight words
  std::string text;     // the lesson's stored text, empty when it has none
};

// One entry per lesson of the teaching order, first lesson first; none without a teaching order.
// The words are those of the Teaching Order rows, after the example-word filters.
std::vector<PrimerLesson> BuildPrimerDraft(const WordAnalysis& state);

}  // namespace boravin
