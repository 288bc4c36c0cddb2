// The break class as one table, so that cutting a line costs one bit test per code point.
#include "analysis/core/break_class.h"

#include <unicode/uchar.h>
#include <unicode/uset.h>

#include <stdexcept>

namespace boravin {

namespace {

// Taken from ICU's ranges of the White_Space property, so that no run pays for asking about every
// code point; U+001C..U+001E end lines and count as white space too (as IsWhiteSpace).
const CodePointSet& WhiteSpaceSet() {
  static const CodePointSet set = [] {
    UErrorCode status = U_ZERO_ERROR;
    const USet* property = u_getBinaryPropertySet(UCHAR_WHITE_SPACE, &status);
    if (U_FAILURE(status)) throw std::runtime_error("ICU White_Space property unavailable");
    CodePointSet whiteSpace;
    for (int32_t range = 0; range < uset_getItemCount(property); ++range) {
      UChar32 first = 0;
      UChar32 last = 0;
      uset_getItem(property, range, &first, &last, nullptr, 0, &status);
      for (UChar32 c = first; c <= last; ++c) whiteSpace.Insert(static_cast<char32_t>(c));
    }
    for (char32_t c = 0x1C; c <= 0x1E; ++c) whiteSpace.Insert(c);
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
