// The filter pass over example words and the meaning of the Filter dialog's answers.
#include "teaching/core/example_word_filter.h"

#include <gtest/gtest.h>

#include "teaching/core/filter_settings.h"
#include "teaching/tests/teaching_state.h"

namespace boravin {
namespace {

using testing::GraphemesOf;
using testing::TeachingState;

// Checks which example words get through the filters and in what form, then how the dialog's
// answers become stored filters and back. The pass tests change the fixture's state and read each
// result as text: the word, with dots between syllables when the place in the syllable is
// filtered, or "(dropped)". The settings tests call the conversion functions directly. Both halves
// rest on one convention: an absent part-of-speech filter and an empty one let every word through.
std::string Shown(const std::optional<ShownSequence>& sequence) {
  if (!sequence) return "(dropped)";
  std::string out;
  for (std::string_view entry : sequence->Entries()) out += entry;
  return out;
}

// The words nan, anan, ia and aba get no part of speech, so a test can also meet words without
// one.
class FilterPass : public ::testing::Test {
 protected:
  FilterPass() : state(TeachingState({{"n", {"kan", "nak", "kanda", "nan", "anan"}}, {"a", {"ia", "aba"}}})) {
    state.words_with_pos.insert_or_assign("kan", {"noun"});
    state.words_with_pos.insert_or_assign("nak", {"verb", "noun"});
    state.words_with_pos.insert_or_assign("kanda", {"verb"});
  }
  std::string Pass(const std::string& grapheme, const std::string& word) const {
    // The filter is built anew for each call, so a change to `state` between two checks takes
    // effect in the next one.
    return Shown(ExampleWordFilter(state).Pass(grapheme, word));
  }

  WordAnalysis state;
};

TEST_F(FilterPass, WithoutFiltersShowsTheWordsGraphemes) {
  EXPECT_EQ(ExampleWordFilter(state).Pass("n", "kanda")->Entries(), GraphemesOf("kanda"));
  state.active_pos_filters = std::set<std::string>{};  // an empty set filters nothing
  EXPECT_EQ(Pass("n", "anan"), "anan");
}

TEST_F(FilterPass, PartOfSpeechKeepsWordsWithOneWantedPart) {
  state.active_pos_filters = std::set<std::string>{"noun"};
  EXPECT_EQ(Pass("n", "kan"), "kan");
  // nak is both verb and noun; one wanted part is enough.
  EXPECT_EQ(Pass("n", "nak"), "nak");
  EXPECT_EQ(Pass("n", "kanda"), "(dropped)");
  EXPECT_EQ(Pass("n", "nan"), "(dropped)");  // no part of speech at all
}

TEST_F(FilterPass, PositionInWordAloneShowsNoSyllables) {
  // The first three values are places in the syllable, the last three places in the word, each
  // group running from initial to final. A group that is all true restricts nothing, so here n
  // only has to end the word.
  state.position_filters = PositionFilters{true, true, true, false, false, true};
  EXPECT_EQ(Pass("n", "kan"), "kan");
  EXPECT_EQ(Pass("n", "nak"), "(dropped)");
  EXPECT_EQ(Pass("n", "anan"), "anan");  // the last n is word-final
}

TEST_F(FilterPass, PositionInSyllableShowsTheSyllables) {
  state.position_filters = PositionFilters{false, false, true, true, true, true};
  // The n of kanda closes its first syllable without ending the word, which is enough when the
  // word group is all true.
  EXPECT_EQ(Pass("n", "kanda"), "kan.da");
  EXPECT_EQ(Pass("n", "kan"), "kan");
  EXPECT_EQ(Pass("n", "nak"), "(dropped)");
}

TEST_F(FilterPass, BothGroupsMustHoldForOneOccurrence) {
  state.position_filters = PositionFilters{true, false, false, false, false, true};
  // n is syllable-initial only where it is word-initial, and word-final only where it closes a syllable.
  EXPECT_EQ(Pass("n", "nan"), "(dropped)");
  // One n would have to open a syllable and end the word at once; two different n's that each meet
  // one condition do not count.
  EXPECT_EQ(Pass("n", "anan"), "(dropped)");
  // The a of i.a is a syllable by itself, so it both opens one and ends the word. In aba the first
  // a does not end the word and the last does not open a syllable.
  EXPECT_EQ(Pass("a", "ia"), "i.a");
  EXPECT_EQ(Pass("a", "aba"), "(dropped)");
}

TEST_F(FilterPass, PositionUsesTheSyllableOptionsAndTheUsersVowels) {
  // The filter takes graphemes from the analysed words, and the fixture's own words have no
  // doubled consonant to show the option's effect.
  state.wordsAsGraphemes->insert_or_assign("batta", GraphemesOf("batta"));
  state.position_filters = PositionFilters{true, false, false, true, true, true};
  EXPECT_EQ(Pass("t", "batta"), "bat.ta");
  // Keeping tt together moves the cut from bat.ta to ba.tta; a t opens the second syllable either
  // way.
  state.syllable_consonants_together = true;
  EXPECT_EQ(Pass("t", "batta"), "ba.tta");
  // The user's set replaces the usual vowels: with only i in it, the a's of batta no longer count
  // as vowels.
  state.user_defined_vowels = std::set<std::string>{"i"};
  EXPECT_EQ(Pass("t", "batta"), "(dropped)");  // one syllable: no t opens one
}

TEST_F(FilterPass, TextIsMatchedExactlyOnTheJoinedGraphemes) {
  state.word_text_filter = "nd";
  EXPECT_EQ(Pass("n", "kanda"), "kanda");
  EXPECT_EQ(Pass("n", "kan"), "(dropped)");
  state.position_filters = PositionFilters{false, false, true, true, true, true};
  EXPECT_EQ(Pass("n", "kanda"), "kan.da");  // the syllable dots do not stand in the way
  // No case folding takes place in the pass, so capitals do not find small letters.
  state.word_text_filter = "ND";
  EXPECT_EQ(Pass("n", "kanda"), "(dropped)");
}

// A letter typed precomposed finds the same letter stored decomposed; case still counts.
TEST_F(FilterPass, TypedTextFilterIsComparedInNfd) {
  // Replaces the fixture's whole state. The word without the accent shows that matching the base
  // letters alone is not enough.
  state = TeachingState({{"e", {"ke\u0301", "ke"}}});
  SetWordTextFilter(state, "k\u00e9");
  EXPECT_EQ(state.word_text_filter, "ke\u0301");
  EXPECT_EQ(Pass("e", "ke\u0301"), "ke\u0301");
  EXPECT_EQ(Pass("e", "ke"), "(dropped)");
  SetWordTextFilter(state, "K\u00c9");
  EXPECT_EQ(Pass("e", "ke\u0301"), "(dropped)");
}

// In these cases a box gets false only when it is the single checked one: {false, true, false}
// gives {true, false, true}. With nothing checked all three stay true, so the group can still be
// changed.
TEST(FilterSettings, AtLeastOneRule) {
  using Boxes = std::array<bool, 3>;
  EXPECT_EQ(GroupSensitivity({true, true, true}), (Boxes{true, true, true}));
  EXPECT_EQ(GroupSensitivity({true, false, true}), (Boxes{true, true, true}));
  EXPECT_EQ(GroupSensitivity({false, true, false}), (Boxes{true, false, true}));
  EXPECT_EQ(GroupSensitivity({false, false, false}), (Boxes{true, true, true}));
}

TEST(FilterSettings, SelectedPartsOfSpeech) {
  // No rows and all rows checked both mean no filter, which is an absent value. Rows with none
  // checked give an empty set instead, a different value that the pass also treats as no filter.
  EXPECT_EQ(GetSelectedPOS({}), std::nullopt);
  EXPECT_EQ(GetSelectedPOS({{true, "n"}, {true, "v"}}), std::nullopt);
  EXPECT_EQ(GetSelectedPOS({{false, "n"}, {false, "v"}}), std::set<std::string>{});
  EXPECT_EQ(GetSelectedPOS({{false, "n"}, {true, "v"}}), std::set<std::string>{"v"});
}

TEST(FilterSettings, PositionAnswerIsAbsentWhenAllBoxesAreChecked) {
  EXPECT_EQ(GetPositionFilters({true, true, true, true, true, true}), std::nullopt);
  const PositionFilters some{true, true, true, false, true, true};
  EXPECT_EQ(GetPositionFilters(some), some);
  // The way back from the stored value: an absent filter shows as six checked boxes.
  EXPECT_EQ(PositionBoxesFor(std::nullopt), (PositionFilters{true, true, true, true, true, true}));
  EXPECT_EQ(PositionBoxesFor(some), some);
}

TEST(FilterSettings, PartOfSpeechRowsSortByLowerCaseAndFollowTheFilter) {
  // The set itself orders by bytes, which puts the capital of Noun first; the rows must come out
  // as adj, Noun, verb.
  const std::set<std::string> tags{"Noun", "adj", "verb"};
  const auto rows = PartOfSpeechRowsFor(tags, std::set<std::string>{"verb"});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].name, "adj");
  EXPECT_EQ(rows[1].name, "Noun");
  EXPECT_EQ(rows[2].name, "verb");
  EXPECT_FALSE(rows[0].checked);
  EXPECT_TRUE(rows[2].checked);
  // Neither an absent filter nor an empty set restricts words, so the dialog shows every box
  // checked for both.
  for (const auto& filter : {std::optional<std::set<std::string>>{}, std::optional(std::set<std::string>{})})
    for (const PartOfSpeechRow& row : PartOfSpeechRowsFor(tags, filter)) EXPECT_TRUE(row.checked) << row.name;
}

TEST(FilterSettings, InForceAndCleared) {
  WordAnalysis state;
  EXPECT_FALSE(FilterInForce(state));
  state.active_pos_filters = std::set<std::string>{};
  EXPECT_FALSE(FilterInForce(state));
  state.active_pos_filters = std::set<std::string>{"n"};
  EXPECT_TRUE(FilterInForce(state));
  // Each filter is reset before the next is set, so every expectation rests on one filter alone.
  state.active_pos_filters.reset();
  // A position filter counts by being present, here with its default values, while the
  // part-of-speech set must hold something.
  state.position_filters = PositionFilters{};
  EXPECT_TRUE(FilterInForce(state));
  state.position_filters.reset();
  state.word_text_filter = "a";
  EXPECT_TRUE(FilterInForce(state));

  // The text filter is still set, so ClearFilters meets all three filters at once. The syllable
  // option is not a filter and has to survive.
  state.active_pos_filters = std::set<std::string>{"n"};
  state.position_filters = PositionFilters{};
  state.syllable_vowels_together = true;
  ClearFilters(state);
  EXPECT_FALSE(FilterInForce(state));
  EXPECT_FALSE(state.active_pos_filters.has_value());
  EXPECT_TRUE(state.syllable_vowels_together);
}

}  // namespace
}  // namespace boravin
