// The corpus texts the benchmarks run on, and loading them as Add Texts does.
#pragma once

#include <string>
#include <vector>

#include "analysis/core/word_analysis.h"

namespace boravin::bench {

// The books of the whole Wolof Bible, in name order; empty when the corpus is missing.
std::vector<std::string> WholeBible();
// The largest single text file of the corpus.
std::string LargestText();

size_t TotalBytes(const std::vector<std::string>& files);

// Loads the files into the state with the SFM dialog confirmed as shown; messages are dropped.
void LoadTexts(WordAnalysis& state, const std::vector<std::string>& files);

// Cuts every loaded line at the break class once, as every search over the texts must: the floor
// of the searches' speed aims. Returns the number of elements.
size_t SplitEveryLine(const WordAnalysis& state);

}  // namespace boravin::bench
