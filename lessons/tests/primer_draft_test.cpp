// The primer draft's pages: each lesson's title, the words the Teaching Order list shows, its text.
#include "lessons/core/primer_draft.h"

#include <gtest/gtest.h>

#include "teaching/tests/teaching_state.h"

namespace boravin {
namespace {

TEST(PrimerDraftTest, OneEntryPerLessonWithItsTitleWordsAndText) {
  WordAnalysis state = testing::TeachingState({{"a", {"ama"}}, {"m", {"mama", "ma"}}, {"\u0301", {"ma\u0301"}}},
                                              {{"bo", "-ki"}}, {std::string("a"), std::string("m"), 1, 7, "\u0301"});
  state.lessonTexts.insert_or_assign(LessonKey(std::string("m")), "Mama ama.");
  state.lessonTexts.insert_or_assign(LessonKey(1), "Ki bo.");
  const std::vector<PrimerLesson> draft = BuildPrimerDraft(state);
  ASSERT_EQ(draft.size(), 5u);
  EXPECT_EQ(draft[0].heading, "Lesson 1: a");
  EXPECT_EQ(draft[0].words, "ama");  // shown without the bold of its grapheme
  EXPECT_EQ(draft[0].text, "");
  EXPECT_EQ(draft[1].words, "mama  ma");
  EXPECT_EQ(draft[1].text, "Mama ama.");
  EXPECT_EQ(draft[2].heading, "Lesson 3: Sight words");
  EXPECT_EQ(draft[2].words, "bo  -ki");
  EXPECT_EQ(draft[2].text, "Ki bo.");
  // A lesson number that names no list (as a damaged project could hold) teaches no word.
  EXPECT_EQ(draft[3].heading, "Lesson 4: Sight words");
  EXPECT_EQ(draft[3].words, "");
  // A lone mark is titled as the list shows it, on its dotted circle.
  EXPECT_EQ(draft[4].heading, "Lesson 5: \u25CC\u0301");
  EXPECT_EQ(draft[4].words, "ma\u0301");
}

TEST(PrimerDraftTest, NothingWithoutATeachingOrder) { EXPECT_TRUE(BuildPrimerDraft(WordAnalysis()).empty()); }

}  // namespace
}  // namespace boravin
