// Sight-word lessons: numbers, lists and lesson texts kept in step through insert, edit, remove.
#include "teaching/core/sight_word_lessons.h"

#include <gtest/gtest.h>

#include "analysis/core/word_analysis.h"

namespace boravin {
namespace {

using Order = std::vector<LessonKey>;
using List = std::vector<std::string>;

// Checks adding, editing and removing sight-word lessons on small states built by hand. Such a
// lesson is a number n in the teaching order, with its words at sightWords[n - 1] and its text
// under the key n, so a removal has to shift the higher numbers down in three places at once. The
// tests go through rows of the order, which differ from lesson numbers. Setup steps mark the data
// as changed, so several tests clear dataChanged before the call they examine.
WordAnalysis TwoLetterLessons() {
  WordAnalysis state;
  state.teachingOrder = Order{LessonKey("a"), LessonKey("b")};
  state.sightWords.emplace();
  return state;
}

// Three lessons inserted each above the one before: numbers 3, 2, 1 from the top.
WordAnalysis ThreeStackedLessons() {
  WordAnalysis state = TwoLetterLessons();
  // Row 1 is where the new lesson lands, pushing the earlier ones down: a 1 b, then a 2 1 b, then
  // a 3 2 1 b. The call returns the new lesson's number.
  EXPECT_EQ(AddSightWordLesson(state, 1, {"one"}), 1);
  EXPECT_EQ(AddSightWordLesson(state, 1, {"two"}), 2);
  EXPECT_EQ(AddSightWordLesson(state, 1, {"three"}), 3);
  return state;
}

TEST(SightWordLessonsTest, InsertedLessonsAreNumberedByCountNotPlace) {
  const WordAnalysis state = ThreeStackedLessons();
  EXPECT_EQ(*state.teachingOrder, (Order{LessonKey("a"), LessonKey(3), LessonKey(2), LessonKey(1), LessonKey("b")}));
  // The lists follow the numbers, not the rows, so "one" comes first although its lesson stands
  // lowest.
  EXPECT_EQ(*state.sightWords, (std::vector<List>{{"one"}, {"two"}, {"three"}}));
  EXPECT_TRUE(state.dataChanged);
}

TEST(SightWordLessonsTest, AddDoesNothingWithoutSelectionRowsOrWords) {
  WordAnalysis state = TwoLetterLessons();
  // The refusals in turn: no selected row, no words, a row past the end, and row 0 of an order
  // that has no rows.
  EXPECT_FALSE(AddSightWordLesson(state, std::nullopt, {"ba"}));
  EXPECT_FALSE(AddSightWordLesson(state, 0, {}));
  EXPECT_FALSE(AddSightWordLesson(state, 3, {"ba"}));
  WordAnalysis empty;
  empty.teachingOrder.emplace();
  EXPECT_FALSE(AddSightWordLesson(empty, 0, {"ba"}));
  EXPECT_FALSE(state.dataChanged || empty.dataChanged);
  EXPECT_TRUE(state.sightWords->empty());
}

TEST(SightWordLessonsTest, RemovingRenumbersLessonsAndTheirTexts) {
  WordAnalysis state = ThreeStackedLessons();
  // The texts go in out of numerical order, so the renumbering cannot depend on the sequence of
  // the keys.
  state.lessonTexts.insert_or_assign(LessonKey(3), "text of three");
  state.lessonTexts.insert_or_assign(LessonKey("a"), "text of a");
  state.lessonTexts.insert_or_assign(LessonKey(1), "text of one");
  state.lessonTexts.insert_or_assign(LessonKey(2), "text of two");
  // Selects the lesson about to be removed; the selection must be empty afterwards, not pass to
  // the lesson that takes over number 1.
  state.selectedGrapheme = LessonKey(1);
  state.dataChanged = false;

  // Row 3 holds lesson 1. Lessons 3 and 2 become 2 and 1, and their lists and texts move along.
  EXPECT_EQ(RemoveSightWordLesson(state, 3), 1);
  EXPECT_EQ(*state.teachingOrder, (Order{LessonKey("a"), LessonKey(2), LessonKey(1), LessonKey("b")}));
  EXPECT_EQ(*state.sightWords, (std::vector<List>{{"two"}, {"three"}}));
  EXPECT_EQ(state.lessonTexts.at(LessonKey(2)), "text of three");
  EXPECT_EQ(state.lessonTexts.at(LessonKey(1)), "text of two");
  EXPECT_EQ(state.lessonTexts.at(LessonKey("a")), "text of a");
  // Four texts less the removed one; a leftover under key 3 would make this fail.
  EXPECT_EQ(state.lessonTexts.size(), 3u);
  EXPECT_FALSE(state.selectedGrapheme);
  EXPECT_TRUE(state.dataChanged);
}

TEST(SightWordLessonsTest, RemovedTextIsNotInheritedByRenumberedOrNewLessons) {
  WordAnalysis state = TwoLetterLessons();
  AddSightWordLesson(state, 0, {"one"});
  // The order is now 2, 1, a, b, and just lesson 1 is given a text.
  AddSightWordLesson(state, 0, {"two"});
  state.lessonTexts.insert_or_assign(LessonKey(1), "text of one");

  EXPECT_EQ(RemoveSightWordsFromTeachingOrder(state, 1), 1);
  EXPECT_FALSE(state.lessonTexts.contains(LessonKey(1)));  // the former lesson 2 had no text
  // One list remains after the removal, so the new lesson gets number 2. Neither lesson may pick
  // up the deleted text.
  EXPECT_EQ(AddSightWordLesson(state, 0, {"new"}), 2);
  EXPECT_TRUE(state.lessonTexts.empty());
}

TEST(SightWordLessonsTest, RemoveOnALetterLessonChangesNothing) {
  WordAnalysis state = ThreeStackedLessons();
  state.dataChanged = false;
  const Order before = *state.teachingOrder;
  // Row 0 is a letter and row 99 is past the end; both are refused without marking the data as
  // changed.
  EXPECT_FALSE(RemoveSightWordLesson(state, 0));
  EXPECT_FALSE(RemoveSightWordLesson(state, 99));
  EXPECT_EQ(*state.teachingOrder, before);
  EXPECT_FALSE(state.dataChanged);
}

TEST(SightWordLessonsTest, EditReplacesWordsOrRemovesOnEmptyList) {
  WordAnalysis state = ThreeStackedLessons();
  state.lessonTexts.insert_or_assign(LessonKey(2), "text of two");
  state.dataChanged = false;

  // Row 2 happens to hold lesson 2, whose words are at index 1. Editing replaces the words and
  // leaves number, place and text alone.
  EXPECT_EQ(EditSightWordLesson(state, 2, {"deux", "zwei"}), SightWordEdit::kEdited);
  EXPECT_EQ((*state.sightWords)[1], (List{"deux", "zwei"}));
  EXPECT_EQ(state.lessonTexts.at(LessonKey(2)), "text of two");
  EXPECT_EQ((*state.teachingOrder)[2], LessonKey(2));
  EXPECT_TRUE(state.dataChanged);

  state.dataChanged = false;
  // An empty list removes the lesson with the same renumbering as a direct removal: the text of
  // lesson 2 is then found under 1.
  EXPECT_EQ(EditSightWordLesson(state, 3, {}), SightWordEdit::kRemoved);  // lesson 1
  EXPECT_EQ(*state.teachingOrder, (Order{LessonKey("a"), LessonKey(2), LessonKey(1), LessonKey("b")}));
  EXPECT_EQ(state.lessonTexts.at(LessonKey(1)), "text of two");
  EXPECT_TRUE(state.dataChanged);

  EXPECT_EQ(EditSightWordLesson(state, 0, {"x"}), SightWordEdit::kNotASightWordLesson);
}

// A suggested word goes at the end of the typed text, as the dialog separates its words, and only
// when the text, read as the dialog reads it, does not hold it yet.
TEST(SightWordLessonsTest, ASuggestedWordIsAddedOnceWithTheDialogsSeparator) {
  // A space goes in only when the text is not empty and does not already end in white space. Lower
  // case and NFD serve the comparison alone: the typed text comes back as it was, as "Bi BA"
  // shows.
  const struct {
    std::string typed, word, expected;
  } cases[] = {
      {"", "ba", "ba"},
      {"bi", "ba", "bi ba"},
      {"bi  ", "ba", "bi  ba"},
      {"bi\n", "ba", "bi\nba"},
      {"   ", "ba", "   ba"},
      {"Bi BA", "ba", "Bi BA"},            // the dialog lower-cases what is typed
      {"b\u00e1", "ba\u0301", "b\u00e1"},  // and puts it in NFD
      {"bab", "ba", "bab ba"},             // a longer word is another word
      {"bi ba bi", "ba", "bi ba bi"},      // a refused list keeps its text too
  };
  for (const auto& [typed, word, expected] : cases) {
    EXPECT_EQ(WithSightWordAdded(typed, word), expected) << typed << " + " << word;
  }
}

}  // namespace
}  // namespace boravin
