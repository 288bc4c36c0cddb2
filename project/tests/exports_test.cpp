// Tests of the word-list export and of writing export files.
#include "project/core/exports.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include <fstream>
#include <sstream>

#include "analysis/core/word_analysis.h"
#include "analysis/tests/test_support.h"

namespace boravin {
namespace {

// Reads in binary mode so that the byte-order mark and line ends arrive as stored. A file that
// can't be opened yields an empty string, not an error.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Records compare field by field, greatest first: count, then divided by hand (yy), then excluded
// (zz), then the divided form, so ba, ab and a follow in falling order.
TEST(WordListExport, OrdersByRecordGreatestFirst) {
  WordAnalysis state;
  state.words["ab"] = {2, false, false, "ab", "<b>ab</b>"};
  state.words["a"] = {2, false, false, "a", "<b>a</b>"};
  state.words["ba"] = {2, false, false, "ba", "<b>ba</b>"};
  state.words["zz"] = {2, false, true, "zz", "<span foreground=\"gray\">zz</span>"};
  state.words["yy"] = {2, true, false, "y y", "<b>yy</b>"};
  state.words["top"] = {9, false, false, "top", "<b>top</b>"};
  state.words["c"] = {1, false, false, "c", "<b>c</b>"};
  EXPECT_EQ(GetWordListText(state), "top\t9\nyy\t2\nzz\t2\nba\t2\nab\t2\na\t2\nc\t1\n");
  // Once the state has an affix, each line gains the divided form as a third column. The first two
  // lines take 10 and 9 bytes, hence 19.
  state.affixes = {"-b"};
  EXPECT_EQ(GetWordListText(state).substr(0, 19), "top\t9\ttop\nyy\t2\ty y\n");
}

TEST(WordListExport, EqualRecordsKeepTheirOrderOfDiscovery) {
  WordAnalysis state;
  // Words divided by hand into the same form: the markup decides, compared as the text it shows
  // ("<" comes after ";", "&lt;" would not), then the order of discovery.
  state.words["q"] = {1, true, false, "x y", "<b>x;</b>"};
  state.words["p"] = {1, true, false, "x y", "<b>x;</b>"};
  // Added last but exported first: the text shown is "x<", and "<" (0x3C) is above ";" (0x3B).
  // Compared as raw markup, "&" (0x26) would put it last.
  state.words["r"] = {1, true, false, "x y", "<b>x&lt;</b>"};
  EXPECT_EQ(GetWordListText(state), "r\t1\nq\t1\np\t1\n");
}

TEST(ExportFile, NormalisesAsTheInputsWereAndStartsWithAByteOrderMark) {
  const std::string text = "e\u0301\t1\n";
  EXPECT_EQ(ExportFileBytes(text, false, false), "\xEF\xBB\xBF" + text);
  EXPECT_EQ(ExportFileBytes(text, false, true), "\xEF\xBB\xBF" + text);
  // Text is composed when the first flag is set and the second is not; the other three
  // combinations leave the decomposed bytes as they are.
  EXPECT_EQ(ExportFileBytes(text, true, false), "\xEF\xBB\xBF\u00E9\t1\n");
  EXPECT_EQ(ExportFileBytes(text, true, true), "\xEF\xBB\xBF" + text);
  EXPECT_EQ(ExportFileBytes("", true, false), "\xEF\xBB\xBF");
}

TEST(ExportFile, WritesOrReportsAndRemindsOfMixedEncodings) {
  testing::TempDir dir;
  testing::RecordingMessages messages;
  const std::string path = dir.Path("WordList.txt");
  ASSERT_TRUE(WriteFile(path, "a\t1\n", false, false, messages));
  // The literal is split because "a" is a hex digit and would otherwise be taken into the \xBF
  // escape.
  EXPECT_EQ(ReadAll(path), "\xEF\xBB\xBF" "a\t1\n");
  EXPECT_TRUE(messages.shown.empty());

  ASSERT_TRUE(WriteFile(path, "b\t2\n", true, true, messages));
  EXPECT_EQ(ReadAll(path), "\xEF\xBB\xBF" "b\t2\n");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "Encoding error");
  EXPECT_EQ(messages.shown[0].text,
            "Warning: This is a reminder that your input data has inconsistent encoding,\n"
            "with some characters composed and some decomposed. This data will be saved in\n"
            "decomposed format, which may be different than your original source files.");

  messages.shown.clear();
  // A missing folder is not created; the write fails with exactly one message.
  EXPECT_FALSE(WriteFile(dir.Path("no-such-folder/WordList.txt"), "c\n", false, false, messages));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "Error");
  EXPECT_EQ(messages.shown[0].icon, "dialog-error");
  // The system's reason follows on a line of its own.
  EXPECT_EQ(messages.shown[0].text, "Error. File could not be written.\nNo such file or directory");
}

TEST(ExportFile, AFailedWriteLeavesTheEarlierFile) {
  testing::TempDir dir;
  testing::RecordingMessages messages;
  const std::string path = dir.Path("TeachingOrder.txt");
  ASSERT_TRUE(WriteFile(path, "old\n", false, false, messages));
  // A file-size limit makes the write fail part-way, even for root.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error instead.
  const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 64;
  setrlimit(RLIMIT_FSIZE, &small);
  const bool written = WriteFile(path, std::string(1000, 'x'), false, false, messages);
  // The limit holds for the whole process, so it is lifted before the checks below read files or
  // print.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadAll(path), "\xEF\xBB\xBF" "old\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path("")), {}), 1);  // no temporary left
}

}  // namespace
}  // namespace boravin
