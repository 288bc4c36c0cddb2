// The primer insight of the teaching order as it stands, kept for the window: the running words,
// counted again only when the texts change, and from them one coverage pass per refresh, which
// the chart, the lesson warnings and the sight-word suggestions all read.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "insight/core/lesson_warnings.h"
#include "insight/core/reading_coverage.h"
#include "insight/core/running_words.h"
#include "insight/core/sight_word_suggestions.h"

namespace boravin {

class WordAnalysis;

class InsightFigures {
 public:
  // Takes the figures of the analysis as it is now; no lessons without a teaching order.
  void Refresh(const WordAnalysis& state);
  // No lessons until the next refresh; the running words stay counted.
  void Clear();

  // One entry per lesson, first lesson first; empty without a teaching order.
  const std::vector<LessonCoverage>& Lessons() const;
  // The running words the coverage was counted over; none without a teaching order.
  uint64_t TotalRunningWords() const { return coverage_ ? words_->Total() : 0; }
  // In lesson order; a lesson may have several.
  const std::vector<LessonWarning>& Warnings() const { return warnings_; }
  // Up to `limit` words not readable at lesson `lessonIndex`, most occurrences first.
  std::vector<SightWordSuggestion> Suggestions(size_t lessonIndex, size_t limit) const;

 private:
  // What the running words were counted from: when it differs, the texts changed.
  struct TextsKey {
    std::vector<size_t> lineCounts;
    size_t bytes = 0;
    std::vector<std::string> breaks;
    bool operator==(const TextsKey&) const = default;
  };
  static TextsKey KeyOf(const WordAnalysis& state);

  std::optional<TextsKey> countedFrom_;
  std::unique_ptr<RunningWords> words_;
  std::optional<ReadingCoverage> coverage_;
  std::vector<LessonWarning> warnings_;
};

}  // namespace boravin
