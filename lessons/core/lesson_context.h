// What a lesson of the teaching order knows when its text is marked: the graphemes taught so far
// and still to come, its sight words, the words of the earlier lessons' texts and the word breaks.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "analysis/core/code_point_set.h"
#include "analysis/core/word_analysis.h"
#include "lessons/core/grapheme_matcher.h"

namespace boravin {

// A lesson's text read in place of the one the state stores under its key, so that a text can be
// marked as a lesson's without copying the state to store it there.
struct LessonTextInPlace {
  const LessonKey& key;
  std::string_view text;
};

class LessonContext {
 public:
  // `row` is the index of the lesson in the state's teaching order, which must exist and hold it.
  LessonContext(const WordAnalysis& state, size_t row, const LessonTextInPlace* inPlace = nullptr);
  LessonContext(const LessonContext&) = delete;  // the earlier words point into earlierText_
  LessonContext& operator=(const LessonContext&) = delete;

  const GraphemeMatcher& Graphemes() const { return graphemes_; }
  // The word-breaking code points, plus line feed and carriage return.
  bool IsBreak(char32_t c) const { return breaks_.Contains(c); }
  bool IsTaughtSightWord(std::u32string_view word) const { return sightWords_.find(word) != sightWords_.end(); }
  // A word of the texts of the lessons before this one (the lesson's own text is not among them).
  bool IsEarlierWord(std::u32string_view word) const { return earlierWords_.find(word) != earlierWords_.end(); }

 private:
  struct U32Hash {
    using is_transparent = void;
    size_t operator()(std::u32string_view s) const { return std::hash<std::u32string_view>{}(s); }
  };

  void CollectEarlierWords();

  GraphemeMatcher graphemes_;
  CodePointSet breaks_;
  std::unordered_set<std::u32string, U32Hash, std::equal_to<>> sightWords_;
  std::u32string earlierText_;  // the earlier lessons' texts, lower-cased, each ended by a line feed
  std::unordered_set<std::u32string_view, U32Hash> earlierWords_;
};

}  // namespace boravin
