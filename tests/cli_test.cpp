// Tests of boravin-cli as a user runs it: exit statuses, messages and the bytes it writes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analysis/tests/test_support.h"
#include "base/core/program_version.h"
#include "tests/cli_runner.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace boravin {
namespace {

using testing::RunCli;
using ::testing::HasSubstr;

// The tests start the built program as a child process and check its exit status, its two output
// streams and the files it leaves. The statuses they hold it to are 0 for success, 2 for a command
// line that cannot be understood and 1 for a run that fails later. Expected exports are spelled
// out byte for byte after kBom, so counts, order, normalization and line ends are all fixed. Input
// and output files live in a TempDir made by the test that needs them.
const std::string kBom = "\xEF\xBB\xBF";

TEST(Cli, UsageErrorsExitWithTwo) {
  // The rows include an unknown option, an option without its value, two options that exclude each
  // other, malformed numbers and a repeated option. "2x" and "+1" are refused here as numbers,
  // whereas a well-formed lesson number that is out of range exits with 1.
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

// --help and --version answer on standard output and do nothing else, wherever they stand.
TEST(Cli, HelpAndVersionPrintAndDoNothingElse) {
  testing::TempDir dir;
  const std::string list = dir.Path("list.txt");
  // The first text does not exist and would fail the run if it were loaded. Status 0 therefore
  // shows that --help, though it stands last, is answered before any input is read.
  const auto help = RunCli({dir.Path("missing.txt"), "--word-list", list, "--help"});
  EXPECT_EQ(help.exitCode, 0) << help.err;
  EXPECT_TRUE(help.err.empty()) << help.err;
  // The same usage text that follows a usage error.
  const auto usageError = RunCli({"--no-such-option"});
  EXPECT_TRUE(help.out.starts_with("Usage: boravin-cli [OPTIONS] [TEXT...]\n")) << help.out;
  // The error message comes first and the usage text closes the output, so the end is compared
  // with what --help printed.
  EXPECT_TRUE(usageError.err.ends_with(help.out)) << usageError.err;

  const auto version = RunCli({"--version", "--word-list", list});
  EXPECT_EQ(version.exitCode, 0) << version.err;
  EXPECT_EQ(version.out, std::string("boravin-cli ") + kProgVersion + "\n");
  EXPECT_THAT(version.out, ::testing::MatchesRegex("boravin-cli [0-9]+\\.[0-9]+\\.[0-9]+\n"));
  // Neither the --help run nor the --version run may have created the list they both name.
  EXPECT_FALSE(std::filesystem::exists(list));

  EXPECT_EQ(RunCli({"--version=1"}).exitCode, 2);
}

TEST(Cli, WordListGoesToStandardOutputWithItsByteOrderMark) {
  testing::TempDir dir;
  const std::string text = dir.Write("a.txt", "Kelatu bé kelatu\n");
  // "Kelatu" and "kelatu" count as one word, which gives kelatu its 2 and puts it before the
  // single bé.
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
  // The first --word-list stands before both texts, yet its file must count ok twice, once from
  // each of them. The hyphen becomes word-forming after a.txt was named, so x-ray has to end up as
  // one word, which the suffix -ray then splits into x- and -ray.
  const auto result = RunCli({"--word-list=" + list, a, "--affixes=-ray", "--word-breaking", "", "--word-forming",
                              "-", "--word-list", "-", b});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, kBom + "ok\t2\tok\nx-ray\t1\tx- -ray\n");
  // The change of the character lists after a text makes the texts be processed again. The notice
  // goes to standard error, so the export on standard output stays pure.
  EXPECT_THAT(result.err, HasSubstr("Reprocessing texts"));
  std::ifstream in(list, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Both outputs see the same final state, although one was asked for first and the other almost
  // last.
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
  // All these command lines parse, and the failure comes from a later input or setting. The word
  // list is named first in each, so its absence afterwards shows that outputs wait until the
  // inputs and settings have succeeded.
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
  // Here the inputs are good and the output fails, because its folder does not exist.
  const auto unwritable = RunCli({"--word-list", dir.Path("no/such/folder.txt"), text});
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_THAT(unwritable.err, HasSubstr("Error. File could not be written."));
}

TEST(Cli, SfmAnswersApplyToEverySfmText) {
  testing::TempDir dir;
  const std::string sfm = dir.Write("d.sfm", "\\lx bala\n\\ge stick\n\\lx kolo\n\\ge leg\n\\lx bala\n\\ps n\n");
  const auto shown = RunCli({"--word-list", "-", sfm});  // the dictionary preset keeps lx, pdv, xv
  EXPECT_EQ(shown.out, kBom + "bala\t2\nkolo\t1\n");
  // The given list takes the place of the preset: the ge lines now count although the preset
  // leaves them out. Markers may be written with or without the backslash.
  const auto ignoring = RunCli({"--sfm-ignore", "\\lx ps", "--word-list", "-", sfm});
  EXPECT_EQ(ignoring.out, kBom + "stick\t1\nleg\t1\n");
  // With the markers kept, all twelve tokens of the text are counted: lx three times, ge and bala
  // twice, and five others once. Words with equal counts stand in reverse alphabetical order in
  // the expected bytes.
  const auto keeping = RunCli({"--sfm-keep-markers", "--word-list", "-", sfm});
  EXPECT_EQ(keeping.out, kBom + "lx\t3\nge\t2\nbala\t2\nstick\t1\nps\t1\nn\t1\nleg\t1\nkolo\t1\n");
}

TEST(Cli, MixedEncodingsWarnAndRemindOnStandardError) {
  testing::TempDir dir;
  const std::string composed = dir.Write("a.txt", "\u00E9\n");
  const std::string decomposed = dir.Write("b.txt", "e\u0301\n");
  const auto result = RunCli({"--word-list", "-", composed, decomposed});
  ASSERT_EQ(result.exitCode, 0);
  // The two spellings of é are one word with count 2. Since the inputs were not all composed, it
  // is written decomposed, unlike the composed bé in the byte-order mark test.
  EXPECT_EQ(result.out, kBom + "e\u0301\t2\n");
  EXPECT_THAT(result.err, HasSubstr("inconsistent encoding, with some characters composed\n"));
  EXPECT_THAT(result.err, HasSubstr("This is a reminder"));
}

}  // namespace
}  // namespace boravin

namespace boravin {
namespace {

TEST(Cli, ASavedProjectGivesTheSameExportsWhenOpenedAgain) {
  testing::TempDir dir;
  const std::string text = dir.Write("a.txt", "Ŋgoro bé ŋa tòmo-ŋa, mbèla ŋgoro ŋa bé\nsù ñaka kelatu\n");
  const std::string project = dir.Path("p.bvdata");
  const auto first = RunCli({"--affixes", "-ŋa", "--digraphs", "ŋg mb", "--count-each-word-once", "--word-list", "-",
                             "--teaching-order", "-", "--phrases", "5", "--save", project, text});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // No affixes, digraphs or counting choice are given again, so equal output shows that they were
  // read from the project.
  const auto again = RunCli({"--project", project, "--word-list", "-", "--teaching-order", "-", "--phrases", "5"});
  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(again.out, first.out);
  // The searched text begins after the ñ, so it matches whether that letter is printed composed or
  // decomposed.
  EXPECT_THAT(again.out, HasSubstr("aka\t kelatu")) << "the phrases come from the project's lines";
  // The word list alone reads neither the lines nor the calculation's tables, and is the same.
  const auto alone = RunCli({"--project", project, "--word-list", "-"});
  ASSERT_EQ(alone.exitCode, 0) << alone.err;
  // The word list was the first output of the first run, so it must be the beginning of that run's
  // output.
  EXPECT_TRUE(first.out.starts_with(alone.out)) << alone.out;
  // An order opened from a project is not calculated again unless something made it stale.
  const auto resaved = RunCli({"--project", project, "--save", dir.Path("q.bvdata")});
  ASSERT_EQ(resaved.exitCode, 0) << resaved.err;
  std::ifstream a(project, std::ios::binary), b(dir.Path("q.bvdata"), std::ios::binary);
  // Opening and saving without a change must give back the same bytes.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}), std::string(std::istreambuf_iterator<char>(b), {}));
}

TEST(Cli, EachMarkedFileIsMarkedOnItsOwn) {
  testing::TempDir dir;
  const std::string text = dir.Write("a.txt", "ama mana nama\n");
  const std::string one = dir.Write("one.txt", "ama\n");
  const std::string two = dir.Write("two.txt", "ama\n");
  const auto order = RunCli({"--teaching-order", "-", text});
  ASSERT_EQ(order.exitCode, 0) << order.err;
  // Both spellings of the option are used, and both marks come before the text whose lessons they
  // need.
  const auto result = RunCli({"--mark", "2", one, "--mark=2", two, text});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // The second file is new at lesson 2 as the first was: the first never became lesson 2's text.
  const size_t half = result.out.size() / 2;
  // Two equal files must give two equal reports, so the output splits into identical halves. Had
  // the first file been taken as lesson 2's text, ama would no longer be new in the second and the
  // halves would differ.
  EXPECT_EQ(result.out.substr(0, half), result.out.substr(half));
  // The new word is ama, three letters from position 0.
  EXPECT_THAT(result.out, HasSubstr("newWord\t0\t3\n"));
  // These are well-formed numbers, but the text has just the letters a, m and n, so there is no
  // such lesson. The run fails with 1, not with the usage status 2.
  for (const char* lesson : {"0", "-1", "99"}) {
    const auto refused = RunCli({"--mark", lesson, one, text});
    EXPECT_EQ(refused.exitCode, 1) << lesson;
    EXPECT_THAT(refused.err, HasSubstr("out of range"));
  }
}

}  // namespace
}  // namespace boravin
