// Code-point level helpers over UTF-8 strings: decoding, Unicode properties, normalisation, case.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace boravin {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// Decodes the code point at byte offset i of valid UTF-8 and moves i past it.
inline char32_t DecodeAt(std::string_view s, size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    ++i;
    return b;
  }
  const size_t len = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 4;
  char32_t c = b & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
  for (size_t k = 1; k < len && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += len;
  return c;
}
void AppendUtf8(std::string& out, char32_t c);
// The number of bytes of the code point in UTF-8.
inline size_t Utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }
std::string Utf8(char32_t c);
std::u32string ToU32(std::string_view s);
std::string ToUtf8(std::u32string_view s);
size_t CodePointCount(std::string_view s);
char32_t FirstCodePoint(std::string_view s);

struct WhiteSpaceRange {
  char32_t first;
  char32_t last;
};

// The White_Space property, plus U+001C..U+001E, which end lines like the other line breaks. The
// property is a short list that has not changed since Unicode 6.3; kept here, it costs no start-up
// work (asking ICU for the whole set builds it from its tables on first use), and a test compares
// it with ICU for every code point, so a later Unicode version cannot change it unseen.
inline constexpr std::array<WhiteSpaceRange, 11> kWhiteSpaceRanges{{
    {0x09, 0x0D}, {0x1C, 0x1E}, {0x20, 0x20}, {0x85, 0x85}, {0xA0, 0xA0}, {0x1680, 0x1680},
    {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
}};
inline bool IsWhiteSpace(char32_t c) {
  if (c < 0x80) return c == ' ' || (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x1E);
  if (c < 0x85 || c > 0x3000) return false;
  for (const WhiteSpaceRange& range : kWhiteSpaceRanges)
    if (c >= range.first && c <= range.last) return true;
  return false;
}
bool IsLetter(char32_t c);          // general category L*
bool IsMark(char32_t c);            // general category M*
bool IsNonspacingMark(char32_t c);  // general category Mn
bool IsDecimalDigit(char32_t c);    // general category Nd
inline bool IsCombiningDiacritic(char32_t c) { return c >= 0x300 && c <= 0x36F; }

inline constexpr char32_t kZeroWidthJoiner = 0x200D;
inline constexpr char32_t kWordJoiner = 0x2060;
inline constexpr char32_t kDottedCircle = 0x25CC;
inline constexpr std::string_view kDottedCircleUtf8 = "\u25CC";

// Removes white space (as IsWhiteSpace) from both ends.
std::string_view StripWhiteSpace(std::string_view s);
// The pieces between runs of white space; none for a blank text.
std::vector<std::string> SplitAtWhiteSpace(std::string_view s);

std::string ToNFD(std::string_view s);
std::string ToNFC(std::string_view s);
bool IsNFD(std::string_view s);
bool IsNFC(std::string_view s);

// Unicode full lower-case mapping (root locale): may change the number of code points.
std::string ToLowerFull(std::string_view s);
// One-to-one mappings, applied code point by code point.
char32_t ToLowerSimple(char32_t c);
char32_t FoldCaseSimple(char32_t c);
std::string ToLowerSimple(std::string_view s);

}  // namespace boravin
