// boravin-cli's primer-insight reports over every text of the shared corpus.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iomanip>
#include <locale>
#include <sstream>

#include "tests/cli_runner.h"

namespace {

using boravin::testing::CliResult;
using boravin::testing::RunCli;

// For each corpus text one run prints three reports, which are cut apart at their byte-order marks
// and checked line by line for shape. A second run then lists the words that cannot be read at the
// last lesson. Their counts, added to the readable words in the last coverage row, must reproduce
// the percentage that row states. Fields and Lines do the splitting for both runs, and OneDecimal
// formats the percentage the test works out itself.
const std::string kBom = "\xEF\xBB\xBF";
// Names seven columns, the number of fields that each coverage row below must have.
const std::string kHeader = "lesson\tentry\trunning\trunning_percent\tdistinct\tdistinct_percent\tnew\n";

// getline gives no field after a final tab, so an empty last column is added by hand: "a", tab,
// "b", tab yields three fields, the last one empty. Without this, a coverage row with nothing in
// its last column would seem to have six.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

// The newline that ends the text adds no empty line, and an empty report gives no lines at all.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// "%.1f" whatever the tests' locale is.
std::string OneDecimal(double value) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << std::fixed << std::setprecision(1) << value;
  return text.str();
}

// Every corpus text: well-formed reports, and coverage and suggestions that agree: the words
// still unreadable at the last lesson and the readable ones make up all running words.
TEST(CliInsightCorpusTest, EveryCorpusTextGivesConsistentReports) {
  const std::filesystem::path corpus = BORAVIN_CORPUS_DIR;
  if (!std::filesystem::is_directory(corpus)) GTEST_SKIP() << "no corpus at " << corpus;
  int texts = 0;
  for (const char* folder : {"text", "usfm"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(corpus / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".txt" && extension != ".SFM" && extension != ".usfm" && extension != ".sfm") continue;
      ++texts;
      const std::string text = entry.path().string();
      const CliResult reports = RunCli({"--coverage", "-", "--lesson-warnings", "-", "--check-texts", "-", text});
      ASSERT_EQ(reports.exitCode, 0) << text << "\n" << reports.err;
      const std::vector<std::string> parts = [&] {
        std::vector<std::string> out;
        // at stands on the mark that opens a report, and next is the mark of the following one or
        // npos for the last. An empty report still gives an empty part, so the three parts keep
        // their places even when there are no warnings.
        for (size_t at = 0; at != std::string::npos;) {
          const size_t next = reports.out.find(kBom, at + kBom.size());
          out.push_back(
              reports.out.substr(at + kBom.size(), next == std::string::npos ? next : next - at - kBom.size()));
          at = next;
        }
        return out;
      }();
      ASSERT_EQ(parts.size(), 3u) << text;
      const std::vector<std::string> coverage = Lines(parts[0]);
      ASSERT_GE(coverage.size(), 1u) << text;
      EXPECT_EQ(coverage[0] + "\n", kHeader);
      // The running count is cumulative: a later lesson can make more words readable but never
      // fewer.
      uint64_t previous = 0;
      for (size_t r = 1; r < coverage.size(); ++r) {
        const std::vector<std::string> fields = Fields(coverage[r]);
        ASSERT_EQ(fields.size(), 7u) << text << ": " << coverage[r];
        // Row 0 is the header, so the row number is also the lesson number, counted from 1.
        EXPECT_EQ(fields[0], std::to_string(r));
        EXPECT_GE(std::stoull(fields[2]), previous) << text << ": " << coverage[r];
        previous = std::stoull(fields[2]);
      }
      for (const std::string& line : Lines(parts[1])) {
        const std::vector<std::string> fields = Fields(line);
        ASSERT_EQ(fields.size(), 3u) << text << ": " << line;
        EXPECT_TRUE(fields[2] == "no-example-words" || fields[2] == "few-example-words" ||
                    fields[2] == "no-new-reading")
            << line;
      }
      for (const std::string& line : Lines(parts[2])) {
        // The kind is checked alone, since the rest of the line depends on the text.
        const std::string kind = line.substr(0, line.find('\t'));
        EXPECT_TRUE(kind == "mixed-script" || kind == "look-alike" || kind == "apostrophes" || kind == "invisible" ||
                    kind == "rare-character")
            << text << ": " << line;
      }
      // A header without rows means that there are no lessons, and so no last lesson to ask about.
      if (coverage.size() < 2) continue;
      const size_t lessons = coverage.size() - 1;
      // The number is the largest 64-bit count, so the list is not cut short and its sum covers
      // every unreadable word.
      const CliResult unreadable =
          RunCli({"--suggest-sight-words", std::to_string(lessons), "18446744073709551615", text});
      ASSERT_EQ(unreadable.exitCode, 0) << text;
      uint64_t unreadableRunning = 0;
      // Starts at the largest value so that the first count passes. From then on the counts may
      // stay equal or fall, but not rise.
      uint64_t lastCount = UINT64_MAX;
      for (const std::string& line : Lines(unreadable.out)) {
        const std::vector<std::string> fields = Fields(line);
        ASSERT_EQ(fields.size(), 3u) << text << ": " << line;
        EXPECT_LE(std::stoull(fields[1]), lastCount) << text << ": " << line;
        lastCount = std::stoull(fields[1]);
        unreadableRunning += lastCount;
      }
      const std::vector<std::string> last = Fields(coverage.back());
      const uint64_t readable = std::stoull(last[2]);
      const uint64_t total = readable + unreadableRunning;
      // With 3 readable and 1 unreadable running words the last row must say 75.0. A text without
      // words must say 0.0, and testing for that first avoids dividing zero by zero.
      EXPECT_EQ(last[3],
                total == 0 ? "0.0" : OneDecimal(100.0 * static_cast<double>(readable) / static_cast<double>(total)))
          << text;
    }
  }
  // Keeps the test from passing when the folders exist but hold hardly any texts.
  EXPECT_GT(texts, 100);
}

}  // namespace
