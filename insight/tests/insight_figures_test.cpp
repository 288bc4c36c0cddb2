// The window's insight figures: one refresh gives the coverage, the warnings and the suggestions of
// the order as it stands, and a change of the texts is counted anew.
#include "insight/core/insight_figures.h"

#include <gtest/gtest.h>

#include "teaching/tests/teaching_state.h"

namespace boravin {
namespace {

using testing::TeachingState;

// Lessons a (ba), i (bi, bia), o (bo, ko, lo); the text holds 8 running words.
WordAnalysis ThreeLessons() {
  WordAnalysis state = TeachingState({{"a", {"ba"}}, {"i", {"bi", "bia"}}, {"o", {"bo", "ko", "lo"}}});
  state.fileNames = {"text.txt"};
  state.fileLines = {{"ba bi bi", "mu mu mu ko ko"}};
  return state;
}

std::vector<uint64_t> ReadableRunning(const InsightFigures& figures) {
  std::vector<uint64_t> running;
  for (const LessonCoverage& lesson : figures.Lessons()) running.push_back(lesson.readableRunning);
  return running;
}

std::vector<std::string> SuggestedWords(const InsightFigures& figures, size_t lesson, size_t limit) {
  std::vector<std::string> words;
  for (const SightWordSuggestion& suggestion : figures.Suggestions(lesson, limit)) words.push_back(suggestion.word);
  return words;
}

TEST(InsightFigures, EachRefreshFollowsTheOrderAndTheTexts) {
  WordAnalysis state = ThreeLessons();
  InsightFigures figures;
  figures.Refresh(state);
  EXPECT_EQ(figures.TotalRunningWords(), 8u);
  EXPECT_EQ(ReadableRunning(figures), (std::vector<uint64_t>{1, 3, 5}));
  // a and i have few example words; bia never occurs, so i still reads something new (bi).
  EXPECT_EQ(figures.Warnings(), (std::vector<LessonWarning>{{0, LessonWarningKind::kFewExampleWords},
                                                            {1, LessonWarningKind::kFewExampleWords}}));
  EXPECT_EQ(SuggestedWords(figures, 0, 10), (std::vector<std::string>{"mu", "bi", "ko"}));
  EXPECT_EQ(SuggestedWords(figures, 0, 2), (std::vector<std::string>{"mu", "bi"}));
  EXPECT_EQ(SuggestedWords(figures, 2, 10), (std::vector<std::string>{"mu"}));

  // The lessons reordered: o first reads ko, a after it nothing new.
  state.teachingOrder = {std::string("o"), std::string("a"), std::string("i")};
  figures.Refresh(state);
  EXPECT_EQ(ReadableRunning(figures), (std::vector<uint64_t>{2, 3, 5}));
  EXPECT_EQ(SuggestedWords(figures, 0, 10), (std::vector<std::string>{"mu", "bi", "ba"}));

  // Another line of text: the running words are counted again.
  state.fileLines[0].push_back("lo ba");
  figures.Refresh(state);
  EXPECT_EQ(figures.TotalRunningWords(), 10u);
  EXPECT_EQ(ReadableRunning(figures), (std::vector<uint64_t>{3, 5, 7}));
}

TEST(InsightFigures, NothingWithoutATeachingOrderOrBeyondItsEnd) {
  WordAnalysis state = ThreeLessons();
  InsightFigures figures;
  figures.Refresh(state);
  EXPECT_TRUE(SuggestedWords(figures, 3, 10).empty());
  state.teachingOrder.reset();
  figures.Refresh(state);
  EXPECT_TRUE(figures.Lessons().empty());
  EXPECT_TRUE(figures.Warnings().empty());
  EXPECT_TRUE(SuggestedWords(figures, 0, 10).empty());
  EXPECT_EQ(figures.TotalRunningWords(), 0u);
}

}  // namespace
}  // namespace boravin
