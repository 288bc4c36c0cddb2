// Builds word tables for the teaching-order tests, and shows calculated fields as text.
#pragma once

#include <string>

#include "analysis/core/word_analysis.h"

namespace boravin::testing_support {

// Adds a word as word discovery would have found it; affixForm defaults to the word itself.
inline void AddWord(WordAnalysis& state, const std::string& word, int64_t count, std::string affixForm = "",
                    bool exclude = false) {
  WordRecord record;
  record.count = count;
  record.exclude = exclude;
  record.affixForm = affixForm.empty() ? word : affixForm;
  record.markupForm = "<b>" + word + "</b>";
  state.words.insert_or_assign(word, record);
}

// Every field the calculation writes, one per line, so that a difference shows where it lies.
std::string DescribeCalculation(const WordAnalysis& state);

}  // namespace boravin::testing_support
