// Tests of boravin-cli as a user runs it: exit statuses, messages and the bytes it writes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analysis/tests/test_support.h"
#include "tests/cli_runner.h"

namespace boravin {
namespace {

using testing::RunCli;
using ::testing::HasSubstr;

const std::string kBom = "\xEF\xBB\xBF";

TEST(Cli, UsageErrorsExitWithTwo) {
  const std::vector<std::vector<std::string>> commands{
      {"--no-such-option"},
      {"--word-list"},
      {"--sfm-ignore", "id", "--sfm-only", "lx"},
      {"--sfm-keep-markers=yes"},
      {"--phrases", "2x"},
      {"--mark", "+1", "f.txt"},
      {"--affixes", "a-", "--affixes", "b-"},
  };
  for (const auto& args : commands) {
    const auto result = RunCli(args);
    EXPECT_EQ(result.exitCode, 2) << args[0];
    EXPECT_THAT(result.err, HasSubstr("Usage: boravin-cli")) << args[0];
    EXPECT_TRUE(result.out.empty());
  }
}

TEST(Cli, WordListGoesToStandardOutputWithItsByteOrderMark) {
  testing::TempDir dir;
  const std::string text = dir.Write("a.txt", "Kelatu bé kelatu\n");
  const auto result = RunCli({"--word-list", "-", text});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // Stored in NFD, written back in NFC since the input was all composed.
  EXPECT_EQ(result.out, kBom + "kelatu\t2\nb\u00E9\t1\n");
}

TEST(Cli, OutputsAreWrittenInCommandLineOrderAfterAllInputs) {
  testing::TempDir dir;
  const std::string a = dir.Write("a.txt", "x-ray ok\n");
  const std::string b = dir.Write("b.txt", "ok\n");
  const std::string list = dir.Path("list.txt");
  const auto result = RunCli({"--word-list=" + list, a, "--affixes=-ray", "--word-breaking", "", "--word-forming",
                              "-", "--word-list", "-", b});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, kBom + "ok\t2\tok\nx-ray\t1\tx- -ray\n");
  EXPECT_THAT(result.err, HasSubstr("Reprocessing texts"));
  std::ifstream in(list, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, result.out);
}

TEST(Cli, FailuresExitWithOneAndWriteNothing) {
  testing::TempDir dir;
  const std::string text = dir.Write("a.txt", "ba\n");
  const std::string list = dir.Path("list.txt");
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const std::vector<Case> cases{
      {{"--word-list", list, text, dir.Path("missing.txt")}, "Error. File could not be read."},
      {{"--word-list", list, text, "--affixes", "-a-"}, "Please try again."},
      {{"--word-list", list, text, "--word-breaking", "q"}, "\"q\" is in neither list"},
  };
  for (const Case& c : cases) {
    const auto result = RunCli(c.args);
    EXPECT_EQ(result.exitCode, 1) << c.message;
    EXPECT_THAT(result.err, HasSubstr(c.message));
    EXPECT_FALSE(std::filesystem::exists(list)) << c.message;
  }
  const auto unwritable = RunCli({"--word-list", dir.Path("no/such/folder.txt"), text});
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_THAT(unwritable.err, HasSubstr("Error. File could not be written."));
}

TEST(Cli, SfmAnswersApplyToEverySfmText) {
  testing::TempDir dir;
  const std::string sfm = dir.Write("d.sfm", "\\lx bala\n\\ge stick\n\\lx kolo\n\\ge leg\n\\lx bala\n\\ps n\n");
  const auto shown = RunCli({"--word-list", "-", sfm});  // the dictionary preset keeps lx, pdv, xv
  EXPECT_EQ(shown.out, kBom + "bala\t2\nkolo\t1\n");
  const auto ignoring = RunCli({"--sfm-ignore", "\\lx ps", "--word-list", "-", sfm});
  EXPECT_EQ(ignoring.out, kBom + "stick\t1\nleg\t1\n");
  const auto keeping = RunCli({"--sfm-keep-markers", "--word-list", "-", sfm});
  EXPECT_EQ(keeping.out, kBom + "lx\t3\nge\t2\nbala\t2\nstick\t1\nps\t1\nn\t1\nleg\t1\nkolo\t1\n");
}

TEST(Cli, MixedEncodingsWarnAndRemindOnStandardError) {
  testing::TempDir dir;
  const std::string composed = dir.Write("a.txt", "\u00E9\n");
  const std::string decomposed = dir.Write("b.txt", "e\u0301\n");
  const auto result = RunCli({"--word-list", "-", composed, decomposed});
  ASSERT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, kBom + "e\u0301\t2\n");
  EXPECT_THAT(result.err, HasSubstr("inconsistent encoding, with some characters composed\n"));
  EXPECT_THAT(result.err, HasSubstr("This is a reminder"));
}

}  // namespace
}  // namespace boravin
