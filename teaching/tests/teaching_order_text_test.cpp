// The teaching-order export text, and its bytes as the export writes them.
#include "teaching/core/teaching_order_text.h"

#include <gtest/gtest.h>

#include "analysis/core/word_analysis.h"
#include "project/core/exports.h"
#include "teaching/core/sight_word_lessons.h"
#include "teaching/core/teaching_order.h"
#include "teaching/tests/word_table.h"

namespace boravin {
namespace {

// Calculates an order from a small word table, turns it into text with GetTeachingOrderText and,
// in two tests, into file bytes with ExportFileBytes. A lesson is one line of grapheme, total and
// example words, parted by tabs.
TEST(TeachingOrderTextTest, NoTextWithoutATeachingOrderAndEmptyForAnEmptyOne) {
  WordAnalysis state;
  EXPECT_FALSE(GetTeachingOrderText(state));
  // Calculating on an empty table makes the order present but empty, so the text is "" and the
  // file holds just the byte order mark.
  CalculateTeachingOrder(state, true, true);
  EXPECT_EQ(GetTeachingOrderText(state), "");
  EXPECT_EQ(ExportFileBytes(*GetTeachingOrderText(state), false, false), "\xEF\xBB\xBF");
}

TEST(TeachingOrderTextTest, LetterSightWordAndMarkLines) {
  WordAnalysis state;
  state.separateCombDiacritics = true;
  testing_support::AddWord(state, "e\u0301ta", 2);
  testing_support::AddWord(state, "ta", 3);
  testing_support::AddWord(state, "at", 1);
  CalculateTeachingOrder(state, true, true);
  ASSERT_EQ(*state.teachingOrder,
            (std::vector<LessonKey>{LessonKey("a"), LessonKey("t"), LessonKey("\u0301"), LessonKey("e")}));
  // Added after the calculation, which would discard it; position 2 puts it behind a and t.
  AddSightWordLesson(state, 2, {"ba", "bi"});

  EXPECT_EQ(*GetTeachingOrderText(state),
            "a\t6\t\n"
            "t\t6\tta  at\n"
            "StWds\t\tba  bi\n"
            "\u25CC\u0301\t2\t\n"
            "e\t2\te\u0301ta\n");
}

TEST(TeachingOrderTextTest, AllComposedInputIsWrittenComposed) {
  WordAnalysis state;
  testing_support::AddWord(state, "e\u0301", 1);
  CalculateTeachingOrder(state, true, true);
  EXPECT_EQ(ExportFileBytes(*GetTeachingOrderText(state), true, false), "\xEF\xBB\xBF\u00E9\t1\t\u00E9\n");
  // The literal is split because \xBF followed directly by e would be read as one longer hex
  // escape.
  EXPECT_EQ(ExportFileBytes(*GetTeachingOrderText(state), true, true),
            "\xEF\xBB\xBF"
            "e\u0301\t1\te\u0301\n");
}

}  // namespace
}  // namespace boravin
