// Vowel classification and syllable splitting.
#include "teaching/core/syllables.h"

#include <algorithm>

#include "analysis/core/unicode_text.h"

namespace boravin {

namespace {

// Classifies graphemes as vowels or consonants and splits a word into syllables between
// neighbouring vowels. process_syllables first classifies every grapheme, then walks from each
// vowel to the next and marks one break by the number of consonants between them, and last copies
// the graphemes with "." before each marked one. A word with fewer than two vowels gets no break.
bool IsDefaultVowelChar(char32_t c) {
  return std::find(DEFAULT_VOWELS.begin(), DEFAULT_VOWELS.end(), c) != DEFAULT_VOWELS.end();
}

// Doubled letters are recognised by their first characters, so marks on either do not matter.
bool SameFirstCharacter(std::string_view a, std::string_view b) {
  return !a.empty() && !b.empty() && FirstCodePoint(a) == FirstCodePoint(b);
}

}  // namespace

bool IsVowel(std::string_view grapheme, const VowelSet& vowelGraphemes) {
  // A set that is present but empty still decides, and then nothing is a vowel.
  if (vowelGraphemes) return vowelGraphemes->find(std::string(grapheme)) != vowelGraphemes->end();
  for (size_t i = 0; i < grapheme.size();)
    if (IsDefaultVowelChar(DecodeAt(grapheme, i))) return true;
  return false;
}

GraphemeList process_syllables(const GraphemeList& list, const VowelSet& vowel_graphemes, bool vowels_together,
                               bool consonants_together) {
  const std::vector<std::string_view> graphemes(list.begin(), list.end());
  const size_t n = graphemes.size();
  std::vector<bool> vowel(n);
  for (size_t k = 0; k < n; ++k) vowel[k] = IsVowel(graphemes[k], vowel_graphemes);

  std::vector<bool> breakBefore(n, false);
  size_t i = 0;
  while (i < n && !vowel[i]) ++i;
  while (i < n) {
    size_t j = i + 1;
    while (j < n && !vowel[j]) ++j;
    if (j == n) break;  // what follows the last vowel stays in the last syllable
    const size_t consonants = j - i - 1;
    if (consonants == 0) {
      if (!(vowels_together && SameFirstCharacter(graphemes[i], graphemes[j]))) breakBefore[j] = true;
    } else if (consonants == 1) {
      // A single consonant opens the next syllable: b a t a gives ba.ta.
      breakBefore[i + 1] = true;
    } else if (consonants == 2 && consonants_together && SameFirstCharacter(graphemes[i + 1], graphemes[i + 2])) {
      // A doubled consonant stays whole when asked for: a t t a gives a.tta here, but at.ta in the
      // branch below.
      breakBefore[i + 1] = true;
    } else {
      // The first consonant closes the syllable and the rest open the next: a n t r a gives
      // an.tra.
      breakBefore[i + 2] = true;
    }
    i = j;
  }

  std::vector<std::string_view> result;
  result.reserve(n * 2);
  for (size_t k = 0; k < n; ++k) {
    if (breakBefore[k]) result.emplace_back(".");
    result.push_back(graphemes[k]);
  }
  return GraphemeList(result);
}

}  // namespace boravin
