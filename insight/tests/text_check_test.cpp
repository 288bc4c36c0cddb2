// The text check on small texts with planted look-alikes, apostrophe variants, invisible and
// rare characters.
#include "insight/core/text_check.h"

#include <gtest/gtest.h>

#include "analysis/core/word_analysis.h"
#include "insight/core/insight_reports.h"

namespace boravin {
namespace {

// Texts loaded as Add Texts leaves them: the lines stored, their characters classified.
WordAnalysis Texts(const std::vector<std::vector<std::string>>& files) {
  WordAnalysis state;
  for (const std::vector<std::string>& lines : files) {
    state.fileNames.push_back("text.txt");
    state.fileLines.push_back(lines);
    state.FindChars(lines);
    state.FindWords(lines);
  }
  return state;
}

std::vector<std::string> DetailsOf(const std::vector<TextFinding>& findings, TextFindingKind kind) {
  std::vector<std::string> details;
  for (const TextFinding& finding : findings)
    if (finding.kind == kind) details.push_back(finding.details);
  return details;
}

// A Cyrillic a (U+0430) in a Latin word, three apostrophes, a soft hyphen and a zero-width space.
WordAnalysis PlantedWords() {
  WordAnalysis state =
      Texts({{"Kadu ak k\xD0\xB0"
              "du ak",
              "xale\xE2\x80\x99 xale' xale\xCA\xBC XALE\xE2\x80\x99",
              "ndaw\xC2\xADndaw wax\xE2\x80\x8Bwax \xCE\xB1\xCE\xB2"
              "c"}});
  state.wordBreakChars.push_back("\xE2\x80\x99");  // breaking words changes nothing here
  return state;
}

TEST(CheckTexts, FindsEachPlantedWordProblem) {
  const std::vector<TextFinding> findings = CheckTexts(PlantedWords());
  EXPECT_EQ(DetailsOf(findings, TextFindingKind::kMixedScript), (std::vector<std::string>{"k\xD0\xB0"
                                                                                          "du\tLatn+Cyrl\t1",
                                                                                          "\xCE\xB1\xCE\xB2"
                                                                                          "c\tGrek+Latn\t1"}));
  EXPECT_EQ(DetailsOf(findings, TextFindingKind::kLookAlike),
            (std::vector<std::string>{"kadu\t1\tk\xD0\xB0"
                                      "du\t1",
                                      "xale\xE2\x80\x99\t2\txale'\t1\txale\xCA\xBC\t1"}));
  EXPECT_EQ(DetailsOf(findings, TextFindingKind::kApostrophes),
            (std::vector<std::string>{"U+2019\t2\tU+0027\t1\tU+02BC\t1"}));
  EXPECT_EQ(DetailsOf(findings, TextFindingKind::kInvisible),
            (std::vector<std::string>{"ndaw\xC2\xADndaw\tU+00AD\t1", "wax\xE2\x80\x8Bwax\tU+200B\t1"}));
  // The findings come by kind, in the report's order.
  for (size_t k = 1; k < findings.size(); ++k) EXPECT_LE(findings[k - 1].kind, findings[k].kind);
  const auto lookAlike = std::find_if(findings.begin(), findings.end(),
                                      [](const TextFinding& f) { return f.kind == TextFindingKind::kLookAlike; });
  ASSERT_NE(lookAlike, findings.end());
  EXPECT_EQ(lookAlike->words, (std::vector<std::string>{"kadu",
                                                        "k\xD0\xB0"
                                                        "du"}));
  // The apostrophes name every word holding one, once, in order of first occurrence.
  const auto apostrophes = std::find_if(findings.begin(), findings.end(),
                                        [](const TextFinding& f) { return f.kind == TextFindingKind::kApostrophes; });
  ASSERT_NE(apostrophes, findings.end());
  EXPECT_EQ(apostrophes->words, (std::vector<std::string>{"xale\xE2\x80\x99", "xale'", "xale\xCA\xBC"}));
}

TEST(CheckTexts, OneApostropheKindAloneAndCleanWordsGiveNothing) {
  const std::vector<TextFinding> findings =
      CheckTexts(Texts({{"xale' xale' xale' ak ak ak", "ak xale' ak"}, {"xale' ak"}}));
  EXPECT_EQ(findings, std::vector<TextFinding>());
}

TEST(CheckTexts, RareClustersOfTheInventoryWithTheWordsHoldingThem) {
  // Every other cluster, the space included, is met three times or more; a digit carrying an
  // accent is no cluster of the inventory.
  const WordAnalysis state = Texts({{"baba baba baba",
                                     "\xC5\x8B"
                                     "a\xC5\x8B baba"},
                                    {"Xaba baXa", "be\xCC\x81 baba 1\xCC\x81"}});
  EXPECT_EQ(GetTextCheckText(state),
            "rare-character\t\xC5\x8B\t2\t\xC5\x8B"
            "a\xC5\x8B\n"
            "rare-character\tX\t2\txaba baxa\n"
            "rare-character\te\xCC\x81\t1\tbe\xCC\x81\n");
}

TEST(CheckTexts, ReportLinesNameTheKindFirst) {
  EXPECT_EQ(GetTextCheckText(Texts({{"ak ak ak ak"}})), "");
  const std::string report = GetTextCheckText(PlantedWords());
  EXPECT_EQ(report.substr(0, report.find('\n')),
            "mixed-script\tk\xD0\xB0"
            "du\tLatn+Cyrl\t1");
  EXPECT_NE(report.find("\napostrophes\tU+2019\t2\tU+0027\t1\tU+02BC\t1\ninvisible\tndaw"), std::string::npos);
}

}  // namespace
}  // namespace boravin
