// The Define Vowels dialog's offer and answer.
#include "teaching/core/vowel_definition.h"

#include <unordered_set>

#include "analysis/core/ordered_map.h"
#include "analysis/core/word_analysis.h"
#include "teaching/core/syllables.h"

namespace boravin {

// Supplies the vowel dialog with graphemes and a preselection, and takes back the confirmed set. A
// stored set is offered as it stands; until there is one, IsVowel picks from the offered graphemes
// without a user's list.
std::optional<VowelDialogOffer> OfferVowelDialog(const WordAnalysis& state) {
  if (!state.wordsAsGraphemes) return std::nullopt;
  VowelDialogOffer offer;
  std::unordered_set<std::string_view, StringHash> seen;
  for (const auto& [word, graphemes] : *state.wordsAsGraphemes)
    for (std::string_view grapheme : graphemes)
      if (seen.insert(grapheme).second) offer.graphemes.emplace_back(grapheme);
  if (offer.graphemes.empty()) return std::nullopt;

  if (state.user_defined_vowels) {
    // Taken whole, without a check against the graphemes, so it may hold vowels that no word
    // contains.
    offer.vowels = *state.user_defined_vowels;
  } else {
    for (const std::string& grapheme : offer.graphemes)
      if (IsVowel(grapheme, std::nullopt)) offer.vowels.insert(grapheme);
  }
  return offer;
}

bool StoreConfirmedVowels(WordAnalysis& state, std::set<std::string> vowels) {
  // An empty optional never equals a set, so even an empty first answer is stored and ends the
  // automatic choice.
  if (state.user_defined_vowels == vowels) return false;
  state.user_defined_vowels = std::move(vowels);
  state.dataChanged = true;
  return true;
}

}  // namespace boravin
