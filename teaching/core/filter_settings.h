// What the Filter dialog starts from and what its answers mean for the analysis's filter state.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "teaching/core/example_word_filter.h"

namespace boravin {

class WordAnalysis;

struct PartOfSpeechRow {
  bool checked = false;
  std::string name;
};

// The part-of-speech rows the dialog shows: the known names sorted by their lower-case form,
// each checked when there is no part-of-speech filter or when the filter names it.
std::vector<PartOfSpeechRow> PartOfSpeechRowsFor(const std::set<std::string>& posTags,
                                                 const std::optional<std::set<std::string>>& activeFilter);

// The six position boxes the dialog shows: all checked while there is no position filter.
PositionFilters PositionBoxesFor(const std::optional<PositionFilters>& positionFilter);

// The at-least-one rule for one group of three boxes: the sensitivity of each box. The only
// checked box of a group cannot be unchecked; otherwise every box can be changed.
std::array<bool, 3> GroupSensitivity(const std::array<bool, 3>& checked);

// The dialog's part-of-speech answer: no filter when every row is checked (or there are no rows),
// else the checked names, possibly none.
std::optional<std::set<std::string>> GetSelectedPOS(const std::vector<PartOfSpeechRow>& rows);

// The dialog's position answer: no filter when all six boxes are checked.
std::optional<PositionFilters> GetPositionFilters(const PositionFilters& boxes);

// True while some filter narrows the example words: the cancel button is then active.
bool FilterInForce(const WordAnalysis& state);

// The text filter as typed becomes the filter in NFD, so that a letter typed precomposed finds the
// same letter stored decomposed; letter case is kept, so capitals find nothing.
void SetWordTextFilter(WordAnalysis& state, std::string_view typed);

// What the cancel button clears; the two syllable options stay.
void ClearFilters(WordAnalysis& state);

}  // namespace boravin
