// The characters that separate words (all white space and every code point of every
// word-breaking entry, each taken literally), and cutting lines at them.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/core/code_point_set.h"
#include "analysis/core/unicode_text.h"

namespace boravin {

class BreakClass {
 public:
  explicit BreakClass(const std::vector<std::string>& wordBreakChars);
  bool Contains(char32_t c) const { return set_.Contains(c); }

 private:
  CodePointSet set_;
};

// Walks a line cut at maximal runs of separators, keeping the runs: the elements alternate word,
// separator, ..., word, so there is always an odd number of them, and the first or last word is
// empty when the line begins or ends with a separator. The sink sees every byte of the line
// (`Byte`) and the end offset of every element (`End`), in order; a sink that ignores the bytes
// costs nothing for them.
template <typename Sink>
void ScanElements(std::string_view line, const BreakClass& breaks, Sink& sink) {
  bool inSeparator = false;
  for (size_t i = 0; i < line.size();) {
    const auto byte = static_cast<unsigned char>(line[i]);
    size_t next = i + 1;
    char32_t c = byte;
    if (byte >= 0x80) {
      next = i;
      c = DecodeAt(line, next);
      next = std::min(next, line.size());
    }
    if (breaks.Contains(c) != inSeparator) {
      sink.End(i);
      inSeparator = !inSeparator;
    }
    for (; i < next; ++i) sink.Byte(static_cast<unsigned char>(line[i]));
  }
  if (inSeparator) sink.End(line.size());  // the empty word after a trailing separator
  sink.End(line.size());
}

// The elements of a line as byte ranges: element e is [bounds[e], bounds[e + 1]). `bounds` is
// reused so that a caller walking many lines allocates once.
void SplitKeepingSeparators(std::string_view line, const BreakClass& breaks, std::vector<size_t>& bounds);

}  // namespace boravin
