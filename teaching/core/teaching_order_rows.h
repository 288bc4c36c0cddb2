// The rows of the Teaching Order list, computed from the analysis alone.
#pragma once

#include <string>
#include <vector>

#include "analysis/core/lesson_key.h"

namespace boravin {

class WordAnalysis;

// The four values of one row; row i stands for teaching-order entry i.
struct TeachingOrderRow {
  std::string displayText;  // the grapheme ("◌" before a leading nonspacing mark), or "⚆⚆"
  std::string count;        // the grapheme's total; empty for a sight-word lesson
  std::string examples;     // Pango markup: the shown example words, or the sight words
  int lessonNumber = 0;     // the sight-word lesson number; 0 for a grapheme

  bool operator==(const TeachingOrderRow&) const = default;
};

inline constexpr const char* kSightWordRowText = "\u2686\u2686";

// Column 0 of an entry's row: the grapheme, after "◌" when it begins with a nonspacing mark; "⚆⚆"
// for a sight-word lesson.
std::string RowDisplayText(const LessonKey& entry);

// Every row, first lesson first, with the example words passed through the filters; no rows
// while the analysis has no teaching order.
std::vector<TeachingOrderRow> BuildTeachingOrderRows(const WordAnalysis& state);

}  // namespace boravin
