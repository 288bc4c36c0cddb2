// The texts of the four primer-insight reports, as the command line writes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace boravin {

class WordAnalysis;

// 100 x part / whole with one decimal ("%.1f" in any locale); "0.0" for a whole of 0.
std::string Percentage(uint64_t part, uint64_t whole);

// The coverage table: a header line, then per lesson its number (from 1), its display text, the
// readable running words with their percentage, the readable distinct words with theirs, and the
// new distinct words; tab-separated, each line ending in a line feed. Nothing without a teaching
// order.
std::optional<std::string> GetCoverageText(const WordAnalysis& state);

// Up to `limit` suggestions for lesson `lessonIndex`, one line each: the word, its occurrences
// and the percentage of all running words it would add. Nothing without a teaching order.
std::optional<std::string> GetSightWordSuggestionLines(const WordAnalysis& state, size_t lessonIndex, size_t limit);

// One line per warning: the lesson number, its display text and the kind. Nothing without a
// teaching order.
std::optional<std::string> GetLessonWarningsText(const WordAnalysis& state);

// One line per finding of the text check: the kind, then its details.
std::string GetTextCheckText(const WordAnalysis& state);

}  // namespace boravin
