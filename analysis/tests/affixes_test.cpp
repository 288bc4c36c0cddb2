// Tests of the affix list, the marking of words and the affix label.
#include "analysis/core/affixes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analysis/core/joiner_fonts.h"
#include "analysis/tests/test_support.h"

namespace boravin {
namespace {

using ::testing::ElementsAre;

TEST(AffixList, RefusesPiecesThatAreNoAffixes) {
  // One bad piece refuses the whole list: a hyphen without text, none at all, one at both ends or
  // inside, or an affix given twice.
  for (const char* typed : {"-", "a", "-a-", "a-b", "re- re-", "re- -ing -ing", "--"})
    EXPECT_FALSE(ParseAffixList(typed).has_value()) << typed;
  EXPECT_THAT(*ParseAffixList("  A-\t-Ing\n "), ElementsAre("a-", "-ing"));
  EXPECT_THAT(*ParseAffixList("\u00C9-"), ElementsAre("e\u0301-"));  // lower-cased, NFD
  // Blank text is a valid, empty list and not a refusal, which is what lets AcceptAffixList clear
  // the affixes below.
  EXPECT_TRUE(ParseAffixList("   ")->empty());
}

TEST(AffixList, ReorderingCountsAsAChange) {
  // The calls share this state, and each is judged against the list the one before it left, so
  // their order matters.
  WordAnalysis state;
  EXPECT_EQ(AcceptAffixList(state, "re- -ing"), AffixListAnswer::kChanged);
  EXPECT_EQ(AcceptAffixList(state, "re-  -ing"), AffixListAnswer::kUnchanged);
  EXPECT_EQ(AcceptAffixList(state, "-ing re-"), AffixListAnswer::kChanged);
  EXPECT_EQ(AcceptAffixList(state, "re"), AffixListAnswer::kRefused);
  // Still the order of the third call: the refused "re" has not touched the list.
  EXPECT_THAT(state.affixes, ElementsAre("-ing", "re-"));
  EXPECT_EQ(AcceptAffixList(state, ""), AffixListAnswer::kChanged);
  EXPECT_TRUE(state.affixes.empty());
}

TEST(AffixMarking, LongestAffixesMarkEveryWord) {
  struct Case {
    const char* word;
    const char* affixForm;
    const char* markup;
  };
  // "a-" and "-g" are shorter rivals of "ab-" and "-ing". They would make "a- bc" of "abc" and
  // "rin -g" of "ring" if the longest match did not win. An affix may also use up the whole word:
  // "re" leaves an empty root, hence the trailing space in its form and the double space in that
  // of "reing".
  const AffixMarker marker({"re-", "-ing", "a-", "ab-", "-g"}, "");
  const Case cases[] = {
      {"reworking", "re- work -ing",
       "<span foreground=\"gray\">re</span><b>work</b><span foreground=\"gray\">ing</span>"},
      {"working", "work -ing", "<b>work</b><span foreground=\"gray\">ing</span>"},
      {"rework", "re- work", "<span foreground=\"gray\">re</span><b>work</b>"},
      {"ring", "r -ing", "<b>r</b><span foreground=\"gray\">ing</span>"},
      {"abc", "ab- c", "<span foreground=\"gray\">ab</span><b>c</b>"},
      {"re", "re- ", "<span foreground=\"gray\">re</span><b></b>"},
      {"ing", " -ing", "<b></b><span foreground=\"gray\">ing</span>"},
      {"reing", "re-  -ing", "<span foreground=\"gray\">re</span><b></b><span foreground=\"gray\">ing</span>"},
      {"bo", "bo", "<b>bo</b>"},
  };
  for (const Case& c : cases) {
    const AffixMarker::Forms forms = marker.Mark(c.word);
    EXPECT_EQ(forms.affixForm, c.affixForm) << c.word;
    EXPECT_EQ(forms.markupForm, c.markup) << c.word;
  }
}

TEST(AffixMarking, AffixesMatchAsLiteralText) {
  // Both affixes hold characters special to regular expressions. Read as a pattern, "a." would
  // match the start of "abc", and "(x" would be an unclosed group.
  const AffixMarker marker({"a.-", "-(x"}, "");
  EXPECT_EQ(marker.Mark("abc").affixForm, "abc");
  EXPECT_EQ(marker.Mark("a.c(x").affixForm, "a.- c -(x");
}

TEST(AffixMarking, JoinersStandOnBothSidesOfEachBoundary) {
  // The argument is a font name with or without a size. The size does not matter, but the case
  // does: "lateef 12" gets no joiner.
  EXPECT_EQ(MarkupJoinerFor("Scheherazade New 14"), "\u200D");
  EXPECT_EQ(MarkupJoinerFor("Lateef"), "\u200D");
  EXPECT_EQ(MarkupJoinerFor("lateef 12"), "");
  EXPECT_EQ(MarkupJoinerFor("Charis SIL 12"), "");
  const AffixMarker marker({"re-", "-ing"}, MarkupJoinerFor("Lateef 12"));
  // Two boundaries give four joiners, each inside the tags beside its text; the outer ends of the
  // word get none.
  EXPECT_EQ(marker.Mark("reworking").markupForm,
            "<span foreground=\"gray\">re\u200D</span><b>\u200Dwork\u200D</b><span "
            "foreground=\"gray\">\u200Ding</span>");
}

TEST(AffixMarking, HandEditedAndExcludedWordsAreLeftAlone) {
  testing::LoadedState t;
  t.Add("reworking rework\n");
  t.state.words.at("rework").manual = true;
  // A form that marking would not produce from these affixes, so finding it afterwards proves the
  // record was left alone.
  t.state.words.at("rework").affixForm = "rew ork";
  // Cleared after the text is added, so that the last check can only be met by ProcessAffixes
  // setting it.
  t.state.teachingOrderChanged = false;
  t.state.affixes = {"re-", "-ing"};
  t.state.ProcessAffixes();
  EXPECT_EQ(t.state.words.at("reworking").affixForm, "re- work -ing");
  EXPECT_EQ(t.state.words.at("rework").affixForm, "rew ork");
  EXPECT_TRUE(t.state.teachingOrderChanged);
}

TEST(AffixLabel, BreaksLinesAtThirtyToFortyCharacters) {
  const std::vector<std::string> twelve(12, "abc-");  // 59 characters with spaces
  std::string expected;
  // Eight pieces and their seven spaces fill 39 characters, so the space after the eighth, at
  // offset 39, becomes the break. The space at offset 34 also lies in the window, but the later
  // one is used.
  for (int i = 0; i < 12; ++i) expected += std::string(i == 0 ? "" : i == 8 ? "\n" : " ") + "abc-";
  EXPECT_EQ(AffixLabelLines(twelve), expected);
  // No space in the window: the first space after it breaks.
  const std::vector<std::string> longOnes{std::string(28, 'a') + "-", std::string(15, 'b') + "-", "-c"};
  // The first piece is 29 characters long, so its space stands at offset 29, just before the
  // window; the next is at offset 46, after the 16 characters of the second piece, and becomes the
  // break.
  EXPECT_EQ(AffixLabelLines(longOnes), longOnes[0] + " " + longOnes[1] + "\n-c");
  EXPECT_EQ(AffixLabelLines({"re-", "-ing"}), "re- -ing");
  EXPECT_EQ(AffixLabelLines({}), "");
}

}  // namespace
}  // namespace boravin
