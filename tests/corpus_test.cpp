// boravin-cli over every text of the shared corpus: each loads, plain or SFM, and gives a word list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/cli_runner.h"

namespace boravin {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> CorpusTexts() {
  std::vector<std::string> texts;
  for (const char* folder : {"usfm", "text"}) {
    const fs::path root = fs::path(BORAVIN_CORPUS_DIR) / folder;
    if (!fs::exists(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.is_regular_file()) texts.push_back(entry.path().string());
  }
  std::sort(texts.begin(), texts.end());
  return texts;
}

TEST(Corpus, EveryTextGivesAWordList) {
  const std::vector<std::string> texts = CorpusTexts();
  if (texts.empty()) GTEST_SKIP() << "no corpus at " << BORAVIN_CORPUS_DIR;
  for (const std::string& text : texts) {
    const auto result = testing::RunCli({"--word-list", "-", text});
    ASSERT_EQ(result.exitCode, 0) << text << "\n" << result.err;
    EXPECT_TRUE(result.out.starts_with("\xEF\xBB\xBF")) << text;
    EXPECT_GT(std::count(result.out.begin(), result.out.end(), '\n'), 0) << text;
  }
}

// The teaching order, the phrases of its first and last lessons, and the text itself marked as the
// text of a middle lesson.
TEST(Corpus, EveryTextGivesATeachingOrderPhrasesAndMarks) {
  const std::vector<std::string> texts = CorpusTexts();
  if (texts.empty()) GTEST_SKIP() << "no corpus at " << BORAVIN_CORPUS_DIR;
  for (const std::string& text : texts) {
    const auto order = testing::RunCli({"--teaching-order", "-", text});
    ASSERT_EQ(order.exitCode, 0) << text << "\n" << order.err;
    const auto lessons = std::count(order.out.begin(), order.out.end(), '\n');
    ASSERT_GT(lessons, 0) << text;
    const std::string last = std::to_string(lessons);
    const auto result = testing::RunCli(
        {"--phrases", "1", "--phrases", last, "--mark", std::to_string(lessons / 2 + 1), text, text});
    ASSERT_EQ(result.exitCode, 0) << text << "\n" << result.err;
    EXPECT_FALSE(result.out.starts_with("\xEF\xBB\xBF")) << text;
    // The text marked against its own order at a middle lesson always has something untaught or new.
    EXPECT_THAT(result.out, ::testing::AnyOf(::testing::HasSubstr("untaught\t"), ::testing::HasSubstr("newWord\t")))
        << text;
  }
}

TEST(Corpus, AWholeBibleLoadsAsOneBatch) {
  const fs::path bible = fs::path(BORAVIN_CORPUS_DIR) / "usfm" / "wolof-wol-kyg";
  if (!fs::exists(bible)) GTEST_SKIP() << "no corpus at " << BORAVIN_CORPUS_DIR;
  std::vector<std::string> args{"--word-list", "-"};
  for (const auto& entry : fs::directory_iterator(bible)) args.push_back(entry.path().string());
  const auto result = testing::RunCli(args);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // USFM markers are removed: no marker name becomes a word.
  EXPECT_THAT(result.out, ::testing::Not(::testing::HasSubstr("\nv\t")));
  EXPECT_THAT(result.out, ::testing::HasSubstr("\nyàlla\t"));
}

}  // namespace
}  // namespace boravin
