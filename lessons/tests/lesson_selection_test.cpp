// Selecting a lesson: the text being left is stored without circles, the new one comes in.
#include "lessons/core/lesson_selection.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "lessons/tests/marking_fixtures.h"

namespace boravin {
namespace {

using testing::StateWithOrder;

TEST(LessonSelectionTest, SelectingStoresTheTextBeingLeftAndLoadsTheNewLesson) {
  // The order holds both the number 1 and the string "1", two different keys with texts of their
  // own.
  WordAnalysis state =
      StateWithOrder({std::string("a"), 1, std::string("1")}, {{"bo"}}, {{1, "bo bo"}, {std::string("1"), "one"}});
  // Makes a the lesson being left, so the first selection has a key to store the editor's text
  // under.
  state.selectedGrapheme = std::string("a");

  LoadedLesson loaded = SelectLesson(state, "an\u25CC\u0301a", 1);
  EXPECT_EQ(*state.lessonTexts.find(LessonKey(std::string("a"))), "an\u0301a");
  EXPECT_EQ(state.selectedGrapheme, LessonKey(1));
  EXPECT_EQ(loaded.editorText, "bo bo");
  EXPECT_EQ(loaded.filterText, "");

  // The grapheme "1" is another lesson than the sight-word lesson number 1.
  loaded = SelectLesson(state, "bo", 2);
  // The call before made lesson number 1 the selected one, so "bo" replaces its "bo bo" and the
  // text of "1" stays "one".
  EXPECT_EQ(*state.lessonTexts.find(LessonKey(1)), "bo");
  EXPECT_EQ(loaded.editorText, "one");
  EXPECT_EQ(loaded.filterText, "1");

  // Going back to the first row loads what the first selection stored, already without its circle.
  loaded = SelectLesson(state, "one", 0);
  EXPECT_EQ(loaded.editorText, "an\u0301a");
  EXPECT_EQ(loaded.filterText, "a");
}

TEST(LessonSelectionTest, TextOfNoLessonIsNeverStored) {
  WordAnalysis state = StateWithOrder({std::string("a"), std::string("n")});
  const LoadedLesson loaded = SelectLesson(state, "typed before any lesson", 1);
  EXPECT_TRUE(state.lessonTexts.empty());
  EXPECT_EQ(loaded.editorText, "");
  EXPECT_EQ(loaded.filterText, "n");

  // Selecting row 1 above made n the selected lesson. With that cleared, a save is dropped even
  // though n is in the order.
  state.selectedGrapheme.reset();
  SaveLessonText(state, std::string("n"), "lost");
  EXPECT_TRUE(state.lessonTexts.empty());
}

TEST(LessonSelectionTest, ARowBeyondTheTeachingOrderIsRefused) {
  WordAnalysis noOrder;
  EXPECT_THROW(SelectLesson(noOrder, "", 0), std::out_of_range);
  WordAnalysis state = StateWithOrder({std::string("a")});
  // With one entry, row 1 is the first one past the end. The refused call must also leave the
  // selection unset.
  EXPECT_THROW(SelectLesson(state, "", 1), std::out_of_range);
  EXPECT_FALSE(state.selectedGrapheme);
}

}  // namespace
}  // namespace boravin
