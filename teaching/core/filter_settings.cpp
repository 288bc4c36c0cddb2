// The Filter dialog's starting values and the meaning of its answers.
#include "teaching/core/filter_settings.h"

#include <algorithm>

#include "analysis/core/unicode_text.h"
#include "analysis/core/word_analysis.h"

namespace boravin {

// Translates between the analysis's optional filters and the rows, boxes and text of the Filter
// dialog. An absent filter is shown as everything checked, and everything checked turns back into
// an absent filter. The rows are sorted on lower-case keys computed once beforehand; the stable
// sort leaves names with equal keys in the set's order.
std::vector<PartOfSpeechRow> PartOfSpeechRowsFor(const std::set<std::string>& posTags,
                                                 const std::optional<std::set<std::string>>& activeFilter) {
  const bool noFilter = !activeFilter || activeFilter->empty();
  std::vector<std::pair<std::string, PartOfSpeechRow>> keyed;
  keyed.reserve(posTags.size());
  for (const std::string& name : posTags)
    keyed.push_back({ToLowerFull(name), {noFilter || activeFilter->contains(name), name}});
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<PartOfSpeechRow> rows;
  rows.reserve(keyed.size());
  for (auto& [key, row] : keyed) rows.push_back(std::move(row));
  return rows;
}

PositionFilters PositionBoxesFor(const std::optional<PositionFilters>& positionFilter) {
  if (positionFilter) return *positionFilter;
  PositionFilters all;
  all.fill(true);
  return all;
}

std::array<bool, 3> GroupSensitivity(const std::array<bool, 3>& checked) {
  const auto count = std::count(checked.begin(), checked.end(), true);
  // Checked {true, false, false} gives {false, true, true}, which locks the last checked box. With
  // none checked all stay changeable, so the group can be filled again.
  if (count != 1) return {true, true, true};
  return {!checked[0], !checked[1], !checked[2]};
}

std::optional<std::set<std::string>> GetSelectedPOS(const std::vector<PartOfSpeechRow>& rows) {
  if (std::all_of(rows.begin(), rows.end(), [](const PartOfSpeechRow& row) { return row.checked; }))
    return std::nullopt;
  std::set<std::string> selected;
  for (const PartOfSpeechRow& row : rows)
    if (row.checked) selected.insert(row.name);
  // With no row checked this is an empty set, which PartOfSpeechRowsFor and FilterInForce treat
  // like no filter.
  return selected;
}

std::optional<PositionFilters> GetPositionFilters(const PositionFilters& boxes) {
  if (std::all_of(boxes.begin(), boxes.end(), [](bool checked) { return checked; })) return std::nullopt;
  return boxes;
}

bool FilterInForce(const WordAnalysis& state) {
  // A position filter counts by its presence alone, whatever its boxes hold.
  return (state.active_pos_filters && !state.active_pos_filters->empty()) || state.position_filters ||
         !state.word_text_filter.empty();
}

void SetWordTextFilter(WordAnalysis& state, std::string_view typed) { state.word_text_filter = ToNFD(typed); }

void ClearFilters(WordAnalysis& state) {
  state.active_pos_filters.reset();
  state.position_filters.reset();
  state.word_text_filter.clear();
}

}  // namespace boravin
