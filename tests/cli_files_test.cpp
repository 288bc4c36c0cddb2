// boravin-cli and the files a user may name: devices, pipes and links as outputs and inputs, and
// counts beyond 32 bits in a project.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "analysis/tests/test_support.h"
#include "tests/cli_runner.h"

namespace boravin {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing::RunCli;

// The tests run the command-line program on files in a temporary directory and check its exit
// code, its messages and what is left on disk. One group names devices, pipes and links as inputs
// or outputs. The other saves a small project, reads it back as bytes, replaces counts in its text
// and feeds the result in again, which reaches sizes no test text could. A file that cannot be
// opened reads as an empty string, so a later search in it fails visibly.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Replaces the first occurrence only. If the pattern is absent the test is marked as failed and
// the text comes back unchanged. EXPECT is used because ASSERT cannot return from a function that
// has a result.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

bool IsCharacterDevice(const char* path) {
  // lstat does not follow links, so a link left in the device's place would not pass as the
  // device.
  struct stat info {};
  return ::lstat(path, &info) == 0 && S_ISCHR(info.st_mode);
}

// Run as root (as CI does), a temporary file renamed over /dev/null would replace it.
TEST(CliFiles, DeviceOutputsAreWrittenWhereTheyAre) {
  testing::TempDir dir;
  const std::string text = dir.Write("a.txt", "ba ab\n");
  // The project is sent to the device through a link, while the other two outputs name it
  // directly. Afterwards both the device and the link must still be what they were.
  fs::create_symlink("/dev/null", dir.Path("null.bvdata"));
  const auto result =
      RunCli({text, "--word-list", "/dev/null", "--teaching-order", "/dev/null", "--save", dir.Path("null.bvdata")});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(IsCharacterDevice("/dev/null"));
  EXPECT_TRUE(fs::is_symlink(dir.Path("null.bvdata")));
}

TEST(CliFiles, ProjectSavedThroughALinkUpdatesTheLinkedFile) {
  testing::TempDir dir;
  const std::string text = dir.Write("a.txt", "ba ab\n");
  fs::create_directory(dir.Path("synced"));
  // The link is made before its target exists, so the run has to create the file at the far end
  // rather than put a regular file where the link is.
  fs::create_symlink(dir.Path("synced/real.bvdata"), dir.Path("link.bvdata"));
  const auto result = RunCli({text, "--save", dir.Path("link.bvdata")});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(fs::is_symlink(dir.Path("link.bvdata")));
  EXPECT_THAT(ReadAll(dir.Path("synced/real.bvdata")), HasSubstr("\"ba\""));
}

// A pipe with nobody writing to it would block an open without O_NONBLOCK for ever.
TEST(CliFiles, PipesAndDevicesAsInputsAreRefusedAtOnce) {
  testing::TempDir dir;
  const std::string pipe = dir.Path("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string text = dir.Write("a.txt", "ba ab\n");
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{pipe}, "could not read " + pipe + ": not a regular file"},
      {{"/dev/zero"}, "could not read /dev/zero: not a regular file"},
      {{"--lexicon", pipe}, "could not read " + pipe + ": not a regular file"},
      {{"--project", pipe}, "Error reading project: " + pipe + ": not a regular file"},
      {{text, "--mark", "1", pipe}, "(" + pipe + ": not a regular file)"},
  };
  for (const auto& c : cases) {
    // The clock restarts for every case, so a slow one is named by its own message.
    const auto started = std::chrono::steady_clock::now();
    const auto result = RunCli(c.args);
    EXPECT_EQ(result.exitCode, 1) << c.message;
    EXPECT_THAT(result.err, HasSubstr(c.message));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20)) << c.message;
  }
}

TEST(CliFiles, AnOutputPipeWithoutReaderIsRefused) {
  testing::TempDir dir;
  const std::string pipe = dir.Path("pipe");
  // A plain open for writing waits until some process opens the pipe for reading. None does here,
  // so the program must notice this and refuse.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const auto result = RunCli({dir.Write("a.txt", "ba\n"), "--word-list", pipe});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.err, HasSubstr(pipe + ": no reader"));
}

// Three counts of 10^9 sum beyond 32 bits: a wrapped total of "a" would make it the rarest, taught
// last with every word.
// A count at the 32-bit limit plus one occurrence from a text goes on counting.
TEST(CliFiles, CountsBeyond32BitsGiveTheRightOrder) {
  testing::TempDir dir;
  const std::string text = dir.Write("a.txt", "ab ac ad\n");
  ASSERT_EQ(RunCli({text, "--save", dir.Path("small.bvdata")}).exitCode, 0);
  std::string project = ReadAll(dir.Path("small.bvdata"));
  // The search text includes the word and the start of its count, so each pass raises one word
  // from 1 to 1000000000.
  for (const char* word : {"ab", "ac", "ad"})
    project = Replaced(project, "[\"" + std::string(word) + "\",[1,", "[\"" + std::string(word) + "\",[1000000000,");
  project = Replaced(project, "\"teachingOrderChanged\":false", "\"teachingOrderChanged\":true");
  const std::string big = dir.Write("big.bvdata", project);

  const auto order = RunCli({"--project", big, "--teaching-order", "-"});
  ASSERT_EQ(order.exitCode, 0) << order.err;
  // The letter a occurs in all three words, giving 3000000000. In a signed 32-bit integer that
  // would wrap to -1294967296 and sort below the others. The last column shows the words each
  // letter makes readable: d alone gives none, a gives ad, then c gives ac and b gives ab.
  EXPECT_EQ(order.out,
            "\xEF\xBB\xBF"
            "d\t1000000000\t\na\t3000000000\tad\nc\t1000000000\tac\nb\t1000000000\tab\n");

  // This starts from the project already enlarged, so only ab moves to 2147483647, the largest
  // signed 32-bit value. The one ab in more.txt must bring it to 2147483648.
  const std::string atLimit =
      dir.Write("limit.bvdata", Replaced(project, "[\"ab\",[1000000000,", "[\"ab\",[2147483647,"));
  const auto grown = RunCli({"--project", atLimit, dir.Write("more.txt", "ab\n"), "--word-list", "-"});
  ASSERT_EQ(grown.exitCode, 0) << grown.err;
  EXPECT_THAT(grown.out, HasSubstr("ab\t2147483648\n"));
}

TEST(CliFiles, ACountBeyondTheFormatIsRefused) {
  testing::TempDir dir;
  ASSERT_EQ(RunCli({dir.Write("a.txt", "ab\n"), "--save", dir.Path("p.bvdata")}).exitCode, 0);
  // 9223372036854775808 is 2 to the power 63, one more than a signed 64-bit integer can hold. It
  // must be reported as an error, not wrapped or cut down to fit.
  const std::string bad =
      dir.Write("bad.bvdata", Replaced(ReadAll(dir.Path("p.bvdata")), "[\"ab\",[1,", "[\"ab\",[9223372036854775808,"));
  const auto result = RunCli({"--project", bad, "--word-list", "-"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.err, HasSubstr("Error reading project: expected an integer within range"));
}

}  // namespace
}  // namespace boravin
