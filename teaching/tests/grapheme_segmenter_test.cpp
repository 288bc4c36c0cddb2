// Grapheme segmentation: digraphs, joiners, marks and skipped code points; and agreement with the
// grapheme pattern as a regular expression on generated text.
#include "teaching/core/grapheme_segmenter.h"

#include <gtest/gtest.h>

#include <random>

#include "teaching/core/digraph_list.h"
#include "teaching/tests/reference_teaching_order.h"

namespace boravin {
namespace {

using Graphemes = std::vector<std::string>;

// Cuts short texts into graphemes with two implementations, the GraphemeSegmenter and the regular
// expression of ReferenceGraphemePattern, and compares the results. The table of cases checks both
// against a list written by hand, so an error they share would still show. The generated test has
// no such list and checks only that the two agree. Both take the digraphs in the order given, so
// the tests sort them longest first before building either one.
struct SegmentCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  std::vector<std::string> digraphs;  // as typed; sorted longest first before use
  // When false, marks from U+0300 to U+036F join the grapheme before them; when true, a mark
  // stands alone unless a digraph includes it.
  bool separateDiacritics;
  std::string text;
  Graphemes expected;
};

class SegmentTest : public testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentTest, CutsAsTheGraphemeRuleSays) {
  SegmentCase c = GetParam();
  // A regular expression takes the first alternative that matches, not the longest. With "ng"
  // before "ngw", the text "ngwa" would be cut as "ng", "w", "a".
  SortDigraphsLongestFirst(c.digraphs);
  EXPECT_EQ(GraphemeSegmenter(c.digraphs, c.separateDiacritics).Graphemes(c.text), c.expected);
  EXPECT_EQ(ReferenceGraphemePattern(c.digraphs, c.separateDiacritics).FindAll(c.text), c.expected);
}

const std::string kAcute = "\u0301";
// The pattern allows one joiner before the base and one after it. A joiner is not among the
// excluded code points, so it can also serve as the base itself, as several cases below show.
const std::string kZwj = "\u200D";

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentTest,
    testing::Values(
        SegmentCase{
            "LongestDigraphWinsWhateverTheTypedOrder", {"ng", "ngw"}, false, "ngwanga", {"ngw", "a", "ng", "a"}},
        SegmentCase{"LongestDigraphWinsTypedLongFirst", {"ngw", "ng"}, false, "ngwa", {"ngw", "a"}},
        SegmentCase{"MarkJoinsLetter", {}, false, "e" + kAcute + "b", {"e" + kAcute, "b"}},
        SegmentCase{"MarkAloneWhenSeparate", {}, true, "e" + kAcute, {"e", kAcute}},
        SegmentCase{"MarksFollowDigraph", {"ng"}, false, "ng" + kAcute + "\u0300a", {"ng" + kAcute + "\u0300", "a"}},
        SegmentCase{"DigraphHoldsMarkWhenSeparate", {"e" + kAcute}, true, "e" + kAcute + "e", {"e" + kAcute, "e"}},
        SegmentCase{"MarkOutsideRangeStandsAlone", {}, false, "\u0628\u064E", {"\u0628", "\u064E"}},
        SegmentCase{"ZeroWidthSpaceAndWordJoinerSkipped", {}, false, "a\u200Bb\u2060c", {"a", "b", "c"}},
        SegmentCase{"JoinerEndsLetter", {}, false, "a" + kZwj + "b", {"a" + kZwj, "b"}},
        SegmentCase{"JoinerAfterMarks", {}, false, "a" + kAcute + kZwj + "b", {"a" + kAcute + kZwj, "b"}},
        SegmentCase{"JoinerBeginsFirstGrapheme", {}, false, kZwj + "ab", {kZwj + "a", "b"}},
        SegmentCase{"JoinerWithNoBaseIsItsOwnBase", {}, false, kZwj + "\u200Ba", {kZwj, "a"}},
        SegmentCase{"JoinerAtEndAlone", {}, false, kZwj, {kZwj}},
        SegmentCase{"TwoJoinersLeadingPairTakesNothingMore", {}, false, kZwj + kZwj + "a", {kZwj + kZwj, "a"}},
        SegmentCase{"DigraphAfterLeadingJoiner", {"ng"}, false, kZwj + "nga", {kZwj + "ng", "a"}},
        SegmentCase{"AstralCodePoint", {}, false, "\U0001E900\U0001E922", {"\U0001E900", "\U0001E922"}},
        SegmentCase{"DigraphStartingWithSkippedCodePoint", {"\u200Bx"}, false, "a\u200Bxb", {"a", "\u200Bx", "b"}}),
    [](const testing::TestParamInfo<SegmentCase>& param) { return std::string(param.param.name); });

// Generated text over the code points that matter to the rule, with generated digraphs, must cut
// exactly as the regular expression does.
TEST(SegmentAgreementTest, MatchesTheRegularExpressionOnGeneratedText) {
  // Includes both ends of the joining mark range (U+0300 and U+036F), a mark outside it (U+064E),
  // the joiner, the two skipped code points and one code point beyond the 16-bit range.
  const std::vector<std::string> alphabet = {"a",      "n",      "g",      "w",      "\u0301", "\u0300",     "\u036F",
                                             "\u200D", "\u200B", "\u2060", "\u064E", "-",      "\U0001E900", "\u00F1"};
  // The fixed seed makes a failing round repeatable with the same standard library; another
  // library's distribution may draw different texts from it.
  std::mt19937 random(20261220);
  // Gives an index from 0 to n - 1. n must be at least 1, because n - 1 would wrap around at zero.
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  for (int round = 0; round < 2000; ++round) {
    std::vector<std::string> digraphs;
    // Draws zero to three digraphs of two to four alphabet entries, so a digraph may contain or
    // begin with a mark, a joiner or a skipped code point.
    for (size_t d = pick(4); d > 0; --d) {
      std::string digraph;
      for (size_t k = 2 + pick(3); k > 0; --k) digraph += alphabet[pick(alphabet.size())];
      if (std::find(digraphs.begin(), digraphs.end(), digraph) == digraphs.end()) digraphs.push_back(digraph);
    }
    SortDigraphsLongestFirst(digraphs);
    std::string text;
    // Zero to eleven entries, so empty text is tried too.
    for (size_t k = pick(12); k > 0; --k) text += alphabet[pick(alphabet.size())];
    const bool separate = pick(2) == 1;
    // ASSERT ends the test at the first disagreement, instead of reporting up to 2000 of them.
    ASSERT_EQ(GraphemeSegmenter(digraphs, separate).Graphemes(text),
              ReferenceGraphemePattern(digraphs, separate).FindAll(text))
        << "text of round " << round;
  }
}

}  // namespace
}  // namespace boravin
