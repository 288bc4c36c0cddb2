// Reading coverage per lesson, sight-word suggestions and lesson warnings on small texts whose
// figures can be counted by hand, and the report texts made from them.
#include "insight/core/reading_coverage.h"

#include <gtest/gtest.h>

#include "analysis/core/break_class.h"
#include "insight/core/insight_reports.h"
#include "insight/core/lesson_warnings.h"
#include "insight/core/running_words.h"
#include "insight/core/sight_word_suggestions.h"
#include "teaching/tests/teaching_state.h"

namespace boravin {
namespace {

using testing::TeachingState;

WordAnalysis WithLines(WordAnalysis state, std::vector<std::vector<std::string>> files,
                       std::vector<std::string> extraBreaks = {}) {
  state.fileLines = std::move(files);
  state.fileNames.resize(state.fileLines.size(), "text.txt");
  for (std::string& c : extraBreaks) state.wordBreakChars.push_back(std::move(c));
  return state;
}

RunningWords WordsOf(const WordAnalysis& state) {
  return RunningWords(state.fileLines, BreakClass(state.wordBreakChars));
}

// Lessons a (ba), i (bi), then sight words "lo", then o (bo, ko); the text holds 10 running
// words, 5 of them distinct.
WordAnalysis FourLessons() {
  return WithLines(TeachingState({{"a", {"ba"}}, {"i", {"bi"}}, {"o", {"bo", "ko"}}}, {{"lo"}},
                                 {std::string("a"), std::string("i"), 1, std::string("o")}),
                   {{"Ba bi, lo lo.", "ba BO ba"}, {"mu\tmu ba"}}, {",", "."});
}

TEST(RunningWords, EveryWordElementLowerCasedInOrderOfFirstOccurrence) {
  const WordAnalysis state = WithLines(WordAnalysis(), {{"Ba-ba 12 - \xC4\xB0ki\tBA", "ba-ba"}, {"STRASSE"}}, {"-"});
  const RunningWords words = WordsOf(state);
  // A run of digits is a running word too; a capital I with dot above lower-cases to i and a
  // combining dot (the full mapping).
  const std::vector<std::pair<std::string, uint64_t>> expected = {
      {"ba", 5}, {"12", 1}, {"i\xCC\x87ki", 1}, {"strasse", 1}};
  ASSERT_EQ(words.Distinct(), expected.size());
  for (size_t id = 0; id < expected.size(); ++id) {
    EXPECT_EQ(words.Word(id), expected[id].first);
    EXPECT_EQ(words.Count(id), expected[id].second) << expected[id].first;
  }
  EXPECT_EQ(words.Total(), 8u);
  EXPECT_EQ(words.Find("ba"), 0u);
  EXPECT_FALSE(words.Find("BA"));
}

TEST(ReadingCoverage, GrowsLessonByLessonAndCountsSightWords) {
  const WordAnalysis state = FourLessons();
  const RunningWords words = WordsOf(state);
  ASSERT_EQ(words.Total(), 10u);
  ASSERT_EQ(words.Distinct(), 5u);  // ba bi lo bo mu
  const ReadingCoverage coverage(state, words);
  const std::vector<std::array<uint64_t, 3>> expected = {{4, 1, 1}, {5, 2, 1}, {7, 3, 1}, {8, 4, 1}};
  ASSERT_EQ(coverage.Lessons().size(), expected.size());
  for (size_t r = 0; r < expected.size(); ++r) {
    const LessonCoverage& lesson = coverage.Lessons()[r];
    EXPECT_EQ((std::array<uint64_t, 3>{lesson.readableRunning, lesson.readableDistinct, lesson.newDistinct}),
              expected[r])
        << "lesson " << r + 1;
  }
}

TEST(ReadingCoverage, ASightWordLessonChangesWhatIsReadableFromItsPlaceOn) {
  WordAnalysis state = FourLessons();
  // The sight words "mu" and "lo" before lesson i instead of lo alone after it.
  state.sightWords = std::vector<std::vector<std::string>>{{"mu", "lo"}};
  state.teachingOrder = {std::string("a"), 1, std::string("i"), std::string("o")};
  const RunningWords words = WordsOf(state);
  const ReadingCoverage coverage(state, words);
  std::vector<uint64_t> running;
  for (const LessonCoverage& lesson : coverage.Lessons()) running.push_back(lesson.readableRunning);
  EXPECT_EQ(running, (std::vector<uint64_t>{4, 8, 9, 10}));
  EXPECT_EQ(*GetCoverageText(state),
            "lesson\tentry\trunning\trunning_percent\tdistinct\tdistinct_percent\tnew\n"
            "1\ta\t4\t40.0\t1\t20.0\t1\n"
            "2\t\u2686\u2686\t8\t80.0\t3\t60.0\t2\n"
            "3\ti\t9\t90.0\t4\t80.0\t1\n"
            "4\to\t10\t100.0\t5\t100.0\t1\n");
}

TEST(ReadingCoverage, AWordTaughtTwiceIsNewOnlyWhereItIsFirstTaught) {
  WordAnalysis state = FourLessons();
  state.sightWords = std::vector<std::vector<std::string>>{{"bo", "ba"}};
  const ReadingCoverage coverage(state, WordsOf(state));
  EXPECT_EQ(coverage.Lessons()[2].newDistinct, 1u);  // bo; ba was taught in lesson 1
  EXPECT_EQ(coverage.Lessons()[3].newDistinct, 0u);  // bo again, ko never in the text
  EXPECT_EQ(coverage.Lessons()[3].readableRunning, coverage.Lessons()[2].readableRunning);
}

TEST(CoverageText, MarksLeadingMarksAndHasNoLessonsWithoutAnOrder) {
  WordAnalysis marked = WithLines(TeachingState({{"\xCC\x81", {"e\xCC\x81"}}}), {});
  EXPECT_EQ(*GetCoverageText(marked),
            "lesson\tentry\trunning\trunning_percent\tdistinct\tdistinct_percent\tnew\n"
            "1\t\u25CC\xCC\x81\t0\t0.0\t0\t0.0\t0\n");  // no running words: every percentage 0.0
  EXPECT_FALSE(GetCoverageText(WordAnalysis()));
  EXPECT_FALSE(GetSightWordSuggestionLines(WordAnalysis(), 0, 3));
  EXPECT_FALSE(GetLessonWarningsText(WordAnalysis()));
}

TEST(Percentage, OneDecimalRoundedAsPrintfDoes) {
  const struct {
    uint64_t part, whole;
    const char* expected;
  } cases[] = {{0, 0, "0.0"},   {5, 0, "0.0"},       {1, 3, "33.3"},
               {2, 3, "66.7"},  {1, 8, "12.5"},      {1, 16, "6.2"},  // 6.25 is exact in binary and rounds to even
               {3, 3, "100.0"}, {1, 1000000, "0.0"}, {1, 1999, "0.1"}};
  for (const auto& c : cases) EXPECT_EQ(Percentage(c.part, c.whole), c.expected) << c.part << "/" << c.whole;
}

TEST(SuggestSightWords, MostFrequentUnreadableWordsTiesInOrderOfFirstOccurrence) {
  // After lesson 1 (ba): ki 3, then lo, mu and su 2 each in that order of first occurrence.
  const WordAnalysis state =
      WithLines(TeachingState({{"a", {"ba"}}, {"u", {"mu"}}}), {{"lo mu ba ki", "su ki ba", "mu ki su lo"}});
  const RunningWords words = WordsOf(state);
  const ReadingCoverage coverage(state, words);
  const auto words0 = [&](size_t lesson, size_t limit) {
    std::vector<std::string> out;
    for (const SightWordSuggestion& s : SuggestSightWords(words, coverage, lesson, limit)) out.push_back(s.word);
    return out;
  };
  EXPECT_EQ(words0(0, 10), (std::vector<std::string>{"ki", "lo", "mu", "su"}));
  EXPECT_EQ(words0(0, 2), (std::vector<std::string>{"ki", "lo"}));
  EXPECT_EQ(words0(1, 10), (std::vector<std::string>{"ki", "lo", "su"}));  // mu is readable at lesson 2
  EXPECT_TRUE(words0(0, 0).empty());
  EXPECT_EQ(*GetSightWordSuggestionLines(state, 0, 2), "ki\t3\t27.3\nlo\t2\t18.2\n");
}

TEST(LessonWarnings, EachKindInLessonOrderAndSightWordLessonsNone) {
  // a: no example words; i: two, and nothing new to read (neither is in the text); o: three
  // words, one of them new; the sight-word lesson has no example words and gets no warning.
  const WordAnalysis state =
      WithLines(TeachingState({{"a", {}}, {"i", {"bi", "ki"}}, {"o", {"bo", "ko", "lo"}}, {"e", {"be"}}}, {{"zu"}},
                              {std::string("a"), std::string("i"), 1, std::string("o"), std::string("e")}),
                {{"bo bo ko be"}});
  const ReadingCoverage coverage(state, WordsOf(state));
  const std::vector<LessonWarning> expected = {{0, LessonWarningKind::kNoExampleWords},
                                               {0, LessonWarningKind::kNoNewReading},
                                               {1, LessonWarningKind::kFewExampleWords},
                                               {1, LessonWarningKind::kNoNewReading},
                                               {4, LessonWarningKind::kFewExampleWords}};
  EXPECT_EQ(FindLessonWarnings(state, coverage), expected);
  EXPECT_EQ(*GetLessonWarningsText(state),
            "1\ta\tno-example-words\n1\ta\tno-new-reading\n2\ti\tfew-example-words\n2\ti\tno-new-reading\n"
            "5\te\tfew-example-words\n");
}

}  // namespace
}  // namespace boravin
