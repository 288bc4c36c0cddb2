// Tests of the code-point helpers and of cutting texts into lines.
#include "analysis/core/unicode_text.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/unorm2.h>

#include <string>

#include "analysis/core/break_class.h"
#include "analysis/core/text_lines.h"

namespace boravin {
namespace {

TEST(Utf8, StrictDecodingRefusesWhatIsNotUtf8) {
  struct Case {
    const char* bytes;
    bool valid;
  };
  const Case cases[] = {
      {"plain", true},         {"\xC3\xA9", true},          {"\xF0\x9E\xA4\x80", true},  // Adlam, astral
      {"\xC3", false},         {"\xC0\xAF", false},         {"\xED\xA0\x80", false},     // overlong, surrogate
      {"\xF4\x90\x80\x80", false}, {"\xE9t\xE9", false},    {"\x80", false},
      // Two-byte sequences at the ends of their range, and broken ones.
      {"\xC2\x80\xDF\xBF", true}, {"\xC1\xBF", false},       {"\xC3\x28", false},
      {"\xC3\xC3\xA9", false},    {"abcdefgh\xC3", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

// Each sequence at every place among ASCII and two-byte characters, so that it falls at the
// start, inside, at the end and across the edge of a block checked at once.
TEST(Utf8, SequencesAreJudgedAlikeAtEveryPlaceInALongText) {
  struct Case {
    std::string bytes;
    bool valid;
  };
  const Case cases[] = {
      {"\xC3\xA9", true},      {"\xE2\x80\x8B", true},   {"\xF0\x9E\xA4\x80", true},
      {"\xC3", false},         {"\x80", false},           {"\xC3\xA9\xA9", false},
      {"\xC0\x80", false},     {"\xC1\xBF", false},       {"\xED\xA0\x80", false},
      {"\xE2\x80", false},     {"\xFF", false},           {"\xC3\xC3", false},
  };
  const std::string filler = "ab\xCC\x80" "cdefg\xC3\xABhijklmnop\xC3\xA0qrstuvwxyz0123456789";
  for (const Case& c : cases) {
    for (size_t at = 0; at <= filler.size(); ++at) {
      // Never inside a character of the filler.
      if (at < filler.size() && (static_cast<unsigned char>(filler[at]) & 0xC0) == 0x80) continue;
      const std::string text = filler.substr(0, at) + c.bytes + filler.substr(at);
      EXPECT_EQ(IsValidUtf8(text), c.valid) << "sequence " << ::testing::PrintToString(c.bytes) << " at " << at;
    }
  }
}

TEST(WhiteSpace, StripsUnicodeWhiteSpaceAndInformationSeparators) {
  EXPECT_EQ(StripWhiteSpace("\u00A0\t a b \u2003\r\n"), "a b");
  EXPECT_EQ(StripWhiteSpace("\x1C" "x\x1E"), "x");
  EXPECT_EQ(StripWhiteSpace("\u200Bx"), "\u200Bx");  // a zero-width space is no white space
  EXPECT_EQ(StripWhiteSpace(" \u3000 "), "");
}

// IsNFC answers without ICU for texts below U+0300; that holds because every such code point is a
// starter that NFC's quick check passes.
TEST(Normalisation, CodePointsBelowCombiningMarksAreInertForNfc) {
  for (UChar32 c = 0; c < 0x300; ++c) {
    ASSERT_EQ(u_getIntPropertyValue(c, UCHAR_NFC_QUICK_CHECK), UNORM_YES) << c;
    ASSERT_EQ(u_getCombiningClass(c), 0) << c;
  }
  // A combining grave at every offset of an eight-byte chunk and of the tail.
  for (size_t offset = 0; offset < 20; ++offset) {
    const std::string before(offset, '.');
    EXPECT_FALSE(IsNFC(before + "a\u0300xyz")) << offset;
    EXPECT_TRUE(IsNFC(before + "\u02FF\u00E0\u00FFxyz")) << offset;
    EXPECT_TRUE(IsNFC(before + "\u0301")) << offset;  // a mark on nothing that composes
  }
}

// White space is a table of our own: it must stay ICU's White_Space property for every code point
// (plus the three information separators that end lines), whatever ICU version the build uses.
TEST(WhiteSpace, TableMatchesTheUnicodePropertyEverywhere) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    const bool expected = u_isUWhiteSpace(static_cast<UChar32>(c)) || (c >= 0x1C && c <= 0x1E);
    if (IsWhiteSpace(c) != expected) ADD_FAILURE() << "U+" << std::hex << static_cast<uint32_t>(c);
  }
}

// NFD and its check take a quick way for texts of one- and two-byte code points; they must agree
// with ICU for every such code point alone, between letters, before combining marks (which may
// need reordering) and after one, and beside code points the quick way leaves to ICU.
TEST(Normalisation, QuickDecompositionOfTwoByteCodePointsAgreesWithIcu) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  ASSERT_TRUE(U_SUCCESS(status));
  const struct {
    const char* before;
    const char* after;
  } contexts[] = {{"", ""},       {"x", "yz"},           {"", "\u0323"},   {"", "\u0301\u0300"}, {"\u0301", ""},
                  {"", "\u00EBa"}, {"a", "\u4E00"},  {"\u1EA0", "."}, {"\u00E0", "\u05B0"}};
  for (char32_t c = 0x80; c < 0x800; ++c) {
    for (const auto& context : contexts) {
      const icu::UnicodeString wide =
          icu::UnicodeString(context.before).unescape() + icu::UnicodeString(static_cast<UChar32>(c)) +
          icu::UnicodeString(context.after).unescape();
      std::string text;
      wide.toUTF8String(text);
      std::string expected;
      UErrorCode error = U_ZERO_ERROR;
      nfd->normalize(wide, error).toUTF8String(expected);
      ASSERT_TRUE(U_SUCCESS(error));
      ASSERT_EQ(ToNFD(text), expected) << "U+" << std::hex << static_cast<uint32_t>(c) << " in " << context.before
                                       << "_" << context.after;
      ASSERT_EQ(IsNFD(text), expected == text) << "U+" << std::hex << static_cast<uint32_t>(c);
    }
  }
}

// The break class takes white space from the property's ranges: it must hold exactly the code
// points that IsWhiteSpace calls white space, and the word-breaking ones besides.
TEST(WhiteSpace, BreakClassHoldsExactlyTheWhiteSpaceAndTheBreakingEntries) {
  const BreakClass breaks({"-", "\U0001E900"});
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    const bool expected = IsWhiteSpace(c) || c == '-' || c == 0x1E900;
    if (breaks.Contains(c) != expected) ADD_FAILURE() << "U+" << std::hex << static_cast<uint32_t>(c);
  }
}

TEST(Lines, EveryLineEndCutsAndStaysWithItsLine) {
  const std::vector<std::string_view> expected{"a\r\n", "b\r", "c\n", "d\v", "e\f", "f\x1C", "g\u0085",
                                               "h\u2028", "i\u2029", "j"};
  EXPECT_EQ(SplitLinesKeepEnds("a\r\nb\rc\nd\ve\ff\x1Cg\u0085h\u2028i\u2029j"), expected);
  EXPECT_EQ(SplitLinesKeepEnds("\n\n").size(), 2u);
  EXPECT_TRUE(SplitLinesKeepEnds("").empty());
  EXPECT_EQ(LineEndLength("x\r\n"), 2u);
  EXPECT_EQ(LineEndLength("x\u2029"), 3u);
  EXPECT_EQ(LineEndLength("x"), 0u);
}

// The splitter skips eight bytes at a time: a line end found at every offset of a chunk, beside
// look-alike bytes (ŀ is C5 80, ※ is E2 80 BB) that end nothing.
TEST(Lines, LineEndsAreFoundAtEveryOffset) {
  for (const std::string end : {"\n", "\r\n", "\x1E", "\u0085", "\u2029"}) {
    for (size_t offset = 0; offset < 20; ++offset) {
      const std::string first = std::string(offset, 'x') + "\u0140\u203B" + end;
      const std::string text = first + "\u00E0bcdefghijk";
      const std::vector<std::string_view> lines = SplitLinesKeepEnds(text);
      ASSERT_EQ(lines.size(), 2u) << offset;
      EXPECT_EQ(lines[0], first) << offset;
    }
  }
}

TEST(Case, FullAndSimpleLowerCase) {
  EXPECT_EQ(ToLowerFull("NGALA Ñ"), "ngala ñ");
  EXPECT_EQ(ToLowerFull("\u0130"), "i\u0307");  // full mapping grows
  EXPECT_EQ(ToLowerSimple(U'\u0130'), U'i');    // simple mapping stays one code point
  EXPECT_EQ(FoldCaseSimple(U'\u1E9E'), U'\u00DF');
}

// Decomposed Latin text is lower-cased without ICU; it must come out as ICU's full mapping does,
// with every combining diacritic, and beside the marks and letters just outside their block.
TEST(Case, DecomposedLatinLowerCasesAsIcuDoes) {
  const auto icuLower = [](const std::string& s) {
    std::string out;
    icu::UnicodeString::fromUTF8(s).toLower(icu::Locale::getRoot()).toUTF8String(out);
    return out;
  };
  for (char32_t mark = 0x2FF; mark <= 0x370; ++mark) {
    for (const std::string& text : {"A" + Utf8(mark) + "B", Utf8(mark) + "İ", "Σ" + Utf8(mark)}) {
      ASSERT_EQ(ToLowerFull(text), icuLower(text)) << "U+" << std::hex << static_cast<uint32_t>(mark);
    }
  }
}

TEST(Normalisation, ConvertsAndChecks) {
  EXPECT_EQ(ToNFD("\u00E9"), "e\u0301");
  EXPECT_EQ(ToNFC("e\u0301"), "\u00E9");
  EXPECT_FALSE(IsNFD("\u00E9"));
  EXPECT_FALSE(IsNFC("e\u0301"));
  EXPECT_TRUE(IsNFD("abc"));
}

}  // namespace
}  // namespace boravin
