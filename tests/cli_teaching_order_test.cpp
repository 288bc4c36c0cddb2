// boravin-cli --teaching-order: the exported bytes for a small text under the settings that
// shape the calculation, and the failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/cli_runner.h"

namespace {

using boravin::testing::RunCli;

class CliTeachingOrderTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("boravin-cli-teaching-" + std::to_string(::getpid()) + "-" +
                                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    // mama 4, ami 2, mi 3, tam 1, ti 1, first found in that order.
    std::ofstream(dir_ / "text.txt") << "Mama ami mi\r\nmama tam ti\r\nmama mi mama mi ami\r\n";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Text() const { return (dir_ / "text.txt").string(); }

  std::filesystem::path dir_;
};

const std::string kBom = "\xEF\xBB\xBF";

TEST_F(CliTeachingOrderTest, ExportsTheOrderTheSettingsGive) {
  struct Case {
    std::vector<std::string> settings;
    std::string expected;
  };
  const Case cases[] = {
      {{}, "a\t11\t\nm\t14\tmama\ni\t6\tmi  ami\nt\t2\ttam  ti\n"},
      {{"--count-each-word-once"}, "i\t3\t\nm\t5\tmi\na\t4\tmama  ami\nt\t2\ttam  ti\n"},
      {{"--digraphs", "MA"}, "ma\t8\tmama\ni\t6\t\nm\t6\tmi\na\t3\tami\nt\t2\ttam  ti\n"},
      // The suffix -i: left out, i is counted only in roots; counted, it stays to the end.
      {{"--affixes", "-i"}, "m\t14\tmi\na\t11\tmama  ami\nt\t2\ttam  ti\n"},
      {{"--affixes", "-i", "--affixes-as-words"}, "i\t6\t\nm\t14\tmi\na\t11\tmama  ami\nt\t2\ttam  ti\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.settings;
    args.insert(args.end(), {"--teaching-order", "-", Text()});
    const boravin::testing::CliResult result = RunCli(args);
    EXPECT_EQ(result.exitCode, 0) << c.settings.size();
    EXPECT_EQ(result.out, kBom + c.expected) << (c.settings.empty() ? "defaults" : c.settings[0]);
  }
}

TEST_F(CliTeachingOrderTest, WritesTheSameBytesToAFile) {
  const std::string file = (dir_ / "order.txt").string();
  ASSERT_EQ(RunCli({"--teaching-order", file, Text()}).exitCode, 0);
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), RunCli({"--teaching-order", "-", Text()}).out);
}

TEST_F(CliTeachingOrderTest, FailsWithoutAnOrderOrWithARefusedDigraphList) {
  EXPECT_EQ(RunCli({"--teaching-order", "-"}).exitCode, 1);  // nothing made an order
  const boravin::testing::CliResult refused = RunCli({"--digraphs", "ch CH", "--teaching-order", "-", Text()});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.out, "");
  // Toggling a radio choice makes the order stale; an empty table then gives an empty order.
  EXPECT_EQ(RunCli({"--count-each-word-once", "--teaching-order", "-"}).out, kBom);
}

// Every text of the corpus gives an export of well-formed lines: a grapheme or "StWds", a decimal
// count, the example words.
TEST(CliTeachingOrderCorpusTest, ExportsEveryCorpusText) {
  const std::filesystem::path corpus = BORAVIN_CORPUS_DIR;
  if (!std::filesystem::is_directory(corpus)) GTEST_SKIP() << "no corpus at " << corpus;
  int texts = 0;
  for (const char* folder : {"text", "usfm"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(corpus / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".txt" && extension != ".SFM" && extension != ".usfm" && extension != ".sfm") continue;
      ++texts;
      const boravin::testing::CliResult result = RunCli({"--count-each-word-once", "--teaching-order", "-", entry.path().string()});
      ASSERT_EQ(result.exitCode, 0) << entry.path();
      ASSERT_EQ(result.out.compare(0, kBom.size(), kBom), 0) << entry.path();
      std::istringstream lines(result.out.substr(kBom.size()));
      for (std::string line; std::getline(lines, line);) {
        const size_t first = line.find('\t');
        const size_t second = line.find('\t', first + 1);
        ASSERT_NE(second, std::string::npos) << entry.path() << ": " << line;
        EXPECT_GT(first, 0u) << entry.path();
        EXPECT_EQ(line.find_first_not_of("0123456789", first + 1), second) << entry.path() << ": " << line;
      }
    }
  }
  EXPECT_GT(texts, 100);
}

}  // namespace
