// What the Define Vowels dialog offers, and how its confirmed answer updates the analysis.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace boravin {

class WordAnalysis;

struct VowelDialogOffer {
  std::vector<std::string> graphemes;  // every grapheme of the words, once, in order of first meeting
  std::set<std::string> vowels;        // those the dialog puts in the vowel list
};

// Nothing to offer (no calculation yet, or no graphemes): the button then does nothing.
std::optional<VowelDialogOffer> OfferVowelDialog(const WordAnalysis& state);

// Stores a confirmed vowel list when it differs from the stored set (an absent set differs from
// every list, so the first confirmation always counts) and marks the project changed. True when
// it was stored; the caller then rebuilds the rows.
bool StoreConfirmedVowels(WordAnalysis& state, std::set<std::string> vowels);

}  // namespace boravin
