// The digraph and sight-word dialogs' lists: what is refused, and when a digraph list changes.
#include <gtest/gtest.h>

#include "analysis/core/word_analysis.h"
#include "teaching/core/digraph_list.h"
#include "teaching/core/sight_word_lessons.h"

namespace boravin {
namespace {

using List = std::vector<std::string>;

// Checks how typed text becomes a list: both parsers split at white space and return no value for
// a refused list, while blank input is a valid empty list. AcceptDigraphList then stores a digraph
// list and raises the change flags if it differs from the stored one.
TEST(DigraphListTest, ReadsAndRefusesTypedLists) {
  EXPECT_EQ(ParseDigraphList("  NG\tngw\u00A0 \n"), (List{"ng", "ngw"}));
  EXPECT_EQ(ParseDigraphList("   "), List{});
  EXPECT_EQ(ParseDigraphList("\u00E9"), (List{"e\u0301"}));  // one precomposed character, two code points
  // Refused for a repeat, for single letters, for one single letter, and for a repeat once case is
  // ignored.
  for (const char* refused : {"ch ch", "c h", "ch C", "Ch cH"}) EXPECT_FALSE(ParseDigraphList(refused)) << refused;
  EXPECT_NE(DigraphListRefusedText().find("Please try again."), std::string::npos);
}

TEST(DigraphListTest, AcceptSetsFlagsOnlyForAChangedSequence) {
  WordAnalysis state;
  state.digraphs = {"ng", "ch"};
  EXPECT_EQ(AcceptDigraphList(state, "ch ch"), DigraphListAnswer::kRefused);
  // The comparison comes after parsing, so extra spaces and capitals do not count as a change.
  EXPECT_EQ(AcceptDigraphList(state, " ng  CH "), DigraphListAnswer::kUnchanged);
  EXPECT_FALSE(state.dataChanged || state.teachingOrderChanged);

  EXPECT_EQ(AcceptDigraphList(state, "ch ng"), DigraphListAnswer::kChanged);  // order counts
  EXPECT_EQ(state.digraphs, (List{"ch", "ng"}));
  EXPECT_TRUE(state.dataChanged && state.teachingOrderChanged);

  // Cleared so that the next step has to raise both flags itself.
  state.dataChanged = state.teachingOrderChanged = false;
  EXPECT_EQ(AcceptDigraphList(state, ""), DigraphListAnswer::kChanged);
  EXPECT_TRUE(state.digraphs.empty());
  EXPECT_TRUE(state.dataChanged && state.teachingOrderChanged);
}

TEST(DigraphListTest, LongestFirstKeepsTypedOrderAmongEqualLengths) {
  List digraphs = {"ng", "e\u0301", "ngw", "ch", "tsh"};  // e + U+0301 is two code points
  SortDigraphsLongestFirst(digraphs);
  // By bytes, e + U+0301 would be 3 long and come before ngw; by code points it stays between ng
  // and ch.
  EXPECT_EQ(digraphs, (List{"ngw", "tsh", "ng", "e\u0301", "ch"}));
}

TEST(SightWordListTest, RefusesOnlyRepeatedWords) {
  EXPECT_FALSE(ParseSightWordList("Ba  ba"));
  EXPECT_EQ(ParseSightWordList("ba bi"), (List{"ba", "bi"}));
  EXPECT_EQ(ParseSightWordList(" \n "), List{});
  // Unlike in a digraph list, single characters are accepted here.
  EXPECT_EQ(ParseSightWordList("a - <b>"), (List{"a", "-", "<b>"}));
  EXPECT_NE(SightWordListRefusedText().find("Please try again."), std::string::npos);
}

}  // namespace
}  // namespace boravin
