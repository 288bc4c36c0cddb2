// Builds the teaching fields of an analysis by hand, as a calculation would have left them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "analysis/core/unicode_text.h"
#include "analysis/core/word_analysis.h"

namespace boravin::testing {

// Every code point its own grapheme, unless the word is given with its graphemes spaced out.
inline std::vector<std::string> GraphemesOf(const std::string& spacedOrWord) {
  std::vector<std::string> out;
  if (spacedOrWord.find(' ') == std::string::npos) {
    for (size_t i = 0; i < spacedOrWord.size();) out.push_back(Utf8(DecodeAt(spacedOrWord, i)));
    return out;
  }
  size_t start = 0;
  while (start <= spacedOrWord.size()) {
    const size_t end = std::min(spacedOrWord.find(' ', start), spacedOrWord.size());
    if (end > start) out.push_back(spacedOrWord.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

inline std::string Unspaced(std::string s) {
  std::erase(s, ' ');
  return s;
}

// One lesson of the order: a grapheme with its example words (each a word, or its graphemes
// spaced out) and its total.
struct Lesson {
  std::string grapheme;
  std::vector<std::string> words;
  int total = 1;
};

// An analysis whose teaching order is the given lessons; a lesson number in `order` is a
// sight-word lesson whose words are sightWords[number - 1].
inline WordAnalysis TeachingState(const std::vector<Lesson>& lessons,
                                  const std::vector<std::vector<std::string>>& sightWords = {},
                                  std::vector<LessonKey> order = {}) {
  WordAnalysis state;
  state.wordsAsGraphemes.emplace();
  state.graphemeUse.emplace();
  state.graphemeExampleWords.emplace();
  state.sightWords = sightWords;
  const bool orderGiven = !order.empty();
  for (const Lesson& lesson : lessons) {
    std::vector<std::string> words;
    for (const std::string& spaced : lesson.words) {
      words.push_back(Unspaced(spaced));
      state.wordsAsGraphemes->insert_or_assign(words.back(), GraphemesOf(spaced));
    }
    state.graphemeExampleWords->insert_or_assign(lesson.grapheme, words);
    state.graphemeUse->insert_or_assign(lesson.grapheme, lesson.total);
    if (!orderGiven) order.emplace_back(lesson.grapheme);
  }
  state.teachingOrder = std::move(order);
  return state;
}

}  // namespace boravin::testing
