// Fuzzes the teaching-order calculation against the literal reference: typed digraph lists and
// word tables with any affix forms, counts and exclusions; any difference is a crash.
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/core/unicode_text.h"
#include "analysis/core/word_analysis.h"
#include "teaching/core/digraph_list.h"
#include "teaching/core/teaching_order.h"
#include "teaching/core/teaching_order_text.h"
#include "teaching/tests/reference_teaching_order.h"
#include "teaching/tests/word_table.h"

namespace {

// The first byte holds the options; then lines: the typed digraphs, then one word per line as
// "word" or "word<TAB>affix form", its count and exclusion taken from the line's length.
boravin::WordAnalysis TableFrom(std::string_view input, uint8_t options) {
  boravin::WordAnalysis state;
  state.separateCombDiacritics = (options & 4) != 0;
  size_t line = 0;
  while (!input.empty()) {
    const size_t end = input.find('\n');
    const std::string_view text = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    if (line++ == 0) {
      if (auto digraphs = boravin::ParseDigraphList(text)) state.digraphs = *digraphs;
      continue;
    }
    const size_t tab = text.find('\t');
    const std::string word(text.substr(0, tab));
    if (word.empty() || state.words.contains(word)) continue;
    const std::string affixForm(tab == std::string_view::npos ? word : text.substr(tab + 1));
    boravin::testing_support::AddWord(state, word, 1 + static_cast<int>(text.size() % 4), affixForm,
                                      text.size() % 5 == 0);
  }
  return state;
}

// The literal reference recounts every grapheme against every morph in every round: it is run
// on inputs of this size at most, so that the target stays fast on texts from the corpus.
constexpr size_t kReferenceBytes = 512;
// A longer input (a seed taken from a real text) is cut after its last line within this size.
constexpr size_t kInputBytes = 2000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (input.size() > kInputBytes) input = input.substr(0, input.rfind('\n', kInputBytes) + 1);
  if (!boravin::IsValidUtf8(input)) return 0;
  const uint8_t options = data[0];
  boravin::WordAnalysis fast = TableFrom(input, options);
  boravin::WordAnalysis reference = fast;
  boravin::CalculateTeachingOrder(fast, (options & 1) != 0, (options & 2) != 0);
  if (input.size() <= kReferenceBytes) {
    boravin::ReferenceCalculateTeachingOrder(reference, (options & 1) != 0, (options & 2) != 0);
    if (boravin::testing_support::DescribeCalculation(fast) !=
        boravin::testing_support::DescribeCalculation(reference))
      __builtin_trap();
  }
  (void)boravin::GetTeachingOrderText(fast);
  return 0;
}
