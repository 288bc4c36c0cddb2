// What a lesson of the teaching order knows when its text is marked: the graphemes taught so far
// and still to come, its sight words, the words of the earlier lessons' texts and the word breaks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

#include "analysis/core/code_point_set.h"
#include "analysis/core/word_analysis.h"
#include "lessons/core/grapheme_matcher.h"

namespace boravin {

class LessonContext {
 public:
  // `row` is the index of the lesson in the state's teaching order, which must exist and hold it.
  LessonContext(const WordAnalysis& state, size_t row);

  const GraphemeMatcher& Graphemes() const { return graphemes_; }
  // The word-breaking code points, plus line feed and carriage return.
  bool IsBreak(char32_t c) const { return breaks_.Contains(c); }
  bool IsTaughtSightWord(std::u32string_view word) const { return sightWords_.find(word) != sightWords_.end(); }
  // A word of the texts of the lessons before this one (the lesson's own text is not among them).
  bool IsEarlierWord(std::u32string_view word) const { return earlierWords_.find(word) != earlierWords_.end(); }

 private:
  using WordSet = std::unordered_set<std::u32string, U32Hash, std::equal_to<>>;

  void AddEarlierWords(std::string_view text);

  GraphemeMatcher graphemes_;
  CodePointSet breaks_;
  WordSet sightWords_;
  WordSet earlierWords_;
};

}  // namespace boravin
