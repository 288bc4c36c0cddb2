// Tests of the word-break lists: what the dialog shows, moves, and what confirming does.
#include "analysis/core/word_breaks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analysis/tests/test_support.h"

namespace boravin {
namespace {

using ::testing::ElementsAre;

TEST(WordBreakLists, ShowEveryClusterButTheSpacesAndCircleLoneMarks) {
  WordAnalysis state;
  state.wordBreakChars = {" ", "\u00A0", "-", "\u0301"};
  state.wordFormChars = {"b", "a", "\u25CC\u0301"};  // the last really holds a dotted circle
  const WordBreakLists lists(state);
  ASSERT_EQ(lists.Breaking().size(), 2u);
  EXPECT_EQ(lists.Forming().size(), 3u);
  std::vector<std::string> shown;
  for (const WordBreakEntry& e : lists.Breaking()) shown.push_back(e.shown);
  EXPECT_THAT(shown, ::testing::UnorderedElementsAre("-", "\u25CC\u0301"));
  // Both show the same text; each reads back as its own cluster.
  EXPECT_THAT(lists.BreakingClusters(), ::testing::UnorderedElementsAre("-", "\u0301"));
  EXPECT_THAT(lists.FormingClusters(), ::testing::UnorderedElementsAre("a", "b", "\u25CC\u0301"));
}

TEST(WordBreakLists, InvisibleEntriesAreNamedAndVisibleOnesShowAsThemselves) {
  const std::pair<const char*, const char*> cases[] = {
      {"\u200E", "U+200E LEFT-TO-RIGHT MARK"},
      {"\t", "U+0009 <control-0009>"},
      {"\u2009", "U+2009 THIN SPACE"},
      {"\u200D\u2060", "U+200D ZERO WIDTH JOINER + U+2060 WORD JOINER"},
      {"-", "-"},
      {"\u25CC\u0301", "\u25CC\u0301"},  // a circled lone mark shows the circle, not a name
      {"\u200Da", "\u200Da"},              // one visible code point makes the cluster visible
  };
  for (const auto& [shown, label] : cases) EXPECT_EQ(WordBreakRowLabel(shown), label) << label;
}

TEST(WordBreakLists, ConfirmingWithoutAMoveReportsNoChangeButSorts) {
  WordAnalysis state;
  state.wordBreakChars = {" ", "\u00A0", "?", "!"};
  state.wordFormChars = {"b", "a"};
  WordBreakLists lists(state);
  EXPECT_FALSE(ConfirmWordBreaks(state, lists.BreakingClusters(), lists.FormingClusters()));
  EXPECT_EQ(state.wordBreakChars.size(), 4u);
  EXPECT_EQ(state.wordBreakChars[0], " ");
  EXPECT_EQ(state.wordBreakChars[1], "\u00A0");
  EXPECT_THAT(state.wordFormChars, ElementsAre("a", "b"));
}

TEST(WordBreakLists, MovesAndMovesBack) {
  WordAnalysis state;
  state.wordBreakChars = {" ", "\u00A0", "-"};
  state.wordFormChars = {"a", "\u0301"};
  WordBreakLists there(state);
  EXPECT_TRUE(there.MoveToForming("-"));
  EXPECT_TRUE(there.MoveToBreaking("-"));
  EXPECT_FALSE(ConfirmWordBreaks(state, there.BreakingClusters(), there.FormingClusters()));

  WordBreakLists lists(state);
  EXPECT_TRUE(lists.MoveToBreaking("\u25CC\u0301"));  // by the text the row shows
  EXPECT_FALSE(lists.MoveToForming("x"));
  EXPECT_TRUE(ConfirmWordBreaks(state, lists.BreakingClusters(), lists.FormingClusters()));
  EXPECT_THAT(state.wordBreakChars, ElementsAre(" ", "\u00A0", "-", "\u0301"));
  EXPECT_THAT(state.wordFormChars, ElementsAre("a"));
}

// A cluster that really holds the dotted circle shows the same text as a lone mark: each moves as
// itself, whichever list the other stands in.
TEST(WordBreakLists, AClusterMovesAsItselfBesideOneShowingTheSameText) {
  WordAnalysis state;
  state.wordBreakChars = {" ", "\u00A0", "\u25CC\u0301"};
  state.wordFormChars = {"a", "\u0301"};
  WordBreakLists lists(state);
  EXPECT_TRUE(lists.MoveToForming("\u25CC\u0301"));
  EXPECT_THAT(lists.BreakingClusters(), ::testing::IsEmpty());
  EXPECT_THAT(lists.FormingClusters(), ::testing::UnorderedElementsAre("a", "\u0301", "\u25CC\u0301"));
  EXPECT_TRUE(lists.MoveToBreaking("\u0301"));
  EXPECT_THAT(lists.BreakingClusters(), ElementsAre("\u0301"));
  EXPECT_THAT(lists.FormingClusters(), ::testing::UnorderedElementsAre("a", "\u25CC\u0301"));
}

TEST(WordBreakLists, ABreakingLetterWithDiacriticSplitsWordsAtBothCodePoints) {
  testing::LoadedState t;
  t.Add("kae\u0301lo pe\n");
  WordBreakLists lists(t.state);
  ASSERT_TRUE(lists.MoveToBreaking("e\u0301"));
  ASSERT_TRUE(ConfirmWordBreaks(t.state, lists.BreakingClusters(), lists.FormingClusters()));
  t.state.ReprocessTextsForWords();
  EXPECT_THAT(t.WordsInOrder(), ElementsAre("ka", "lo", "p"));
}

TEST(DiacriticOption, TogglingRebuildsTheCharactersAndKeepsTheWords) {
  testing::LoadedState t;
  t.Add("ne\u0301 ba-ba\n");
  t.state.words.at("ne\u0301").manual = true;
  WordBreakLists lists(t.state);
  lists.MoveToForming("-");
  ConfirmWordBreaks(t.state, lists.BreakingClusters(), lists.FormingClusters());

  SetSeparateCombiningDiacritics(t.state, true);
  EXPECT_THAT(t.state.wordFormChars, ElementsAre("n", "e", "\u0301", "b", "a"));
  EXPECT_THAT(t.state.wordBreakChars, ElementsAre(" ", "\u00A0", "-"));  // the move is lost
  EXPECT_TRUE(t.state.words.at("ne\u0301").manual);
  EXPECT_TRUE(t.state.dataChanged && t.state.teachingOrderChanged);
  SetSeparateCombiningDiacritics(t.state, false);
  EXPECT_THAT(t.state.wordFormChars, ElementsAre("n", "e\u0301", "b", "a"));
}

}  // namespace
}  // namespace boravin
