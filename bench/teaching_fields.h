// The teaching side of a project as a user leaves it, for the benchmarks of saving and opening.
#pragma once

#include "analysis/core/word_analysis.h"

namespace boravin::bench {

// The teaching order calculated, three sight-word lessons among the lessons, and a lesson text of
// a few verses for every lesson.
void CalculateTeachingFields(WordAnalysis& state);

}  // namespace boravin::bench
