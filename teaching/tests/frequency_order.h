// A plausible teaching order for corpus tests and benchmarks, made without the elimination.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "analysis/core/character_cluster.h"
#include "analysis/core/word_analysis.h"

namespace boravin::testing {

// Every word's graphemes are its character clusters; the graphemes are taught from the most to
// the least used, and each word is an example of the lesson of its last-taught grapheme.
inline void SetFrequencyOrder(WordAnalysis& state) {
  state.wordsAsGraphemes.emplace();
  state.graphemeUse.emplace();
  for (const auto& [word, record] : state.words) {
    std::vector<std::string> graphemes;
    ClusterSpan cluster;
    for (size_t pos = 0; NextCluster(word, pos, state.separateCombDiacritics, cluster);)
      graphemes.emplace_back(word.substr(cluster.begin, cluster.end - cluster.begin));
    for (const std::string& g : graphemes) (*state.graphemeUse)[g] += record.count;
    state.wordsAsGraphemes->insert_or_assign(word, std::move(graphemes));
  }

  std::vector<std::pair<std::string, int>> byUse(state.graphemeUse->begin(), state.graphemeUse->end());
  std::stable_sort(byUse.begin(), byUse.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  OrderedMap<std::string, size_t> lessonOf;
  state.teachingOrder.emplace();
  state.graphemeExampleWords.emplace();
  for (const auto& [grapheme, use] : byUse) {
    lessonOf.insert_or_assign(grapheme, state.teachingOrder->size());
    state.teachingOrder->emplace_back(grapheme);
    state.graphemeExampleWords->insert_or_assign(grapheme, {});
  }
  for (const auto& [word, graphemes] : *state.wordsAsGraphemes) {
    if (graphemes.empty()) continue;
    size_t lesson = 0;
    for (std::string_view g : graphemes) lesson = std::max(lesson, lessonOf.at(g));
    state.graphemeExampleWords->at(std::get<std::string>((*state.teachingOrder)[lesson])).push_back(word);
  }
  state.sightWords.emplace();
}

}  // namespace boravin::testing
