// The undo history of a lesson text: steps as runs of typing and deleting, undo and redo, and the
// edits that must leave it as it is.
#include "lessons/core/lesson_edit_history.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/core/unicode_text.h"

namespace boravin {
namespace {

// Types the texts one after another, each as the whole new text.
void Edit(LessonEditHistory& history, std::initializer_list<const char*> texts) {
  for (const char* text : texts) history.RecordEdit(ToU32(text));
}

std::string Text(const LessonEditHistory& history) { return ToUtf8(history.Text()); }

// Undoes every step, collecting the text after each.
std::vector<std::string> UndoAll(LessonEditHistory& history) {
  std::vector<std::string> texts;
  while (history.CanUndo()) {
    history.Undo();
    texts.push_back(Text(history));
  }
  return texts;
}

TEST(LessonEditHistoryTest, EachWordTypedAndEachRunOfDeletingIsOneStep) {
  LessonEditHistory history;
  Edit(history, {"t", "ta", "tan", "tan ", "tan a", "tan an"});
  Edit(history, {"tan a", "tan "});  // backspace twice
  Edit(history, {"tan", "ta"});      // and on, across the space
  Edit(history, {"ta\n", "ta\nb"});  // typing after deleting, a line end and a letter
  EXPECT_EQ(UndoAll(history), (std::vector<std::string>{"ta", "tan an", "tan", ""}));
}

TEST(LessonEditHistoryTest, ForwardDeletionsMergeAndAPasteOrAReplacementStandsAlone) {
  LessonEditHistory history(ToU32("abcdef"));
  Edit(history, {"acdef", "adef"});  // Delete twice at one place
  Edit(history, {"aXYdef"});         // a paste
  Edit(history, {"aXYZ"});           // a selection replaced by one letter
  Edit(history, {"aXYZW"});          // not continuing a replacement
  EXPECT_EQ(UndoAll(history), (std::vector<std::string>{"aXYZ", "aXYdef", "adef", "abcdef"}));
}

TEST(LessonEditHistoryTest, TypingElsewhereOrAfterACloseStartsANewStep) {
  LessonEditHistory history;
  Edit(history, {"a", "ab"});
  Edit(history, {"xab"});  // typed at the start
  history.CloseStep();
  Edit(history, {"xabc"});
  EXPECT_EQ(UndoAll(history), (std::vector<std::string>{"xab", "ab", ""}));
}

TEST(LessonEditHistoryTest, UndoAndRedoGiveTheCursorAndANewEditForgetsTheRedo) {
  LessonEditHistory history;
  Edit(history, {"a", "an", "an ", "an t"});
  EXPECT_EQ(history.Undo(), 2u);  // " t" taken back: the cursor after "an"
  EXPECT_EQ(Text(history), "an");
  EXPECT_EQ(history.Undo(), 0u);
  EXPECT_TRUE(history.CanRedo());
  EXPECT_EQ(history.Redo(), 2u);
  EXPECT_EQ(history.Redo(), 4u);
  EXPECT_EQ(Text(history), "an t");
  EXPECT_FALSE(history.CanRedo());
  history.Undo();
  Edit(history, {"ann"});
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(UndoAll(history), (std::vector<std::string>{"an", ""}));
}

TEST(LessonEditHistoryTest, TheSameTextAgainRecordsNothingAndKeepsTheRun) {
  LessonEditHistory history;
  Edit(history, {"e", "e\u0301"});
  Edit(history, {"e\u0301"});  // the write-back of the NFD form, already held
  Edit(history, {"e\u0301t"});
  EXPECT_EQ(UndoAll(history), (std::vector<std::string>{""}));
  EXPECT_THROW(history.Undo(), std::logic_error);
}

}  // namespace
}  // namespace boravin
