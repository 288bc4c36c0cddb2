// Tests of the word-edit rules: checking a division, its markup, excluding a word.
#include "analysis/core/word_division.h"

#include <gtest/gtest.h>

#include "analysis/core/word_record.h"

namespace boravin {
namespace {

// Checks how a typed division becomes a stored word: the text is split at blanks into pieces,
// which are judged for order, compared with the original word, turned into markup and written into
// the record. The later steps work on what SplitDivision returns, so a change in its splitting can
// fail several tests at once.
TEST(WordDivision, AcceptsPrefixesRootsSuffixesInThatOrder) {
  struct Case {
    const char* typed;
    bool valid;
  };
  const Case cases[] = {
      {"re- work -ing", true}, {"black bird", true}, {"x-ray", true},   {"un- re- do -ing -s", true},
      {"work -", false},       {"- work", false},     {"re- -ing", false}, {"work re-", false},
      {"-ing work", false},    {"x-ra-y", false},     {"---", false},      {"a--", false},
  };
  // A hyphen at the end marks a prefix and one at the start a suffix. A root is required, so "re-
  // -ing" fails; one inner hyphen passes in "x-ray", two fail in "x-ra-y".
  for (const Case& c : cases) EXPECT_EQ(IsValidDivision(SplitDivision(c.typed)), c.valid) << c.typed;
  EXPECT_TRUE(SplitDivision(" \t ").empty());
  // Index 1 is "work" only if the leading and doubled blanks yield no empty pieces.
  EXPECT_EQ(SplitDivision(" RE-  Work ")[1], "work");
}

TEST(WordDivision, SimilarityDecidesWhetherToAsk) {
  EXPECT_GE(DivisionSimilarity("working", SplitDivision("wrk -ing")), kSignificantChangeRatio);
  EXPECT_LT(DivisionSimilarity("working", SplitDivision("xyz")), kSignificantChangeRatio);
  EXPECT_EQ(DivisionSimilarity("working", SplitDivision("- - -")), 0.0);
}

TEST(WordDivision, MarkupJoinsRootsAndPutsJoinersAtBoundaries) {
  EXPECT_EQ(DivisionMarkup(SplitDivision("black bird"), ""), "<b>blackbird</b>");
  // The joiner stands on both sides of each inner boundary, but not at the outer ends of the word.
  EXPECT_EQ(DivisionMarkup(SplitDivision("un- re- do"), "\u200D"),
            "<span foreground=\"gray\">un\u200D</span><span foreground=\"gray\">\u200Dre\u200D</span><b>\u200Ddo</b>");
  EXPECT_EQ(DivisionMarkup(SplitDivision("a<b -&"), ""), "<b>a&lt;b</b><span foreground=\"gray\">&amp;</span>");
}

TEST(WordDivision, ExcludingAndDividingChangeTheRecord) {
  WordRecord record{3, true, false, "re- work", "x"};
  // Excluding replaces the division with the whole word and sets the third field; dividing clears
  // it again. The first two fields survive both.
  ExcludeWord(record, "rework");
  EXPECT_EQ(record, (WordRecord{3, true, true, "rework", "<span foreground=\"gray\">rework</span>"}));
  DivideWord(record, SplitDivision("re- work"), "");
  EXPECT_EQ(record, (WordRecord{3, true, false, "re- work", "<span foreground=\"gray\">re</span><b>work</b>"}));
  EXPECT_EQ(SignificantChangeText({"x", "y"}, "word"),
            "Your word division 'x y' reflects a very different word form\nthan the original word 'word'. Are you "
            "sure it is correct?");
}

}  // namespace
}  // namespace boravin
