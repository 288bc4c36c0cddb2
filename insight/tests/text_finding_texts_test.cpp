// The words the window uses for the text check's findings and for how many kinds it found.
#include "insight/core/text_finding_texts.h"

#include <gtest/gtest.h>

namespace boravin {
namespace {

TEST(TextFindingTexts, EachKindIsTitledFromItsDetails) {
  struct Case {
    TextFinding finding;
    const char* title;
  };
  const Case cases[] = {
      {{TextFindingKind::kMixedScript, {"k\xD0\xB0" "du"}, "k\xD0\xB0" "du\tLatn+Cyrl\t1"}, "Mixed scripts: Latn+Cyrl"},
      {{TextFindingKind::kLookAlike, {"kadu", "k\xD0\xB0" "du"}, "kadu\t4\tk\xD0\xB0" "du\t1"}, "Look-alike words"},
      {{TextFindingKind::kApostrophes, {}, "U+0027\t12\tU+2019\t3"},
       "Different apostrophes: U+0027 \xC3\x97" "12, U+2019 \xC3\x97" "3"},
      {{TextFindingKind::kInvisible, {"wax\xE2\x80\x8Bwax"}, "wax\xE2\x80\x8Bwax\tU+200B\t1"},
       "Invisible characters: U+200B"},
      {{TextFindingKind::kInvisible, {"a\xC2\xAD" "b\xE2\x80\x8B"}, "a\xC2\xAD" "b\xE2\x80\x8B\tU+00AD+U+200B\t2"},
       "Invisible characters: U+00AD, U+200B"},
      {{TextFindingKind::kRareCharacter, {"\xC5\x8B" "a"}, "\xC5\x8B\t2\t\xC5\x8B" "a"},
       "Rare character: \xC5\x8B \xC3\x97" "2"},
      // A mark standing alone is shown on a dotted circle, as the character lists show it.
      {{TextFindingKind::kRareCharacter, {"be\xCC\x81"}, "\xCC\x81\t1\tbe\xCC\x81"},
       "Rare character: \xE2\x97\x8C\xCC\x81 \xC3\x97" "1"},
  };
  for (const Case& c : cases) EXPECT_EQ(FindingTitle(c.finding), c.title) << c.finding.details;
}

TEST(TextFindingTexts, TheSummaryCountsKindsNotFindings) {
  const std::vector<TextFinding> findings = {{TextFindingKind::kLookAlike, {"a", "b"}, ""},
                                             {TextFindingKind::kLookAlike, {"c", "d"}, ""},
                                             {TextFindingKind::kApostrophes, {}, ""},
                                             {TextFindingKind::kInvisible, {"e"}, ""}};
  EXPECT_EQ(KindsFound(findings), 3u);
  EXPECT_EQ(KindsFound({}), 0u);
  EXPECT_EQ(TextCheckSummary(3), "The texts hold 3 kinds of possible problems");
  EXPECT_EQ(TextCheckSummary(1), "The texts hold 1 kind of possible problem");
}

}  // namespace
}  // namespace boravin
