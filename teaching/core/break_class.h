// The characters that separate words: all white space and every code point of every
// word-breaking entry, each taken literally.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/core/code_point_set.h"

namespace boravin {

class BreakClass {
 public:
  explicit BreakClass(const std::vector<std::string>& wordBreakChars);
  bool Contains(char32_t c) const { return set_.Contains(c); }

 private:
  CodePointSet set_;
};

// Cuts a line at maximal runs of separators, keeping the runs. Element e is the byte range
// [bounds[e], bounds[e + 1]); elements alternate word, separator, ..., word, so there is always an
// odd number of them, and the first or last word is empty when the line begins or ends with a
// separator. `bounds` is reused so that a caller walking many lines allocates once.
void SplitKeepingSeparators(std::string_view line, const BreakClass& breaks, std::vector<size_t>& bounds);

}  // namespace boravin
