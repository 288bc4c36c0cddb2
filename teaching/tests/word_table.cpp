// Text form of the calculated fields, for comparing two calculations.
#include "teaching/tests/word_table.h"

namespace boravin::testing_support {

namespace {

// Writes the calculated fields of an analysis as one string, so that tests compare two states at
// once and a failure shows the differing lines. Maps are written in their own order, so a
// different order of entries also counts as a difference. A field not written by
// DescribeCalculation is not compared by the tests that rely on it. The bar after each item keeps
// an empty list, [], apart from a list of one empty string, [|].
template <typename List>
std::string Join(const List& items) {
  std::string out = "[";
  for (std::string_view item : items) out.append(item).append("|");
  return out + "]";
}

// Pieces are appended rather than joined as literal + temporary string: GCC 12 at -O3 warns falsely (-Wrestrict, GCC bug 105329) on a literal + a temporary string.
std::string Key(const LessonKey& key) {
  // The # keeps sight-word lesson 1 apart from a grapheme written "1".
  return std::holds_alternative<int>(key) ? std::string("#").append(std::to_string(std::get<int>(key)))
                                          : std::get<std::string>(key);
}

// An absent map and an empty one give different text, so a calculation that fails to create a
// field is noticed. `show` turns a value into text.
template <typename Map, typename Show>
std::string Describe(const char* name, const std::optional<Map>& map, Show show) {
  std::string out = std::string(name) + (map ? ":\n" : ": absent\n");
  if (map)
    for (const auto& [key, value] : *map) out += "  " + key + " = " + show(value) + "\n";
  return out;
}

}  // namespace

std::string DescribeCalculation(const WordAnalysis& state) {
  auto number = [](int64_t n) { return std::to_string(n); };
  std::string out = "digraphs: " + Join(state.digraphs) + "\n";
  out += Describe("wordsAsGraphemes", state.wordsAsGraphemes, Join<GraphemeList>);
  out += Describe("morphemesAsGraphemes", state.morphemesAsGraphemes, Join<GraphemeList>);
  out += Describe("analysisWords", state.analysisWords, number);
  out += Describe("analysisMorphemes", state.analysisMorphemes, number);
  out += Describe("graphemeUse", state.graphemeUse, number);
  out += Describe("graphemeExampleWords", state.graphemeExampleWords, Join<std::vector<std::string>>);
  out += "teachingOrder:";
  if (state.teachingOrder)
    for (const LessonKey& key : *state.teachingOrder) out.append(" ").append(Key(key));
  else
    out += " absent";
  // Just the number of lessons is written, and an absent list reads as 0 like an empty one; their
  // words are not compared.
  out += "\nsightWords: " + std::to_string(state.sightWords ? state.sightWords->size() : 0);
  out += "\nlessonTexts:";
  for (const auto& [key, text] : state.lessonTexts) out.append(" ").append(Key(key)).append("=").append(text);
  out += "\nteachingOrderChanged: " + std::to_string(state.teachingOrderChanged) + "\n";
  return out;
}

}  // namespace boravin::testing_support
