// The break class as one table, so that splitting a line costs one bit test per code point.
#include "teaching/core/break_class.h"

#include "analysis/core/unicode_text.h"

namespace boravin {

namespace {

const CodePointSet& WhiteSpaceSet() {
  static const CodePointSet set = [] {
    CodePointSet whiteSpace;
    for (char32_t c = 0; c <= 0x10FFFF; ++c)
      if (IsWhiteSpace(c)) whiteSpace.Insert(c);
    return whiteSpace;
  }();
  return set;
}

}  // namespace

BreakClass::BreakClass(const std::vector<std::string>& wordBreakChars) : set_(WhiteSpaceSet()) {
  for (const std::string& entry : wordBreakChars)
    for (size_t i = 0; i < entry.size();) set_.Insert(DecodeAt(entry, i));
}

void SplitKeepingSeparators(std::string_view line, const BreakClass& breaks, std::vector<size_t>& bounds) {
  bounds.clear();
  bounds.push_back(0);
  bool inSeparator = false;
  for (size_t i = 0; i < line.size();) {
    size_t next = i;
    const bool separator = breaks.Contains(DecodeAt(line, next));
    if (separator != inSeparator) {
      bounds.push_back(i);
      inSeparator = separator;
    }
    i = next;
  }
  if (inSeparator) bounds.push_back(line.size());  // the empty word after a trailing separator
  bounds.push_back(line.size());
}

}  // namespace boravin
