// boravin-cli with projects: starting from a saved project, and saving one in command-line order.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli_arguments.h"
#include "cli/cli_session.h"

namespace boravin::cli {
namespace {

namespace fs = std::filesystem;

// The tests parse arguments and run a Session inside the test process, then judge it by the bytes
// of the files it leaves behind. SetUp gives the running test its own folder holding first.txt and
// second.txt, and TearDown deletes it with all that was written there. A run usually saves a
// project or list that a later run or a comparison reads back, so the order of the RunCli calls
// matters. A refusal reaches the test as a Failure exception, not as an exit status.
class CliProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together keep tests that run in parallel processes out of
    // each other's folders.
    folder_ = fs::temp_directory_path() / ("boravin-cli-project-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
    Write("first.txt", "Nga la kanga.\nKa bi ngabi.\n");
    Write("second.txt", "Bi la tey.\n");
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
  void Write(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before a run opens it.
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
  }
  // A file that cannot be opened reads as an empty string, so two absent files compare equal. That
  // is why the tests also look for some known content.
  std::string Read(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  static void RunCli(const std::vector<std::string>& args) {
    const Request request = ParseArguments(args);
    Session(request).Run();
  }

  fs::path folder_;
};

TEST_F(CliProjectTest, ProjectSavedAndOpenedAgainGivesTheSameWordList) {
  RunCli(
      {PathOf("first.txt"), "--affixes", "ka- -bi", "--word-list", PathOf("direct.txt"), "--save", PathOf("p.bvdata")});
  RunCli({"--project", PathOf("p.bvdata"), "--word-list", PathOf("reopened.txt")});
  EXPECT_EQ(Read("reopened.txt"), Read("direct.txt"));
  // In "Nga la kanga." the prefix ka- leaves nga, itself a word of the text, so kanga is listed
  // once with the parts ka- and nga.
  EXPECT_NE(Read("direct.txt").find("kanga\t1\tka- nga"), std::string::npos) << Read("direct.txt");

  // Texts added after the project join it as if loaded in the same run.
  RunCli({"--project", PathOf("p.bvdata"), PathOf("second.txt"), "--word-list", PathOf("grown.txt")});
  // The run that opened the project passed no --affixes, so the two lists agree only if ka- and
  // -bi came back from p.bvdata.
  RunCli({PathOf("first.txt"), PathOf("second.txt"), "--affixes", "ka- -bi", "--word-list", PathOf("both.txt")});
  EXPECT_EQ(Read("grown.txt"), Read("both.txt"));
}

// A word list alone needs no teaching order; beside an output that reads one, or a saved project,
// the order is calculated as without the word list.
TEST_F(CliProjectTest, AWordListBesideOtherOutputsLeavesTheCalculationAsItWas) {
  RunCli({PathOf("first.txt"), "--teaching-order", PathOf("alone.txt"), "--save", PathOf("alone.bvdata")});
  RunCli({PathOf("first.txt"), "--word-list", PathOf("w1.txt"), "--teaching-order", PathOf("beside.txt")});
  RunCli({PathOf("first.txt"), "--word-list", PathOf("w2.txt"), "--save", PathOf("beside.bvdata")});
  // This has to stop the test, since the next comparison would also hold between two empty files.
  ASSERT_FALSE(Read("alone.txt").empty());
  EXPECT_EQ(Read("beside.txt"), Read("alone.txt"));
  EXPECT_EQ(Read("beside.bvdata"), Read("alone.bvdata"));
  // Shows that the saved calculation is really in the file, so the equality above is not between
  // two projects that both lack it.
  EXPECT_NE(Read("beside.bvdata").find("\"graphemeUse\""), std::string::npos);
  EXPECT_EQ(Read("w1.txt"), Read("w2.txt"));
}

TEST_F(CliProjectTest, RefusalsWriteNothing) {
  Write("broken.bvdata", "[3,{\"fileNames\":[");
  Write("locked.bvdata", "[3]");
  // Taking away the write permission makes the save fail with EACCES. The case relies on the tests
  // running as a user who is bound by permission bits.
  fs::permissions(PathOf("locked.bvdata"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The messages are compared whole, so the option or path in front and the system's error text
  // are part of what is checked.
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{PathOf("first.txt"), "--word-list", PathOf("out.txt"), "--save", PathOf("notes")},
       "--save: You must use a file name extension of .bvdata for your project."},
      {{PathOf("first.txt"), "--word-list", PathOf("out.txt"), "--save", PathOf(".bvdata")},
       "--save: Invalid file name."},
      {{"--project", PathOf("broken.bvdata"), "--word-list", PathOf("out.txt")},
       "Error reading project: the data ends too early (expected a string)"},
      {{"--project", PathOf("none.bvdata"), "--word-list", PathOf("out.txt")},
       "Error reading project: " + PathOf("none.bvdata") + ": " + std::strerror(ENOENT)},  // in the locale's language
      {{"--project", "/dev/zero", "--word-list", PathOf("out.txt")},
       "Error reading project: /dev/zero: not a regular file"},
      {{PathOf("first.txt"), "--save", PathOf("locked.bvdata")},
       "Error writing project: " + PathOf("locked.bvdata") + ": " + std::strerror(EACCES)},
  };
  for (const auto& c : cases) {
    try {
      RunCli(c.args);
      // Reached only when the run threw nothing. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << c.message << ": accepted";
    } catch (const Failure& e) {
      EXPECT_EQ(e.what(), c.message);
    }
    // The cases share one folder, so an out.txt written by one of them would fail this check for
    // the later ones too.
    EXPECT_FALSE(fs::exists(PathOf("out.txt"))) << c.message;
    EXPECT_FALSE(fs::exists(PathOf("x.bvdata"))) << c.message;
  }
}

// A file name of bytes that are no UTF-8 is opened by its bytes and kept in the project as shown,
// so the project can still be saved.
TEST_F(CliProjectTest, TextWithANameThatIsNoUtf8IsSavedUnderItsShownName) {
  // The byte E9 announces a longer UTF-8 sequence, but a full stop follows it, so the name is not
  // valid UTF-8.
  Write("caf\xE9.txt", "Nga la.\n");
  RunCli({PathOf("caf\xE9.txt"), "--save", PathOf("x.bvdata"), "--word-list", PathOf("first-run.txt")});
  // EF BF BD is U+FFFD, the replacement character, which stands in the project where the byte E9
  // stood.
  EXPECT_NE(Read("x.bvdata").find("caf\xEF\xBF\xBD.txt"), std::string::npos);
  RunCli({"--project", PathOf("x.bvdata"), "--word-list", PathOf("reopened.txt")});
  EXPECT_EQ(Read("reopened.txt"), Read("first-run.txt"));
}

}  // namespace
}  // namespace boravin::cli
