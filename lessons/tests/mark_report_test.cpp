// The command line's report of a lesson file: ranges, their order, the file's reading, errors.
#include "lessons/core/mark_report.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/core/unicode_text.h"
#include "lessons/tests/marking_fixtures.h"

namespace boravin {
namespace {

using testing::StateWithOrder;

TEST(MarkReportTest, WorkedExampleReportsRunsInTheShownTextByStartThenKind) {
  EXPECT_EQ(MarkLessonFile(testing::WorkedExampleState(), testing::kSightWordRow, testing::kWorkedExampleText),
            "newWord\t0\t6\n"
            "untaught\t4\t6\n"
            "circle\t4\t5\n"
            "untaught\t7\t10\n"
            "newWord\t7\t10\n"
            "newWord\t11\t13\n");
}

TEST(MarkReportTest, AFileNotInLowerCaseNfdIsReportedAsWrittenBack) {
  // A byte-order mark, then T and a precomposed á: shown as "ta◌́" once written back.
  const WordAnalysis state = StateWithOrder({std::string("a"), std::string("\u0301"), std::string("t")});
  EXPECT_EQ(MarkLessonFile(state, 0, "\xEF\xBB\xBFT\u00E1"),
            "untaught\t0\t1\n"
            "newWord\t0\t4\n"
            "untaught\t2\t4\n"
            "circle\t2\t3\n");
}

TEST(MarkReportTest, EachFileIsMarkedAloneAndTheStateKeepsItsTexts) {
  const WordAnalysis state = StateWithOrder({std::string("a"), std::string("n")}, {}, {{std::string("n"), "old"}});
  EXPECT_EQ(MarkLessonFile(state, 0, "aa"), "newWord\t0\t2\n");
  // The file of lesson a above did not become its text: "aa" is still new at lesson n.
  EXPECT_EQ(MarkLessonFile(state, 1, "aa"), "newWord\t0\t2\n");
  EXPECT_EQ(state.lessonTexts.size(), 1u);
  EXPECT_EQ(*state.lessonTexts.find(LessonKey(std::string("n"))), "old");
  EXPECT_FALSE(state.selectedGrapheme);
}

// The file stands in for the lesson's stored text wherever that text is read: an order that names
// the same lesson twice (a hand-made project) finds the file's words at the earlier entry.
TEST(MarkReportTest, TheFileIsTheLessonsTextAtEveryEntryOfItsKey) {
  const WordAnalysis state =
      StateWithOrder({std::string("a"), std::string("n"), std::string("a")}, {}, {{std::string("a"), "stored"}});
  EXPECT_EQ(MarkLessonFile(state, 2, "ana"), "");
  EXPECT_EQ(MarkLessonFile(state, 1, "ana"), "newWord\t0\t3\n");
}

TEST(MarkReportTest, RefusesLessonsOutOfRangeAndBytesThatAreNotUtf8) {
  const WordAnalysis state = StateWithOrder({std::string("a")});
  EXPECT_THROW(MarkLessonFile(state, 1, "a"), MarkFileError);
  EXPECT_THROW(MarkLessonFile(WordAnalysis(), 0, "a"), MarkFileError);
  for (const char* bytes : {"\xC0\xAF", "a\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xE2\x82"})
    EXPECT_THROW(MarkLessonFile(state, 0, bytes), MarkFileError) << bytes;
  EXPECT_EQ(MarkLessonFile(state, 0, ""), "");
}

// The report lets at most two write-backs run; that holds because lower-casing any code point and
// decomposing the result gives code points that lower-casing leaves alone.
TEST(MarkReportTest, LowerCaseNfdIsStableUnderLowerCasing) {
  for (char32_t c = 0; c < 0x110000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string decomposed = ToNFD(Utf8(ToLowerSimple(c)));
    ASSERT_EQ(ToLowerSimple(decomposed), decomposed) << std::hex << static_cast<uint32_t>(c);
  }
}

}  // namespace
}  // namespace boravin
