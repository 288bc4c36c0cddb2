// The words the window uses for the text check's findings and for how many kinds it found.
#include "insight/core/text_finding_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace boravin {
namespace {

const std::string kCyrillicA = "\u0430";
const std::string kSoftHyphen = "\u00AD";
const std::string kZeroWidthSpace = "\u200B";
const std::string kAcute = "\u0301";

// Details are tab-separated fields whose meaning depends on the kind. The mixed-script title takes
// only the middle field and leaves out the word and its count, while the apostrophe title reads
// the fields as pairs of code point and count, so "U+0027\t12" becomes "U+0027 ×12".
TEST(TextFindingTexts, EachKindIsTitledFromItsDetails) {
  struct Case {
    TextFinding finding;
    std::string title;
  };
  const std::string mixed = "k" + kCyrillicA + "du";
  const std::string invisible = "wax" + kZeroWidthSpace + "wax";
  // Holds two different invisible characters, so its details join them as "U+00AD+U+200B". The
  // plus sign is also part of each code, so the title must part the codes only between them to
  // give "U+00AD, U+200B".
  const std::string twoInvisible = "a" + kSoftHyphen + "b" + kZeroWidthSpace;
  const Case cases[] = {
      {{TextFindingKind::kMixedScript, {mixed}, mixed + "\tLatn+Cyrl\t1"}, "Mixed scripts: Latn+Cyrl"},
      {{TextFindingKind::kLookAlike, {"kadu", mixed}, "kadu\t4\t" + mixed + "\t1"}, "Look-alike words"},
      {{TextFindingKind::kApostrophes, {"xale'", "xale’"}, "U+0027\t12\tU+2019\t3"},
       "Different apostrophes: U+0027 ×12, U+2019 ×3"},
      {{TextFindingKind::kInvisible, {invisible}, invisible + "\tU+200B\t1"}, "Invisible characters: U+200B"},
      {{TextFindingKind::kInvisible, {twoInvisible}, twoInvisible + "\tU+00AD+U+200B\t2"},
       "Invisible characters: U+00AD, U+200B"},
      {{TextFindingKind::kRareCharacter, {"ŋa"}, "ŋ\t2\tŋa"}, "Rare character: ŋ ×2"},
      // A mark standing alone is shown on a dotted circle, as the character lists show it.
      {{TextFindingKind::kRareCharacter, {"be" + kAcute}, kAcute + "\t1\tbe" + kAcute},
       "Rare character: ◌" + kAcute + " ×1"},
  };
  // The details are printed on a failure, because the loop alone would not tell which case broke.
  for (const Case& c : cases) EXPECT_EQ(FindingTitle(c.finding), c.title) << c.finding.details;
}

TEST(TextFindingTexts, TheSummaryCountsKindsNotFindings) {
  // Four findings of three kinds: the two look-alike findings must count once, which gives 3.
  const std::vector<TextFinding> findings = {{TextFindingKind::kLookAlike, {"a", "b"}, ""},
                                             {TextFindingKind::kLookAlike, {"c", "d"}, ""},
                                             {TextFindingKind::kApostrophes, {}, ""},
                                             {TextFindingKind::kInvisible, {"e"}, ""}};
  EXPECT_EQ(KindsFound(findings), 3u);
  EXPECT_EQ(KindsFound({}), 0u);
  // Both "kinds" and "problems" follow the number, so one kind needs its own sentence.
  EXPECT_EQ(TextCheckSummary(3), "The texts hold 3 kinds of possible problems");
  EXPECT_EQ(TextCheckSummary(1), "The texts hold 1 kind of possible problem");
}

}  // namespace
}  // namespace boravin
