// The five values kept per distinct word of the analysis state.
#pragma once

#include <cstdint>
#include <string>

namespace boravin {

// Positions of the record's values where it is stored as a sequence (the project file).
enum WordRecordIndex { kWordCnt = 0, kWordManual = 1, kWordExclude = 2, kWordAffixForm = 3, kWordMarkupForm = 4 };

struct WordRecord {
  int64_t count = 1;  // occurrences in all texts
  bool manual = false;   // divided by hand; affix marking leaves it alone
  bool exclude = false;  // left out of the teaching-order calculation
  std::string affixForm;   // morphemes separated by spaces: "re- work -ing"
  std::string markupForm;  // Pango markup, words escaped: roots bold, affixes gray

  bool operator==(const WordRecord&) const = default;
};

}  // namespace boravin
