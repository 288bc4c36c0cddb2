// The Teaching Order rows built from the analysis: display text, count, example markup, number.
#include "teaching/core/teaching_order_rows.h"

#include <gtest/gtest.h>

#include "teaching/core/example_word_filter.h"
#include "teaching/tests/teaching_state.h"

namespace boravin {
namespace {

using testing::TeachingState;

// Feeds analyses put together by TeachingState, with no calculation run, through
// BuildTeachingOrderRows and compares display text, count, example markup and number. Counts and
// example words are therefore the typed ones, not derived from each other. A grapheme row has
// number 0 and markup that starts with U+200B even when no word follows; a sight-word row has its
// lesson number, an empty count and no U+200B. Two spaces separate words in both kinds.
// ShownExamples is tested apart, on markup written by hand.
TEST(TeachingOrderRows, NoRowsWithoutATeachingOrder) {
  EXPECT_TRUE(BuildTeachingOrderRows(WordAnalysis()).empty());
  WordAnalysis state = TeachingState({});
  EXPECT_TRUE(BuildTeachingOrderRows(state).empty());
}

TEST(TeachingOrderRows, GraphemeRowsBoldEveryOccurrenceOfTheLessonsGrapheme) {
  const WordAnalysis state =
      TeachingState({{"a", {}, 11}, {"m", {"mama"}, 14}, {"i", {"mi", "ami"}, 6}, {"t", {"tam", "ti"}, 2}});
  const std::vector<TeachingOrderRow> expected{
      {"a", "11", "\u200B", 0},
      {"m", "14", "\u200B<b>m</b>a<b>m</b>a", 0},
      {"i", "6", "\u200Bm<b>i</b>  am<b>i</b>", 0},
      {"t", "2", "\u200B<b>t</b>am  <b>t</b>i", 0},
  };
  EXPECT_EQ(BuildTeachingOrderRows(state), expected);
}

TEST(TeachingOrderRows, BoldsWholeGraphemesOnly) {
  // The n of the digraph ng is not the lesson's n.
  const WordAnalysis state = TeachingState({{"n", {"ng a n a"}}, {"ng", {"ng o ng o"}}});
  // The spaces mark grapheme borders: "ng a n a" is the word ngana, held as ng, a, n, a. A plain
  // text search for n would also bold inside ng.
  const auto rows = BuildTeachingOrderRows(state);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].examples, "\u200Bnga<b>n</b>a");
  EXPECT_EQ(rows[1].examples, "\u200B<b>ng</b>o<b>ng</b>o");
}

TEST(TeachingOrderRows, SightWordRowsShowTheirWordsAndNumber) {
  const WordAnalysis state =
      TeachingState({{"a", {"a"}}, {"b", {"ba"}}}, {{"le", "la"}, {"x&y"}}, {std::string("a"), 2, std::string("b"), 1});
  // The number in the order picks the words, not the position: 2 comes first and shows
  // sightWords[1], "x&y".
  const std::vector<TeachingOrderRow> expected{
      {"a", "1", "\u200B<b>a</b>", 0},
      {kSightWordRowText, "", "x&amp;y", 2},
      {"b", "1", "\u200B<b>b</b>a", 0},
      {kSightWordRowText, "", "le  la", 1},
  };
  EXPECT_EQ(BuildTeachingOrderRows(state), expected);
}

TEST(TeachingOrderRows, ALeadingNonspacingMarkShowsOnADottedCircle) {
  const WordAnalysis state = TeachingState({{"\u0301", {"e \u0301"}}, {"\u25CCx", {"\u25CCx"}}});
  const auto rows = BuildTeachingOrderRows(state);
  ASSERT_EQ(rows.size(), 2u);
  // The circle belongs to the display text; in the example word the bold mark stays bare, since it
  // follows its e.
  EXPECT_EQ(rows[0].displayText, "\u25CC\u0301");
  EXPECT_EQ(rows[0].examples, "\u200Be<b>\u0301</b>");
  EXPECT_EQ(rows[1].displayText, "\u25CCx");  // a real dotted circle gets no second one
}

TEST(TeachingOrderRows, WordsAndGraphemesAreEscapedInTheMarkup) {
  const WordAnalysis state = TeachingState({{"<", {"a<b", "&<"}}});
  const auto rows = BuildTeachingOrderRows(state);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].displayText, "<");
  EXPECT_EQ(rows[0].examples, "\u200Ba<b>&lt;</b>b  &amp;<b>&lt;</b>");
}

// A cell shows whole words, each with its tags and entities, and says when more follow.
TEST(TeachingOrderRows, ShownExamplesCutBetweenWordsOnly) {
  // In bytes: U+200B takes 3, the first word with its gap ends at 14, the second at 30, and the
  // whole is 39.
  const std::string markup = "\u200B<b>a</b>b  c&amp;<b>a</b>  <b>a</b>d";
  struct Case {
    size_t maxBytes;
    std::string shown;
  };
  // Limit 38 cuts at 30 and limit 20 at 14. Limit 5 is below the first word, which still shows
  // whole.
  for (const Case& c : {Case{markup.size(), markup}, Case{markup.size() - 1, "\u200B<b>a</b>b  c&amp;<b>a</b>  \u2026"},
                        Case{20, "\u200B<b>a</b>b  \u2026"}, Case{5, "\u200B<b>a</b>b  \u2026"}}) {
    EXPECT_EQ(ShownExamples(markup, c.maxBytes), c.shown) << c.maxBytes;
  }
  // With no gap there is nowhere to cut, so the limit gives way and no ellipsis is added.
  EXPECT_EQ(ShownExamples("\u200Bwordwithoutgap", 3), "\u200Bwordwithoutgap");
}

TEST(TeachingOrderRows, FiltersDecideWhichWordsShowAndHow) {
  WordAnalysis state = TeachingState({{"n", {"kanda", "nak", "kan"}, 3}, {"k", {"ka"}}});
  state.position_filters = PositionFilters{false, false, true, true, true, true};
  const auto rows = BuildTeachingOrderRows(state);
  ASSERT_EQ(rows.size(), 2u);
  // nak drops out because its n is initial; the dot in kanda marks the syllable break after n.
  EXPECT_EQ(rows[0].examples, "\u200Bka<b>n</b>.da  ka<b>n</b>");
  // The count is the lesson's stored total, so filtering down to two words leaves it at 3.
  EXPECT_EQ(rows[0].count, "3");
  EXPECT_EQ(rows[1].examples, "\u200B");  // k is never syllable-final
}

}  // namespace
}  // namespace boravin
