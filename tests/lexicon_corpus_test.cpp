// Every lexicon and dictionary of the shared corpus through boravin-cli --lexicon, and the
// readers' record counts against an independent count of the entries.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "analysis/core/text_lines.h"
#include "base/core/file_reader.h"
#include "lexicon_import/core/lift_lexicon.h"
#include "lexicon_import/core/sfm_lexicon.h"
#include "tests/cli_runner.h"

namespace boravin {
namespace {

namespace fs = std::filesystem;

// Each lexicon is checked in two ways. The reader is called directly and its record count is held
// against a plain regex count over the same bytes, which does not depend on the parser. The
// program then exports a word list from the same file, and the number of words must lie within
// bounds set by those counts.
const fs::path kCorpus = BORAVIN_CORPUS_DIR;

// A folder that does not exist gives an empty list, which the tests turn into a skip. Extensions
// must match exactly, including case. Sorting fixes the order, which directory iteration leaves
// open.
std::vector<fs::path> Lexicons(const std::string& folder, const std::vector<std::string>& extensions) {
  std::vector<fs::path> found;
  if (!fs::is_directory(kCorpus / folder)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(kCorpus / folder))
    for (const std::string& extension : extensions)
      if (entry.is_regular_file() && entry.path().extension() == extension) found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

// Counts matches that do not overlap. A default-constructed iterator marks the end.
size_t Occurrences(const std::string& text, const std::regex& pattern) {
  return static_cast<size_t>(
      std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

TEST(LexiconCorpusTest, LiftLexiconsInEveryWritingSystem) {
  const std::vector<fs::path> files = Lexicons("lift", {".lift"});
  if (files.empty()) GTEST_SKIP() << "no LIFT lexicons in " << kCorpus;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    const std::string bytes = ReadFileBytes(file.string()).value();
    // The space or > after the name keeps longer element names that begin with entry out of the
    // count.
    const size_t entries = Occurrences(bytes, std::regex("<entry[ >]"));
    const LiftLexiconPrepResult prep = ParseLiftLexicon(bytes);
    ASSERT_FALSE(prep.writingSystems.empty());
    // A secondary writing system may cover few entries, so only the best one has to reach the
    // share checked after the loop.
    size_t mostRecords = 0;
    for (const std::string& writingSystem : prep.writingSystems) {
      SCOPED_TRACE(writingSystem);
      const size_t records = LoadLiftLexicon(prep.document, writingSystem).size();
      EXPECT_LE(records, entries);
      mostRecords = std::max(mostRecords, records);
      const testing::CliResult run =
          testing::RunCli({"--lexicon", file.string(), "--writing-system", writingSystem, "--word-list", "-"});
      ASSERT_EQ(run.exitCode, 0) << run.err;
      const size_t words = testing::ExportedWords(run.out).size();
      EXPECT_GT(words, 0u);
      // A headword can consist of several words, so the list may be longer than the records. The
      // bound allows four for each on average.
      EXPECT_LE(words, 4 * records);
    }
    // The main writing system gives a headword for nearly every entry.
    EXPECT_GT(mostRecords, entries * 9 / 10);
  }
}

TEST(LexiconCorpusTest, SfmDictionaries) {
  const std::vector<fs::path> files = Lexicons("sfm-dict", {".sfm", ".lex", ".db", ".txt"});
  if (files.empty()) GTEST_SKIP() << "no SFM dictionaries in " << kCorpus;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    const std::string bytes = ReadFileBytes(file.string()).value();
    // Bare lx lines with a value, each one entry with a lexeme.
    const size_t lexemes = Occurrences(bytes, std::regex("(^|\n|\r)\\\\lx[ \t]+[^\\s]"));
    const SfmLexiconPrepResult prep = ParseSFMLexicon(bytes);
    EXPECT_THAT(prep.lexemeMarkers, ::testing::Contains("lx"));
    // With no part-of-speech marker given, the reader must return exactly one record for each
    // counted line. An lx line without a value is in neither count.
    EXPECT_EQ(LoadSFMLexicon(prep.entries, "lx", std::nullopt).size(), lexemes);
    std::vector<std::string> args = {"--lexicon", file.string(), "--lexeme-marker", "lx", "--word-list", "-"};
    // The marker is passed only when the file offers more than one, and the first is as good as
    // another here, since the checks concern the words alone.
    if (prep.posMarkers.size() > 1) args.insert(args.end(), {"--pos-marker", prep.posMarkers.front()});
    const testing::CliResult run = testing::RunCli(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const size_t words = testing::ExportedWords(run.out).size();
    // Lexemes that are spelled alike share one line in the word list, so it may be shorter than
    // the count, but not by half.
    EXPECT_GT(words, lexemes / 2);
    EXPECT_LE(words, 4 * lexemes);
  }
}

}  // namespace
}  // namespace boravin
