// The digraph list: the dialog's check and the longest-first order.
#include "teaching/core/digraph_list.h"

#include <algorithm>

#include "analysis/core/unicode_text.h"
#include "analysis/core/word_analysis.h"
#include "base/core/translation.h"
#include "teaching/core/typed_list.h"

namespace boravin {

// Turns typed text into a checked digraph list, stores it in the analysis, and orders digraphs for
// matching. AcceptDigraphList parses through ParseDigraphList before it touches the state, so a
// refused text changes nothing. It stores the typed order; sorting is a separate step on the
// caller's vector.
std::optional<std::vector<std::string>> ParseDigraphList(std::string_view typed) {
  std::vector<std::string> digraphs = SplitTypedList(typed);
  // Length counts code points, not bytes: ŋ takes two bytes in UTF-8 but counts as 1, so it
  // refuses the whole list.
  for (const std::string& digraph : digraphs)
    if (CodePointCount(digraph) < 2) return std::nullopt;
  if (HasRepeatedEntry(digraphs)) return std::nullopt;
  return digraphs;
}

std::string DigraphListRefusedText() {
  return Tr(
      "All digraphs must have at least two characters,\nmust be separated by spaces, and must be unique.\n\n"
      "Please try again.");
}

DigraphListAnswer AcceptDigraphList(WordAnalysis& state, std::string_view typed) {
  std::optional<std::vector<std::string>> digraphs = ParseDigraphList(typed);
  if (!digraphs) return DigraphListAnswer::kRefused;
  // Returning before the flags are set keeps a confirmation without edits from marking the project
  // changed.
  if (*digraphs == state.digraphs) return DigraphListAnswer::kUnchanged;
  state.digraphs = std::move(*digraphs);
  state.dataChanged = true;
  state.teachingOrderChanged = true;
  return DigraphListAnswer::kChanged;
}

void SortDigraphsLongestFirst(std::vector<std::string>& digraphs) {
  std::stable_sort(digraphs.begin(), digraphs.end(),
                   [](const std::string& a, const std::string& b) { return CodePointCount(a) > CodePointCount(b); });
}

}  // namespace boravin
