// The rows of the Teaching Order list, computed from the analysis alone.
#pragma once

#include <string>
#include <string_view>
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

// The row of sight-word lesson `lessonNumber`: its words joined by two spaces, escaped for markup.
TeachingOrderRow SightWordLessonRow(const WordAnalysis& state, int lessonNumber);

// What a cell draws of a row's example markup: whole words up to `maxBytes` of it, then "…" when
// words are left out. A late lesson of a long text holds thousands of words, far more than a screen
// shows, and a cell lays out all of the text it is given at every drawing.
std::string ShownExamples(std::string_view markup, size_t maxBytes);
// Enough markup to fill a row across a wide screen: a letter with its tags takes less than three
// bytes, and more than three pixels.
inline constexpr size_t kShownExampleBytes = 800;

// Column 0 of an entry's row: the grapheme, after "◌" when it begins with a nonspacing mark; "⚆⚆"
// for a sight-word lesson.
std::string RowDisplayText(const LessonKey& entry);

// Every row, first lesson first, with the example words passed through the filters; no rows
// while the analysis has no teaching order.
std::vector<TeachingOrderRow> BuildTeachingOrderRows(const WordAnalysis& state);

}  // namespace boravin
