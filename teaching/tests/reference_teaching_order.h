// A literal transcription of the teaching-order calculation, round by round, with the grapheme
// pattern as a regular expression: the reference that the fast calculation is checked against.
#pragma once

#include <unicode/uversion.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/core/lesson_key.h"

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

namespace boravin {

class WordAnalysis;

// The grapheme pattern as one regular expression: digraphs as literal alternatives in the given
// order, then any code point but U+200B and U+2060, with joiners and combining marks around.
class ReferenceGraphemePattern {
 public:
  ReferenceGraphemePattern(const std::vector<std::string>& digraphs, bool separateDiacritics);
  ~ReferenceGraphemePattern();
  // Every non-overlapping match, scanning from the left.
  std::vector<std::string> FindAll(std::string_view text) const;

 private:
  std::unique_ptr<icu::RegexPattern> pattern_;
};

void ReferenceCalculateTeachingOrder(WordAnalysis& state, bool excludeAffixes, bool countWords);
void ReferenceStoreTeachingOrderBuildExampleWordsLists(WordAnalysis& state, const std::vector<LessonKey>& entries);

}  // namespace boravin
