// Reading a typed list of digraphs or sight words.
#include "teaching/core/typed_list.h"

#include <unordered_set>

#include "analysis/core/unicode_text.h"

namespace boravin {

// Cuts typed text into entries and detects repeats among them. The whole text is lower-cased and
// normalised before it is cut, so entries that differ only in case or in composed against
// decomposed letters become equal strings, and the repeat check can compare bytes.
std::vector<std::string> SplitTypedList(std::string_view typed) {
  const std::string text = ToNFD(ToLowerFull(StripWhiteSpace(typed)));
  std::vector<std::string> entries;
  size_t i = 0;
  size_t start = 0;
  bool inEntry = false;
  while (i < text.size()) {
    const size_t at = i;
    // DecodeAt moves i past the character, so `at` keeps its first byte for the cut.
    const bool space = IsWhiteSpace(DecodeAt(text, i));
    if (space && inEntry) entries.emplace_back(text, start, at - start);
    if (!space && !inEntry) start = at;
    inEntry = !space;
  }
  // The loop stores an entry only on meeting the space after it; the last one has none.
  if (inEntry) entries.emplace_back(text, start);
  return entries;
}

bool HasRepeatedEntry(const std::vector<std::string>& entries) {
  std::unordered_set<std::string_view> seen;
  for (const std::string& entry : entries)
    if (!seen.insert(entry).second) return true;
  return false;
}

}  // namespace boravin
