// How much of the running text a learner can read after each lesson of the teaching order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace boravin {

class RunningWords;
class WordAnalysis;

// The figures of one lesson, counted over the possible words of that lesson (its own words and
// those of every earlier lesson).
struct LessonCoverage {
  uint64_t readableRunning = 0;   // running words that are possible words
  uint64_t readableDistinct = 0;  // distinct running words that are possible words
  uint64_t newDistinct = 0;       // distinct running words readable here and not one lesson before
};

class ReadingCoverage {
 public:
  // No lessons while the state has no teaching order.
  ReadingCoverage(const WordAnalysis& state, const RunningWords& words);

  // One entry per lesson, first lesson first.
  const std::vector<LessonCoverage>& Lessons() const { return lessons_; }
  // The index of the first lesson at which the distinct running word `id` is readable, or
  // kNeverReadable.
  size_t FirstReadableLesson(size_t id) const { return firstReadable_[id]; }
  bool ReadableAt(size_t id, size_t lessonIndex) const { return firstReadable_[id] <= lessonIndex; }

  static constexpr size_t kNeverReadable = static_cast<size_t>(-1);

 private:
  std::vector<size_t> firstReadable_;  // per distinct running word
  std::vector<LessonCoverage> lessons_;
};

}  // namespace boravin
