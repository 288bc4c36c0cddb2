// The text of the teaching-order export.
#include "teaching/core/teaching_order_text.h"

#include "analysis/core/word_analysis.h"
#include "analysis/core/word_breaks.h"
#include "base/core/translation.h"

namespace boravin {

namespace {

// Turns the stored teaching order into text by walking its entries once and appending to a single
// string. A sight-word entry finds its words by lesson number, a grapheme entry finds its count
// and example words by its own text. A look-up without a result is a null pointer and is written
// as no words or a zero count, so the line still gets both its tabs.
void AppendJoined(std::string& out, const std::vector<std::string>* words) {
  if (!words) return;
  for (size_t i = 0; i < words->size(); ++i) {
    if (i > 0) out += "  ";
    out += (*words)[i];
  }
}

template <typename Map>
auto FindIn(const std::optional<Map>& map, const std::string& key) -> decltype(map->find(key)) {
  // An absent map answers like a missing key, so callers test one pointer for both.
  return map ? map->find(key) : nullptr;
}

}  // namespace

std::optional<std::string> GetTeachingOrderText(const WordAnalysis& state) {
  if (!state.teachingOrder) return std::nullopt;
  std::string text;
  for (const LessonKey& entry : *state.teachingOrder) {
    if (const int* number = std::get_if<int>(&entry)) {
      text += Tr("StWds");
      // The count column stays empty, which puts the words in the same column as a grapheme's.
      text += "\t\t";
      // A number without its list (a damaged project) is written without words.
      if (state.sightWords && *number >= 1 && static_cast<size_t>(*number) <= state.sightWords->size())
        AppendJoined(text, &(*state.sightWords)[static_cast<size_t>(*number - 1)]);
    } else {
      const std::string& grapheme = std::get<std::string>(entry);
      const int64_t* total = FindIn(state.graphemeUse, grapheme);
      text += DisplayedCluster(grapheme);
      text += '\t';
      text += std::to_string(total ? *total : 0);
      text += '\t';
      AppendJoined(text, FindIn(state.graphemeExampleWords, grapheme));
    }
    text += '\n';
  }
  return text;
}

}  // namespace boravin
