// Affixes: the typed list and its check, the marking of words, and the affix label text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace boravin {

class WordAnalysis;

// The affixes typed into the affix dialog, stripped, lower-cased, in NFD and in typed order;
// nothing when the list is refused (a piece shorter than 2, without exactly one "-" at its start
// or end, or typed twice).
std::optional<std::vector<std::string>> ParseAffixList(std::string_view typed);

// The message shown when ParseAffixList refuses a list (translated).
std::string AffixListRefusedText();

// The message of the affix button after a change (translated).
std::string AffixesChangedText();

enum class AffixListAnswer { kRefused, kUnchanged, kChanged };

// Applies the text of a confirmed affix dialog to the state's affix list. Reordering counts as
// a change.
AffixListAnswer AcceptAffixList(WordAnalysis& state, std::string_view typed);

// The text of the affix label: the affixes joined by spaces, broken into lines of about 30 to 40
// characters. Empty for no affixes (the label then shows its own placeholder).
std::string AffixLabelLines(const std::vector<std::string>& affixes);

// Marks prefixes and suffixes of words with the longest matching affixes.
class AffixMarker {
 public:
  AffixMarker(const std::vector<std::string>& affixes, std::string joiner);

  struct Forms {
    std::string affixForm;
    std::string markupForm;
  };
  Forms Mark(std::string_view word) const;

 private:
  std::vector<std::string> prefixes_;  // longest first, typed order among equals
  std::vector<std::string> suffixes_;
  std::string joiner_;
};

}  // namespace boravin
