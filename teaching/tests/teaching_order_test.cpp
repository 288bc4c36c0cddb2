// The teaching-order calculation on small tables worked by hand, and the rebuild for a given order.
#include "teaching/core/teaching_order.h"

#include <gtest/gtest.h>

#include "analysis/core/word_analysis.h"
#include "teaching/tests/word_table.h"

namespace boravin {
namespace {

using testing_support::AddWord;
using Words = std::vector<std::string>;
using Order = std::vector<LessonKey>;

Order Graphemes(std::initializer_list<const char*> graphemes) { return Order(graphemes.begin(), graphemes.end()); }

// mama 4, ami 2, mi 3, tam 1, ti 1: every word a single root.
WordAnalysis WorkedExample(bool excludeTi = false) {
  WordAnalysis state;
  AddWord(state, "mama", 4);
  AddWord(state, "ami", 2);
  AddWord(state, "mi", 3);
  AddWord(state, "tam", 1);
  AddWord(state, "ti", 1, "", excludeTi);
  return state;
}

TEST(CalculateTeachingOrderTest, TokenModeWorkedExample) {
  WordAnalysis state = WorkedExample();
  CalculateTeachingOrder(state, true, true);

  OrderedMap<std::string, int64_t> totals;
  for (auto [g, n] : {std::pair{"m", 14}, {"a", 11}, {"i", 6}, {"t", 2}}) totals.insert_or_assign(g, n);
  EXPECT_EQ(*state.graphemeUse, totals);
  EXPECT_EQ(*state.teachingOrder, Graphemes({"a", "m", "i", "t"}));
  EXPECT_EQ(state.graphemeExampleWords->at("t"), (Words{"tam", "ti"}));
  EXPECT_EQ(state.graphemeExampleWords->at("i"), (Words{"mi", "ami"}));
  EXPECT_EQ(state.graphemeExampleWords->at("m"), (Words{"mama"}));
  EXPECT_EQ(state.graphemeExampleWords->at("a"), Words{});
  EXPECT_EQ(state.wordsAsGraphemes->at("mama"), (Words{"m", "a", "m", "a"}));
  EXPECT_EQ(state.analysisWords->at("mama"), 4);
}

TEST(CalculateTeachingOrderTest, TypeModeWorkedExample) {
  WordAnalysis state = WorkedExample();
  CalculateTeachingOrder(state, true, false);

  EXPECT_EQ(*state.teachingOrder, Graphemes({"i", "m", "a", "t"}));
  EXPECT_EQ(state.graphemeExampleWords->at("t"), (Words{"tam", "ti"}));
  EXPECT_EQ(state.graphemeExampleWords->at("a"), (Words{"mama", "ami"}));
  EXPECT_EQ(state.graphemeExampleWords->at("m"), (Words{"mi"}));
  EXPECT_EQ(state.graphemeExampleWords->at("i"), Words{});
  EXPECT_EQ(state.graphemeUse->at("m"), 5);  // occurrences in type mode: mama twice, ami, mi, tam
}

TEST(CalculateTeachingOrderTest, ExcludedWordWeighsNothingButStaysAnExampleWord) {
  WordAnalysis state = WorkedExample(/*excludeTi=*/true);
  CalculateTeachingOrder(state, true, true);

  EXPECT_EQ(state.graphemeUse->at("i"), 5);
  EXPECT_EQ(state.graphemeUse->at("t"), 1);
  EXPECT_EQ(state.analysisWords->at("ti"), 0);
  EXPECT_EQ(state.teachingOrder->back(), LessonKey("t"));
  EXPECT_EQ(state.graphemeExampleWords->at("t"), (Words{"tam", "ti"}));
}

// pap, ti, tu: p occurs twice in its morph, so its total is 2, but the morph adds only once to
// its frequency, which makes p (not a) the first rarest grapheme.
TEST(CalculateTeachingOrderTest, MorphAddsOnceToFrequencyButEveryOccurrenceToTotal) {
  WordAnalysis state;
  AddWord(state, "pap", 1);
  AddWord(state, "ti", 1);
  AddWord(state, "tu", 1);
  CalculateTeachingOrder(state, true, true);

  EXPECT_EQ(state.graphemeUse->at("p"), 2);
  EXPECT_EQ(*state.teachingOrder, Graphemes({"u", "t", "i", "a", "p"}));
  EXPECT_EQ(state.graphemeExampleWords->at("p"), (Words{"pap"}));
  EXPECT_EQ(state.graphemeExampleWords->at("t"), (Words{"tu"}));
}

// kabo (ka- bo) and to. Counted, the prefix ka- never leaves the morphs, so a keeps frequency 1
// after kabo is used and b (frequency 0) goes first; excluded, k and a are not counted at all.
TEST(CalculateTeachingOrderTest, AffixesCountedStayToTheEndOrAreLeftOut) {
  WordAnalysis counted;
  AddWord(counted, "kabo", 1, "ka- bo");
  AddWord(counted, "to", 1);
  CalculateTeachingOrder(counted, false, true);
  EXPECT_EQ(*counted.teachingOrder, Graphemes({"t", "o", "a", "b", "k"}));
  EXPECT_EQ(counted.morphemesAsGraphemes->at("ka-"), (Words{"k", "a"}));
  EXPECT_EQ(counted.analysisMorphemes->at("ka-"), 1);

  WordAnalysis excluded = counted;
  CalculateTeachingOrder(excluded, true, true);
  EXPECT_EQ(*excluded.teachingOrder, Graphemes({"t", "o", "b"}));
  EXPECT_FALSE(excluded.graphemeUse->contains("k"));
  EXPECT_FALSE(excluded.graphemeExampleWords->contains("a"));
  EXPECT_FALSE(excluded.analysisMorphemes->contains("ka-"));
  EXPECT_EQ(excluded.wordsAsGraphemes->at("kabo"), (Words{"k", "a", "b", "o"}));
}

// A used word removes the root written like its affix without the hyphen: when "rebo" (re- bo)
// is used, the root "re" of the word "re" leaves too, so e drops to frequency 0.
TEST(CalculateTeachingOrderTest, UsedAffixRemovesRootWrittenLikeIt) {
  WordAnalysis state;
  AddWord(state, "rebo", 1, "re- bo");
  AddWord(state, "re", 5);
  AddWord(state, "ox", 1);
  CalculateTeachingOrder(state, true, true);
  // Round 1: r 5, e 5, b 1, o 2, x 1 -> b takes rebo, and the root re leaves with it.
  // Round 2: r 0, e 0, o 1, x 1 -> r takes re.  Then e (no words), then o takes ox, then x.
  EXPECT_EQ(*state.teachingOrder, Graphemes({"x", "o", "e", "r", "b"}));
  EXPECT_EQ(state.graphemeExampleWords->at("r"), (Words{"re"}));
  EXPECT_EQ(state.graphemeExampleWords->at("e"), Words{});
}

TEST(CalculateTeachingOrderTest, GraphemeMetOnlyInExcludedWordsGetsNoLessonButTakesItsWords) {
  WordAnalysis state;
  AddWord(state, "xo", 3, "", /*exclude=*/true);
  AddWord(state, "xa", 1);
  AddWord(state, "o", 2);
  AddWord(state, "ya", 1, "", /*exclude=*/true);
  CalculateTeachingOrder(state, true, true);
  // y has total 0 and frequency 1 (ya is excluded); a has 1 from xa. y is met later than x.
  EXPECT_EQ(state.graphemeUse->at("y"), 0);
  EXPECT_EQ(state.graphemeUse->at("x"), 1);
  EXPECT_EQ(state.graphemeUse->begin()->first, "x");  // met first, in an excluded word
  for (const LessonKey& entry : *state.teachingOrder) EXPECT_NE(entry, LessonKey("y"));
  EXPECT_TRUE(state.graphemeExampleWords->contains("y"));
  EXPECT_EQ(state.analysisMorphemes->at("xo"), 0);
}

TEST(CalculateTeachingOrderTest, EmptyMorphsHyphenatedKeysAndDigraphsInMorphs) {
  WordAnalysis state;
  state.digraphs = {"ng", "ngw"};
  AddWord(state, "re", 1, "re- ");
  AddWord(state, "ngwanga", 2, "ngwa -nga");
  AddWord(state, "x-ray", 1);
  CalculateTeachingOrder(state, false, true);

  EXPECT_EQ(state.digraphs, (Words{"ngw", "ng"}));  // sorted in the state itself
  EXPECT_EQ(state.morphemesAsGraphemes->at("re-"), (Words{"r", "e"}));
  EXPECT_EQ(state.morphemesAsGraphemes->at(""), Words{});
  EXPECT_EQ(state.analysisMorphemes->at(""), 1);
  EXPECT_EQ(state.morphemesAsGraphemes->at("-nga"), (Words{"ng", "a"}));
  EXPECT_EQ(state.morphemesAsGraphemes->at("ngwa"), (Words{"ngw", "a"}));
  EXPECT_EQ(state.morphemesAsGraphemes->at("x-ray"), (Words{"x", "-", "r", "a", "y"}));
  EXPECT_EQ(state.graphemeUse->at("a"), 5);
}

TEST(CalculateTeachingOrderTest, DiscardsSightWordLessonsAndTheirTextsKeepsLetterTexts) {
  WordAnalysis state = WorkedExample();
  state.teachingOrder = Order{LessonKey(1), LessonKey("m")};
  state.sightWords = std::vector<Words>{{"ba"}};
  state.lessonTexts.insert_or_assign(LessonKey(1), "sight");
  state.lessonTexts.insert_or_assign(LessonKey("m"), "letter");
  state.teachingOrderChanged = true;
  CalculateTeachingOrder(state, true, true);

  EXPECT_TRUE(state.sightWords->empty());
  EXPECT_FALSE(state.lessonTexts.contains(LessonKey(1)));
  EXPECT_EQ(state.lessonTexts.at(LessonKey("m")), "letter");
  EXPECT_FALSE(state.teachingOrderChanged);
}

// The editor's lesson key: a sight-word number is let go (it will name another lesson), a
// grapheme is kept.
TEST(CalculateTeachingOrderTest, LetsGoOfASelectedSightWordLessonOnly) {
  WordAnalysis state = WorkedExample();
  state.selectedGrapheme = LessonKey(1);
  CalculateTeachingOrder(state, true, true);
  EXPECT_FALSE(state.selectedGrapheme);
  state.selectedGrapheme = LessonKey("m");
  CalculateTeachingOrder(state, true, true);
  EXPECT_EQ(state.selectedGrapheme, LessonKey("m"));
}

TEST(CalculateTeachingOrderTest, EmptyTableGivesEmptyFieldsAndKeepsStaleFlag) {
  WordAnalysis state;
  EXPECT_FALSE(HasTeachingOrder(state));
  state.sightWords = std::vector<Words>{{"ba"}};
  state.lessonTexts.insert_or_assign(LessonKey(1), "sight");
  state.teachingOrderChanged = true;
  CalculateTeachingOrder(state, true, true);

  EXPECT_TRUE(HasTeachingOrder(state));
  EXPECT_TRUE(state.teachingOrder->empty());
  EXPECT_TRUE(state.graphemeUse->empty() && state.wordsAsGraphemes->empty() && state.graphemeExampleWords->empty());
  EXPECT_TRUE(state.sightWords->empty());
  EXPECT_TRUE(state.lessonTexts.empty());
  EXPECT_TRUE(state.teachingOrderChanged);
}

TEST(StoreTeachingOrderTest, RebuildsExampleWordsForTheGivenOrder) {
  WordAnalysis state = WorkedExample();
  CalculateTeachingOrder(state, true, true);
  const auto totals = *state.graphemeUse;
  StoreTeachingOrderBuildExampleWordsLists(
      state, {LessonKey("t"), LessonKey(1), LessonKey("a"), LessonKey("m"), LessonKey("i")});

  EXPECT_EQ(*state.teachingOrder,
            (Order{LessonKey("t"), LessonKey(1), LessonKey("a"), LessonKey("m"), LessonKey("i")}));
  EXPECT_EQ(state.graphemeExampleWords->at("i"), (Words{"mi", "ami", "ti"}));
  EXPECT_EQ(state.graphemeExampleWords->at("m"), (Words{"mama", "tam"}));
  EXPECT_EQ(state.graphemeExampleWords->at("a"), Words{});
  EXPECT_EQ(state.graphemeExampleWords->at("t"), Words{});
  EXPECT_EQ(*state.graphemeUse, totals);
}

TEST(StoreTeachingOrderTest, GraphemeLeftOutOfTheOrderKeepsItsListAndTakesNoWords) {
  WordAnalysis state;
  AddWord(state, "xo", 1, "", /*exclude=*/true);
  AddWord(state, "o", 1);
  CalculateTeachingOrder(state, true, true);
  ASSERT_EQ(*state.teachingOrder, Graphemes({"o"}));
  EXPECT_EQ(state.graphemeExampleWords->at("x"), (Words{"xo"}));

  StoreTeachingOrderBuildExampleWordsLists(state, *state.teachingOrder);
  EXPECT_EQ(state.graphemeExampleWords->at("o"), (Words{"o", "xo"}));
  EXPECT_EQ(state.graphemeExampleWords->at("x"), (Words{"xo"}));
}

// Rows map back by identity: a grapheme that itself begins with a dotted circle and a bare
// combining mark (shown after one) both keep their entries through a move.
TEST(TeachingOrderModifiedTest, RowsMapBackToTheirEntriesByIdentity) {
  WordAnalysis state;
  state.separateCombDiacritics = true;
  AddWord(state, "\u25CCa", 1);
  AddWord(state, "e\u0301", 2);
  CalculateTeachingOrder(state, true, true);
  const Order before = *state.teachingOrder;
  ASSERT_EQ(before.size(), 4u);

  ASSERT_TRUE(TeachingOrderModified(state, {3, 0, 2, 1}));
  EXPECT_EQ(*state.teachingOrder, (Order{before[3], before[0], before[2], before[1]}));
}

TEST(TeachingOrderModifiedTest, RefusesRowsThatAreNotAPermutation) {
  WordAnalysis state = WorkedExample();
  EXPECT_FALSE(TeachingOrderModified(state, {}));  // no teaching order yet
  CalculateTeachingOrder(state, true, true);
  const std::string before = testing_support::DescribeCalculation(state);
  for (const std::vector<size_t>& rows : {std::vector<size_t>{0, 1, 2}, {0, 1, 2, 2}, {0, 1, 2, 4}})
    EXPECT_FALSE(TeachingOrderModified(state, rows));
  EXPECT_EQ(testing_support::DescribeCalculation(state), before);
}

}  // namespace
}  // namespace boravin
