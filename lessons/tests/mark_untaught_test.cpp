// The marking pass: sections, new words, filter, circles, the write-back and the no-lesson case.
#include "lessons/core/mark_untaught.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "lessons/tests/marking_fixtures.h"

namespace boravin {
namespace {

using testing::kAcute;
using testing::StateWithOrder;
using Ranges = std::vector<CodePointRange>;

const std::string kCircle = "\u25CC";

TEST(MarkUntaughtTest, WorkedExampleMarksNewWordsRedLettersAndAnUntaughtAccentOnItsCircle) {
  const Marking m =
      MarkUntaught(testing::WorkedExampleState(), testing::kWorkedExampleText, testing::kSightWordRow, "");
  ASSERT_FALSE(m.writeBack);
  EXPECT_FALSE(m.circlesRemoved);
  // Shown text: a n g a ◌ ́ _ t i x _ k i _ n a n
  EXPECT_EQ(m.circles, std::vector<size_t>{4});
  EXPECT_EQ(m.untaught, (Ranges{{4, 6}, {7, 10}}));
  EXPECT_EQ(m.newWord, (Ranges{{0, 6}, {7, 10}, {11, 13}}));
  EXPECT_EQ(m.filter, Ranges{});
}

TEST(MarkUntaughtTest, RemarkingTheShownTextTakesItsCirclesOutAndGivesTheSameMarks) {
  const WordAnalysis state = testing::WorkedExampleState();
  const std::string shown = std::string("anga") + kCircle + kAcute + " tix ki nan";
  const Marking first = MarkUntaught(state, testing::kWorkedExampleText, testing::kSightWordRow, "");
  const Marking again = MarkUntaught(state, shown, testing::kSightWordRow, "");
  EXPECT_TRUE(again.circlesRemoved);
  EXPECT_EQ(again.circles, first.circles);
  EXPECT_EQ(again.untaught, first.untaught);
  EXPECT_EQ(again.newWord, first.newWord);
}

TEST(MarkUntaughtTest, ACircleTakesTheNewWordAndFilterMarksOfItsMark) {
  const Marking m =
      MarkUntaught(testing::WorkedExampleState(), testing::kWorkedExampleText, testing::kSightWordRow, kAcute);
  EXPECT_EQ(m.filter, (Ranges{{4, 6}}));
  EXPECT_EQ(m.newWord->front(), (CodePointRange{0, 6}));
}

TEST(MarkUntaughtTest, ATaughtMarkOnAnUntaughtLetterStandsBlackOnItsCircle) {
  const WordAnalysis state = StateWithOrder({std::string(kAcute), std::string("t")});
  const Marking m = MarkUntaught(state, std::string("t") + kAcute + "t", 0, "");
  EXPECT_EQ(m.circles, std::vector<size_t>{1});
  EXPECT_EQ(m.untaught, (Ranges{{0, 1}, {3, 4}}));
}

struct SectionCase {
  const char* name;
  std::vector<LessonKey> order;
  size_t row;
  std::string text;
  Ranges untaught;
  std::vector<std::string> extraBreaks = {};
};

void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.name; }

class SectionsTest : public ::testing::TestWithParam<SectionCase> {};

TEST_P(SectionsTest, MarksUntaughtRuns) {
  const SectionCase& c = GetParam();
  WordAnalysis state = StateWithOrder(c.order, {{"ki", "bo-"}});
  for (const std::string& b : c.extraBreaks) state.wordBreakChars.push_back(b);
  const Marking m = MarkUntaught(state, c.text, c.row, "");
  ASSERT_FALSE(m.writeBack);
  EXPECT_EQ(m.untaught, c.untaught);
  EXPECT_TRUE(m.circles.empty());
}

const std::string kA = "a", kN = "n", kNg = "ng", kK = "k", kI = "i", kT = "t", kE = "e";

std::string CaseName(const ::testing::TestParamInfo<SectionCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Cases, SectionsTest,
    ::testing::Values(
        SectionCase{"LongestGraphemeWins", {kA, kN, kNg}, 1, "nga nan", {{0, 2}}},
        SectionCase{"UnknownCharacterRedUpToNextTaughtGrapheme", {kA, kN}, 1, "a5xn a5", {{1, 3}, {6, 7}}},
        SectionCase{"BreaksBetweenUntaughtWordsStayBlack", {kA, kT}, 0, "tt  tt", {{0, 2}, {4, 6}}},
        SectionCase{"TabIsPartOfTheWordUnlessItBreaksWords", {kA, kT}, 0, "t\ta", {{0, 2}}},
        SectionCase{"TabInTheBreakListEndsTheWord", {kA, kT}, 0, "t\ta", {{0, 1}}, {"\t"}},
        SectionCase{"LineEndsAlwaysBreakWords", {kA, kT}, 0, "t\r\nt\na", {{0, 1}, {3, 4}}},
        SectionCase{"CapitalsMatchTheirLowerCase", {kA, kN, kT}, 1, "NAN Tan", {{4, 5}}},
        SectionCase{"SightWordSkippedWhole", {kA, 1, kI}, 1, "ki bo", {}},
        SectionCase{"SightWordOnlyAsAWholeWord", {kA, 1, kI, kK}, 1, "kiki", {{0, 4}}},
        SectionCase{"SightWordOfALaterLessonIsWalked", {kA, kI, 1, kK}, 1, "ki", {{0, 1}}},
        SectionCase{"UnmatchedAccentTakesItsLettersColour", {kA, kE, kE + kAcute}, 0, "e\u0300 a\u0300", {{0, 2}}},
        SectionCase{"UnmatchedAccentOnTaughtLetterStaysBlack", {kA, kE + kAcute}, 0, "a\u0300", {}},
        SectionCase{"GraphemeAcrossABreakDoesNotMatch", {kN, kA, "n'"}, 1, "n'a", {}, {"'"}},
        SectionCase{"NoGraphemesMakeEveryLetterRed", {1}, 0, "ab ki", {{0, 2}}},
        SectionCase{"EmptyText", {kA}, 0, "", {}},
        // Entries no calculation makes, as a damaged project could hold them.
        SectionCase{"EmptyGraphemeIsIgnored", {std::string(), kA}, 1, "ab", {{1, 2}}},
        SectionCase{"LessonNumberWithoutWordsTeachesNone", {kA, 5, 0}, 2, "ki a", {{0, 2}}}),
    CaseName);

TEST(MarkUntaughtTest, NewWordsAreThoseOfNoEarlierLessonText) {
  const WordAnalysis state = StateWithOrder({std::string("a"), std::string("n"), std::string("t")}, {},
                                            {{std::string("a"), "Ana"}, {std::string("n"), "nan\ntan"}});
  // Lesson n: only the text of lesson a is earlier; its words are compared in lower case.
  EXPECT_EQ(MarkUntaught(state, "ana NAN ANA nan", 1, "").newWord, (Ranges{{4, 7}, {12, 15}}));
  // Lesson t: "tan" is an earlier word, cut at the line feed.
  EXPECT_EQ(MarkUntaught(state, "tan nant", 2, "").newWord, (Ranges{{4, 8}}));
  // The first lesson has no earlier words.
  EXPECT_EQ(MarkUntaught(state, "ana ana", 0, "").newWord, (Ranges{{0, 3}, {4, 7}}));
}

TEST(MarkUntaughtTest, FilterMarksEveryOccurrenceWithoutOverlap) {
  const WordAnalysis state = StateWithOrder({std::string("a"), std::string("n")});
  struct Case {
    std::string filter;
    Ranges ranges;
  } cases[] = {
      {"A", {{0, 1}, {2, 3}, {5, 6}}}, {" an ", {{0, 2}, {5, 7}}}, {"a n", {{2, 5}}}, {"aa", {}}, {" \t", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(MarkUntaught(state, "ana nan", 0, c.filter).filter, c.ranges) << c.filter;
  EXPECT_EQ(MarkUntaught(state, "aaa", 0, "aa").filter, (Ranges{{0, 2}}));
}

TEST(MarkUntaughtTest, WithoutALessonTheWholeTextIsRedAndTheOtherMarksStay) {
  WordAnalysis noOrder;
  const std::string text = "an" + kCircle + kAcute;
  for (const Marking& m : {MarkUntaught(noOrder, text, 0, "a"),
                           MarkUntaught(StateWithOrder({std::string("a")}), text, std::nullopt, "a")}) {
    EXPECT_TRUE(m.circlesRemoved);
    EXPECT_EQ(m.untaught, (Ranges{{0, 3}}));
    EXPECT_FALSE(m.newWord);
    EXPECT_FALSE(m.filter);
    EXPECT_TRUE(m.circles.empty());
    EXPECT_FALSE(m.writeBack);
  }
}

TEST(MarkUntaughtTest, TextNotInNfdIsWrittenBackUnmarkedWithItsCaseKept) {
  const WordAnalysis state = StateWithOrder({std::string("a")});
  // Precomposed capital and small letters: decomposed, every capital kept.
  const Marking m = MarkUntaught(state, "\u00C9t\u00E9 " + kCircle + "A", 0, "");
  EXPECT_EQ(m.writeBack, std::string("E") + kAcute + "te" + kAcute + " " + kCircle + "A");
  EXPECT_FALSE(m.circlesRemoved);
  EXPECT_FALSE(m.untaught);
  EXPECT_FALSE(m.newWord);
  EXPECT_FALSE(m.counts);
  EXPECT_TRUE(m.circles.empty());
  // Decomposed text keeps the case typed and is marked at once; only the marking ignores case.
  // The dotted capital I lower-cases to a plain i, so it asks for nothing either.
  EXPECT_FALSE(MarkUntaught(state, "A\u0130", 0, "").writeBack);
}

TEST(MarkUntaughtTest, CirclesLeavingMarksOutOfOrderAskForAWriteBackAfterTheReset) {
  // Acute (class 230) before a circle and a grave below (class 220): canonical only with the circle.
  const std::string text = std::string("A") + kAcute + kCircle + "\u0316";
  const Marking m = MarkUntaught(StateWithOrder({std::string("a")}), text, 0, "");
  EXPECT_EQ(m.writeBack, std::string("A\u0316") + kAcute);
  EXPECT_TRUE(m.circlesRemoved);
  EXPECT_EQ(m.newWord, Ranges{});
  EXPECT_EQ(m.filter, Ranges{});
  EXPECT_FALSE(m.untaught);
}

TEST(MarkUntaughtTest, CountsWordsNewWordsAndWordsWithAnUntaughtLetter) {
  using Counts = Marking::WordCounts;
  // Worked example: angá (new, red accent), tix (new, red), ki (new sight word), nan (earlier).
  EXPECT_EQ(MarkUntaught(testing::WorkedExampleState(), testing::kWorkedExampleText, testing::kSightWordRow, "").counts,
            (Counts{4, 3, 2}));
  const WordAnalysis state =
      StateWithOrder({std::string("a"), std::string("n"), std::string("t")}, {}, {{std::string("a"), "ana"}});
  // Runs of breaks and a break at either end make no empty words; a repeated word counts each time.
  EXPECT_EQ(MarkUntaught(state, "  ana  tan\nnat nat ", 1, "").counts, (Counts{4, 3, 3}));
  EXPECT_EQ(MarkUntaught(state, "", 1, "").counts, (Counts{0, 0, 0}));
  // Without a lesson nothing is counted.
  EXPECT_FALSE(MarkUntaught(state, "ana", std::nullopt, "").counts);
}

}  // namespace
}  // namespace boravin
