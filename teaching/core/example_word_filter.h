// The filter pass: which example words a lesson row shows, and as which grapheme sequence.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/core/grapheme_list.h"

namespace boravin {

class WordAnalysis;

// Which of the six position boxes are checked, in the order syllable-initial, -medial, -final,
// word-initial, -medial, -final.
using PositionFilters = std::array<bool, 6>;

// A group of three boxes filters only when some but not all of them are checked.
bool PositionGroupActive(const PositionFilters& filters, size_t firstBox);

// The grapheme sequence a kept word shows: its graphemes as the analysis stores them (read in
// place, since every row rebuild passes every example word), or its syllabified sequence.
struct ShownSequence {
  const GraphemeList* stored = nullptr;
  GraphemeList syllabified;

  const GraphemeList& Entries() const { return stored ? *stored : syllabified; }
};

// Reads the filter settings of one analysis; the analysis must outlive the filter.
class ExampleWordFilter {
 public:
  explicit ExampleWordFilter(const WordAnalysis& state);

  // The sequence to show for an example word of the lesson of `grapheme`: its graphemes, or its
  // syllabified graphemes while a syllable-position filter is active; nothing when the word is
  // filtered out.
  std::optional<ShownSequence> Pass(std::string_view grapheme, std::string_view word) const;

 private:
  bool HasWantedPartOfSpeech(std::string_view word) const;
  bool HasWantedPosition(std::string_view grapheme, const GraphemeList& syllabified, size_t length) const;

  const WordAnalysis& state_;
  bool syllableGroupActive_ = false;
  bool wordGroupActive_ = false;
};

}  // namespace boravin
