// The break class as one table, so that cutting a line costs one bit test per code point.
#include "analysis/core/break_class.h"

namespace boravin {

namespace {

const CodePointSet& WhiteSpaceSet() {
  static const CodePointSet set = [] {
    CodePointSet whiteSpace;
    for (const WhiteSpaceRange& range : kWhiteSpaceRanges)
      for (char32_t c = range.first; c <= range.last; ++c) whiteSpace.Insert(c);
    return whiteSpace;
  }();
  return set;
}

struct BoundsSink {
  std::vector<size_t>& bounds;
  void Byte(unsigned char) {}
  void End(size_t offset) { bounds.push_back(offset); }
};

}  // namespace

BreakClass::BreakClass(const std::vector<std::string>& wordBreakChars) : set_(WhiteSpaceSet()) {
  for (const std::string& entry : wordBreakChars)
    for (size_t i = 0; i < entry.size();) set_.Insert(DecodeAt(entry, i));
}

void SplitKeepingSeparators(std::string_view line, const BreakClass& breaks, std::vector<size_t>& bounds) {
  bounds.assign(1, 0);
  BoundsSink sink{bounds};
  ScanElements(line, breaks, sink);
}

}  // namespace boravin
