// The word-breaking and word-forming lists as the word-break dialog shows, edits and returns them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace boravin {

class WordAnalysis;

// "◌" before a cluster whose first code point is a nonspacing mark; any other cluster as it is.
std::string DisplayedCluster(std::string_view cluster);

// The text a list row shows for a shown cluster: a cluster made only of invisible or white-space
// code points (a left-to-right mark from a Bible book, a tab) would be an empty-looking row, so it
// is named instead, each code point as "U+200E LEFT-TO-RIGHT MARK", joined by " + ".
std::string WordBreakRowLabel(std::string_view shown);

// One entry of a word-break list: the cluster, and the text its row shows. The row keeps the
// cluster itself, so a cluster that really begins with "◌" reads back unchanged.
struct WordBreakEntry {
  std::string cluster;
  std::string shown;
};

// Orders entries as the dialog's sorted stores do: the locale's collation of the shown text.
void SortAsDialogList(std::vector<WordBreakEntry>& entries);

// The two lists of a word-break dialog, sorted as the dialog sorts them.
class WordBreakLists {
 public:
  // The state's lists, without the space and the no-break space, which are never shown.
  explicit WordBreakLists(const WordAnalysis& state);
  // The same from the two lists themselves, as the dialog receives them.
  WordBreakLists(const std::vector<std::string>& breaking, const std::vector<std::string>& forming);

  const std::vector<WordBreakEntry>& Breaking() const { return breaking_; }
  const std::vector<WordBreakEntry>& Forming() const { return forming_; }

  // Moves the entry of this cluster (or, failing that, the entry showing this text) to the other
  // list; false when neither list holds it. An entry already in the wanted list stays.
  bool MoveToBreaking(std::string_view cluster);
  bool MoveToForming(std::string_view cluster);

  // The lists read back: clusters without the display prefix, in the dialog's order.
  std::vector<std::string> BreakingClusters() const;
  std::vector<std::string> FormingClusters() const;

 private:
  bool Move(std::string_view cluster, std::vector<WordBreakEntry>& to, std::vector<WordBreakEntry>& from);

  std::vector<WordBreakEntry> breaking_;
  std::vector<WordBreakEntry> forming_;
};

// Applies a confirmed dialog: the space and U+00A0, then the dialog's breaking list, become the
// breaking clusters; the forming list the forming ones. True when the set of breaking clusters
// changed (order does not count).
bool ConfirmWordBreaks(WordAnalysis& state, const std::vector<std::string>& breaking,
                       const std::vector<std::string>& forming);

// The message of the word-break button after a change.
std::string WordBreaksChangedText();

// The words the user divided or excluded by hand, which finding the words again discards.
int HandMadeWordCount(const WordAnalysis& state);
// The question asked before that happens, naming how many words would be lost.
std::string DiscardHandMadeWordsQuestion(int handMadeWords);

// The diacritic option changed: the state follows it and its characters are found again.
void SetSeparateCombiningDiacritics(WordAnalysis& state, bool separate);

}  // namespace boravin
