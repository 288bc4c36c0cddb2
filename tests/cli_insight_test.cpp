// boravin-cli's primer-insight options: the coverage table, sight-word suggestions, lesson
// warnings and the text check, their file encodings and their failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/cli_runner.h"

namespace {

using boravin::testing::CliResult;
using boravin::testing::RunCli;

// The tests run the program on small texts and compare its tables exactly, including the byte
// order mark, tabs and rounding. The fixture gives each test its own directory holding text.txt,
// whose word counts underlie most expected numbers. Write and Path give full names to pass to
// RunCli, and Read returns an exported file's bytes so that it can be compared with standard
// output.
const std::string kBom = "\xEF\xBB\xBF";
const std::string kHeader = "lesson\tentry\trunning\trunning_percent\tdistinct\tdistinct_percent\tnew\n";

class CliInsightTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // directories.
    dir_ = std::filesystem::temp_directory_path() / ("boravin-cli-insight-" + std::to_string(::getpid()) + "-" +
                                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    // mama 4, ami 2, mi 3, tam 1, ti 1: the order a, m, i, t with the example words mama; mi ami;
    // tam ti.
    Write("text.txt", "Mama ami mi\r\nmama tam ti\r\nmama mi mama mi ami\r\n");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary, so it is closed and flushed at the end of this statement, before
    // the path is handed to a run. Binary mode keeps the line ends as given.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return (dir_ / name).string();
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  std::string Text() const { return (dir_ / "text.txt").string(); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

TEST_F(CliInsightTest, CoverageWarningsAndSuggestionsOfASmallText) {
  const CliResult result =
      RunCli({"--coverage", "-", "--lesson-warnings", "-", "--suggest-sight-words", "2", "5", Text()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // The text has 11 running words, 5 of them distinct. Lesson 2 makes mama readable: 4 of 11 is
  // 36.4 percent and 1 of 5 is 20.0. Lesson 3 adds mi and ami, 9 of 11 or 81.8 percent, and lesson
  // 4 adds tam and ti. In the warnings that follow, even two example words count as few. The
  // coverage and warning tables each start with a byte order mark; the suggestions have none.
  EXPECT_EQ(result.out, kBom + kHeader +
                            "1\ta\t0\t0.0\t0\t0.0\t0\n"
                            "2\tm\t4\t36.4\t1\t20.0\t1\n"
                            "3\ti\t9\t81.8\t3\t60.0\t2\n"
                            "4\tt\t11\t100.0\t5\t100.0\t2\n" +
                            kBom +
                            "1\ta\tno-example-words\n1\ta\tno-new-reading\n2\tm\tfew-example-words\n"
                            "3\ti\tfew-example-words\n4\tt\tfew-example-words\n"
                            // after lesson 2 (mama): mi 3, ami 2, then tam and ti 1 each in text order
                            "mi\t3\t27.3\nami\t2\t18.2\ntam\t1\t9.1\nti\t1\t9.1\n");
  EXPECT_EQ(RunCli({"--suggest-sight-words", "4", "3", Text()}).out, "");  // everything is readable
  // Asking for no suggestions prints nothing, although words are still unreadable after lesson 1.
  EXPECT_EQ(RunCli({"--suggest-sight-words", "1", "0", Text()}).out, "");
}

TEST_F(CliInsightTest, FilesAreWrittenAsTheirStandardOutput) {
  ASSERT_EQ(RunCli({"--coverage", Path("coverage.txt"), "--lesson-warnings", Path("warnings.txt"), "--check-texts",
                    Path("check.txt"), Text()})
                .exitCode,
            0);
  EXPECT_EQ(Read("coverage.txt"), RunCli({"--coverage", "-", Text()}).out);
  EXPECT_EQ(Read("warnings.txt"), RunCli({"--lesson-warnings", "-", Text()}).out);
  // The columns are the character, its count and the words it occurs in. The capital M is counted
  // apart from m, yet its word is listed in lower case.
  EXPECT_EQ(Read("check.txt"), kBom + "rare-character\tM\t1\tmama\nrare-character\tt\t2\ttam ti\n");
}

// Texts typed composed give composed exports; suggestions and the text check keep the stored,
// decomposed text.
TEST_F(CliInsightTest, ExportsFollowTheInputNormalisationTheOthersStayDecomposed) {
  // C3 A9 is the accented letter as one code point; the form expected below, e followed by CC 81,
  // is the letter with a separate combining accent.
  const std::string composed =
      Write("composed.txt", "caf\xC3\xA9 caf\xC3\xA9 caf\xC3\xA9 t\xC3\xA9 t\xC3\xA9 t\xC3\xA9\n");
  const CliResult coverage = RunCli({"--coverage", "-", composed});
  EXPECT_NE(coverage.out.find("\t\xC3\xA9\t"), std::string::npos) << coverage.out;
  EXPECT_EQ(coverage.out.find("e\xCC\x81"), std::string::npos);
  const CliResult suggestions = RunCli({"--suggest-sight-words", "1", "1", composed});
  // Each of the two words occurs 3 times among 6, hence 50.0 percent.
  EXPECT_NE(suggestions.out.find("e\xCC\x81\t3\t50.0\n"), std::string::npos) << suggestions.out;
  const std::string rare = Write("rare.txt", "caf\xC3\xA9 t\xC3\xA9 xa xa xa xa\n");
  const std::string cafe = "cafe\xCC\x81";
  // The accented letter counts as one character, found once in each of two words. The letters a, 5
  // times, and x, 4 times, are not rare enough to be listed. The lines follow the order in which
  // the characters first appear.
  EXPECT_EQ(RunCli({"--check-texts", "-", rare}).out,
            kBom + "rare-character\tc\t1\t" + cafe + "\nrare-character\tf\t1\t" + cafe +
                "\nrare-character\te\xCC\x81\t2\t" + cafe + " te\xCC\x81\nrare-character\tt\t1\tte\xCC\x81\n");
}

TEST_F(CliInsightTest, FailuresAndUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
  };
  // Exit code 2 is for a command line that cannot be understood: a missing value, or a number with
  // a sign, empty or in words. Exit code 1 is for a well-formed request that cannot be met, such
  // as lesson 0 or lesson 5 where there are four.
  const Case cases[] = {
      {{"--coverage", "-"}, 1},  // no texts: no teaching order
      {{"--lesson-warnings", "-"}, 1},
      {{"--suggest-sight-words", "1", "3"}, 1},
      {{"--suggest-sight-words", "0", "3", Text()}, 1},  // out of range
      {{"--suggest-sight-words", "5", "3", Text()}, 1},
      {{"--suggest-sight-words", "1", "-1", Text()}, 2},
      {{"--suggest-sight-words", "1", "+3", Text()}, 2},
      {{"--suggest-sight-words", "1", "", Text()}, 2},
      {{"--suggest-sight-words", "one", "3", Text()}, 2},
      {{"--suggest-sight-words", "1"}, 2},
      {{"--coverage"}, 2},
      {{"--check-texts", "-"}, 0},  // the check needs no teaching order
      {{"--coverage", Path("missing/coverage.txt"), Text()}, 1},
  };
  for (const Case& c : cases) {
    const CliResult result = RunCli(c.args);
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    EXPECT_EQ(result.exitCode, c.exitCode) << shown << "\n" << result.err;
    // A failed run must leave standard output empty, so no partial table can be mistaken for a
    // result.
    if (c.exitCode != 0) {
      EXPECT_EQ(result.out, "") << shown;
    }
  }
  EXPECT_EQ(RunCli({"--check-texts", "-"}).out, kBom);
  EXPECT_NE(RunCli({"--coverage", "-"}).err.find("--coverage: there is no teaching order"), std::string::npos);
  // Nothing is written when one output fails.
  EXPECT_EQ(RunCli({"--coverage", Path("first.txt"), "--suggest-sight-words", "9", "1", Text()}).exitCode, 1);
  EXPECT_FALSE(std::filesystem::exists(Path("first.txt")));
}

}  // namespace
