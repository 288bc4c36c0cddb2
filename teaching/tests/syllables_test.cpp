// Vowel classification, syllable splitting and the Define Vowels dialog's offer and answer.
#include "teaching/core/syllables.h"

#include <gtest/gtest.h>

#include "analysis/core/word_analysis.h"
#include "teaching/core/vowel_definition.h"

namespace boravin {
namespace {

// Checks how grapheme sequences are split into syllables, which graphemes count as vowels, and how
// the vowel dialog's answer is stored. Sequences are written as text with spaces, which this
// helper cuts up, and Joined puts results back together for comparison. Much depends on the
// difference between no user vowels, where the default set decides, and a user's set, which
// replaces the default even when it is empty.
std::vector<std::string> Graphemes(const std::string& spaced) {
  std::vector<std::string> out;
  size_t start = 0;
  // Using <= lets an empty text or a trailing space pass through once more without adding
  // anything; start then moves past the size and the loop ends.
  while (start <= spaced.size()) {
    // find gives npos after the last space, and min turns that into the end of the text.
    const size_t end = std::min(spaced.find(' ', start), spaced.size());
    if (end > start) out.push_back(spaced.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// Joining hides where one entry ends and the next begins, so a separate test below compares the
// entries themselves.
std::string Joined(const GraphemeList& sequence) {
  std::string out;
  for (std::string_view entry : sequence) out += entry;
  return out;
}

struct SyllableCase {
  const char* graphemes;  // separated by spaces
  // Keeps equal neighbouring vowels in one syllable: "m b a a" gives "mbaa" instead of "mba.a".
  // Different vowels, as in "a i a", are still split.
  bool vowelsTogether;
  // Keeps a doubled consonant together at the start of the next syllable: "b a t t a" gives
  // "ba.tta" instead of "bat.ta". Different consonants, as in "a n k r a", are split as before.
  bool consonantsTogether;
  const char* expected;
};

TEST(ProcessSyllables, SplitsWithDefaultVowels) {
  // A single consonant between vowels opens the next syllable. Of several, the first closes the
  // syllable before and the rest open the next, as in "an.kra". Consonants before the first vowel
  // stay with it, and a sequence without vowels stays whole.
  const SyllableCase cases[] = {
      {"b a n a n a", false, false, "ba.na.na"},
      {"k a n d a", false, false, "kan.da"},
      {"m b a a", false, false, "mba.a"},
      {"s t r a n d i", false, false, "stran.di"},
      {"m b a a", true, false, "mbaa"},
      {"b a t t a", false, false, "bat.ta"},
      {"b a t t a", false, true, "ba.tta"},
      {"m b r", false, false, "mbr"},
      {"a i a", false, false, "a.i.a"},
      {"a i a", true, false, "a.i.a"},
      {"a a i", false, false, "a.a.i"},
      {"a a i", true, false, "aa.i"},
      {"a n k r a", false, false, "an.kra"},
      {"a n k r a", false, true, "an.kra"},
      {"b a k k a", false, false, "bak.ka"},
      {"b a k k a", false, true, "ba.kka"},
      {"ng a ng a", false, false, "nga.nga"},
      // A lone mark after a vowel is a consonant of its own.
      {"b a \u0301 t a", false, false, "ba\u0301.ta"},
      // Doubled letters are told by their first characters, whatever marks follow.
      {"b a a\u0301", true, false, "baa\u0301"},
      {"t a t\u0300 t a", false, true, "ta.t\u0300ta"},
      {"\u043C \u0430 \u043C \u0430", false, false, "\u043C\u0430.\u043C\u0430"},
      {"\u0628 \u064E \u062A \u064F", false, false, "\u0628\u064E.\u062A\u064F"},
      {"", false, false, ""},
  };
  for (const SyllableCase& c : cases) {
    const auto result = process_syllables(Graphemes(c.graphemes), std::nullopt, c.vowelsTogether, c.consonantsTogether);
    EXPECT_EQ(Joined(result), c.expected)
        << c.graphemes << " vt=" << c.vowelsTogether << " ct=" << c.consonantsTogether;
  }
}

TEST(ProcessSyllables, BoundariesAreEntriesOfTheirOwn) {
  // The dot is an entry of its own, and "ng" remains one grapheme.
  EXPECT_EQ(process_syllables(Graphemes("ng a ng a"), std::nullopt),
            (std::vector<std::string>{"ng", "a", ".", "ng", "a"}));
}

TEST(ProcessSyllables, UserVowelsDecideByWholeGrapheme) {
  const VowelSet onlyA = std::set<std::string>{"a"};
  // "o" is not in the set, so it counts as a consonant; with one vowel left there is nothing to
  // split.
  EXPECT_EQ(Joined(process_syllables(Graphemes("b a t o"), onlyA)), "bato");
  // With diacritics attached, the user's set must name the marked grapheme itself.
  EXPECT_EQ(Joined(process_syllables(Graphemes("b a\u0301 t a"), onlyA)), "ba\u0301ta");
  EXPECT_EQ(Joined(process_syllables(Graphemes("b a\u0301 t a"), std::nullopt)), "ba\u0301.ta");
  const VowelSet digraphVowel = std::set<std::string>{"ou", "x"};
  // The set decides even for "x": three different vowels in a row make three syllables.
  EXPECT_EQ(Joined(process_syllables(Graphemes("x ou x"), digraphVowel)), "x.ou.x");
}

TEST(IsVowel, DefaultAndUserDefined) {
  EXPECT_TRUE(IsVowel("a\u0301", std::nullopt));
  EXPECT_FALSE(IsVowel("\u0301", std::nullopt));
  EXPECT_TRUE(IsVowel("\u064E", std::nullopt));
  EXPECT_TRUE(IsVowel("\u0435\u0308", std::nullopt));  // Cyrillic yo in NFD
  EXPECT_TRUE(IsVowel("\u0254", std::nullopt));
  EXPECT_FALSE(IsVowel("ng", std::nullopt));
  EXPECT_FALSE(IsVowel("A", std::nullopt));  // words are lower case; the set is too
  const VowelSet user = std::set<std::string>{"a", "ng"};
  EXPECT_TRUE(IsVowel("ng", user));
  EXPECT_FALSE(IsVowel("e", user));
  EXPECT_FALSE(IsVowel("a\u0301", user));
  // An empty set is still a user's choice, so not even "a" is a vowel.
  EXPECT_FALSE(IsVowel("a", std::set<std::string>{}));
}

// Fills just the grapheme table, which takes the place of a full calculation in the dialog tests.
WordAnalysis StateWithGraphemes(const std::vector<std::pair<std::string, std::string>>& words) {
  WordAnalysis state;
  state.wordsAsGraphemes.emplace();
  for (const auto& [word, graphemes] : words) state.wordsAsGraphemes->insert_or_assign(word, Graphemes(graphemes));
  return state;
}

TEST(VowelDialog, OffersNothingBeforeACalculationOrWithoutGraphemes) {
  // The first state has no grapheme table at all, the second an empty one; neither gives an offer.
  EXPECT_FALSE(OfferVowelDialog(WordAnalysis()).has_value());
  EXPECT_FALSE(OfferVowelDialog(StateWithGraphemes({})).has_value());
}

TEST(VowelDialog, OffersEveryGraphemeOnceWithDefaultOrStoredVowels) {
  WordAnalysis state = StateWithGraphemes({{"ngoma", "ng o m a"}, {"mama", "m a m a"}, {"e\u0301ti", "e\u0301 t i"}});
  auto offer = OfferVowelDialog(state);
  ASSERT_TRUE(offer);
  // Graphemes come in the order they first appear: "ngoma" gives four, "mama" adds none, and the
  // last word adds three.
  EXPECT_EQ(offer->graphemes, (std::vector<std::string>{"ng", "o", "m", "a", "e\u0301", "t", "i"}));
  EXPECT_EQ(offer->vowels, (std::set<std::string>{"o", "a", "e\u0301", "i"}));

  // "gone" occurs in no word, yet it stays among the offered vowels: a stored set is offered as it
  // is, not reduced to the graphemes in use.
  state.user_defined_vowels = std::set<std::string>{"a", "gone"};
  offer = OfferVowelDialog(state);
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->vowels, (std::set<std::string>{"a", "gone"}));
}

TEST(VowelDialog, FirstConfirmationAlwaysCountsLaterOnlyChanges) {
  WordAnalysis state = StateWithGraphemes({{"mama", "m a m a"}});
  const auto offer = OfferVowelDialog(state);
  ASSERT_TRUE(offer);
  // The answer equals the default offer, but nothing was stored before, so it still counts as a
  // change.
  EXPECT_TRUE(StoreConfirmedVowels(state, offer->vowels));
  EXPECT_EQ(state.user_defined_vowels, (std::set<std::string>{"a"}));
  EXPECT_TRUE(state.dataChanged);

  state.dataChanged = false;
  // The same set again is no change and must leave dataChanged false.
  EXPECT_FALSE(StoreConfirmedVowels(state, {"a"}));
  EXPECT_FALSE(state.dataChanged);

  // Clearing all vowels stores an empty set; it does not go back to the defaults.
  EXPECT_TRUE(StoreConfirmedVowels(state, {}));
  EXPECT_EQ(state.user_defined_vowels, std::set<std::string>{});
  EXPECT_TRUE(state.dataChanged);
}

TEST(VowelDialog, AnEmptyFirstAnswerIsStoredToo) {
  WordAnalysis state = StateWithGraphemes({{"mm", "m m"}});
  // "mm" has no default vowel, so the answer matches what would be offered. It must be stored all
  // the same, so that the state holds a set instead of no value.
  EXPECT_TRUE(StoreConfirmedVowels(state, {}));
  EXPECT_TRUE(state.user_defined_vowels.has_value());
}

}  // namespace
}  // namespace boravin
