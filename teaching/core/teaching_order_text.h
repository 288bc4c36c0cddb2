// The teaching-order export: one tab-separated line per lesson.
#pragma once

#include <optional>
#include <string>

namespace boravin {

class WordAnalysis;

// One line per entry of the teaching order, in order: the grapheme as shown, its total and its
// example words joined by two spaces; for a sight-word lesson "StWds", nothing and its words.
// Every line ends with a line feed. Nothing when the state has no teaching order.
std::optional<std::string> GetTeachingOrderText(const WordAnalysis& state);

}  // namespace boravin
