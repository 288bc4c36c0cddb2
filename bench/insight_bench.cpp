// The primer-insight answers over the whole Wolof Bible with its calculated teaching order,
// beside their floors: cutting every line once (coverage, suggestions) and loading the texts
// (the text check).
#include <benchmark/benchmark.h>

#include <chrono>

#include "analysis/core/break_class.h"
#include "analysis/core/word_analysis.h"
#include "bench/corpus_files.h"
#include "insight/core/reading_coverage.h"
#include "insight/core/running_words.h"
#include "insight/core/sight_word_suggestions.h"
#include "insight/core/text_check.h"
#include "teaching/core/teaching_order.h"

namespace boravin::bench {
namespace {

// Times the coverage, suggestion and text-check answers, first alone and then as ratios to a
// simpler pass over the same texts. The benchmarks that need a loaded analysis share one, which
// the first caller builds before its timed loop and which stays until the process ends. They only
// read it, so their order does not change what they measure. Coverage and suggestions follow one
// path: count the running words, build the coverage from them, then take the result. Without the
// corpus each benchmark skips itself with an error.
const WordAnalysis* WolofBibleWithItsOrder() {
  static const WordAnalysis* state = []() -> const WordAnalysis* {
    const std::vector<std::string> files = WholeBible();
    if (files.empty()) return nullptr;
    auto* loaded = new WordAnalysis();
    LoadTexts(*loaded, files);
    CalculateTeachingOrder(*loaded, true, true);  // the window's defaults
    return loaded;
  }();
  return state;
}

// Builds the break class anew on each call, so its cost is part of every timing that counts words.
RunningWords CountRunningWords(const WordAnalysis& state) {
  return RunningWords(state.fileLines, BreakClass(state.wordBreakChars));
}

void BM_SplitEveryLine(benchmark::State& run) {
  const WordAnalysis* state = WolofBibleWithItsOrder();
  if (!state) return run.SkipWithError("the Wolof Bible of the shared corpus is missing");
  // DoNotOptimize makes the result count as used; without it the compiler could drop the work
  // being timed.
  for (auto _ : run) benchmark::DoNotOptimize(SplitEveryLine(*state));
}

// From the texts: the running words counted, then every lesson's figures.
void BM_CoverageOfEveryLesson(benchmark::State& run) {
  const WordAnalysis* state = WolofBibleWithItsOrder();
  if (!state) return run.SkipWithError("the Wolof Bible of the shared corpus is missing");
  for (auto _ : run) {
    const RunningWords words = CountRunningWords(*state);
    const ReadingCoverage coverage(*state, words);
    benchmark::DoNotOptimize(coverage.Lessons().data());
  }
  // Relies on the shared state having its order already calculated, since teachingOrder is
  // dereferenced without a check.
  run.counters["lessons"] = static_cast<double>(state->teachingOrder->size());
  // The words of the loop are gone by now, so they are counted once more, outside the timing.
  run.counters["running_words"] = static_cast<double>(CountRunningWords(*state).Total());
}

// What a change of the order alone costs once the running words are counted.
void BM_CoverageOfCountedWords(benchmark::State& run) {
  const WordAnalysis* state = WolofBibleWithItsOrder();
  if (!state) return run.SkipWithError("the Wolof Bible of the shared corpus is missing");
  // Counted before the loop, so the difference from BM_CoverageOfEveryLesson is the cost of
  // counting.
  const RunningWords words = CountRunningWords(*state);
  // The temporary coverage lives until the end of the statement, so the pointer is still valid
  // when it is used.
  for (auto _ : run) benchmark::DoNotOptimize(ReadingCoverage(*state, words).Lessons().data());
}

// From the texts: the ten best sight words for the middle lesson.
void BM_SuggestionsForOneLesson(benchmark::State& run) {
  const WordAnalysis* state = WolofBibleWithItsOrder();
  if (!state) return run.SkipWithError("the Wolof Bible of the shared corpus is missing");
  // Whole-number division: 33 lessons give 16.
  const size_t lesson = state->teachingOrder->size() / 2;
  for (auto _ : run) {
    const RunningWords words = CountRunningWords(*state);
    const ReadingCoverage coverage(*state, words);
    benchmark::DoNotOptimize(SuggestSightWords(words, coverage, lesson, 10).data());
  }
}

void BM_LoadTexts(benchmark::State& run) {
  const std::vector<std::string> files = WholeBible();
  if (files.empty()) return run.SkipWithError("the Wolof Bible of the shared corpus is missing");
  for (auto _ : run) {
    // A fresh state for each round; otherwise later rounds would add to words that are already
    // there. Its destruction falls inside the timing too.
    WordAnalysis state;
    LoadTexts(state, files);
    benchmark::DoNotOptimize(state.words.size());
  }
}

void BM_TextCheck(benchmark::State& run) {
  const WordAnalysis* state = WolofBibleWithItsOrder();
  if (!state) return run.SkipWithError("the Wolof Bible of the shared corpus is missing");
  size_t findings = 0;
  for (auto _ : run) {
    const std::vector<TextFinding> found = CheckTexts(*state);
    // Kept outside the loop's scope so that the last round's number can be reported as a counter.
    findings = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  run.counters["findings"] = static_cast<double>(findings);
}

// An answer's time over its floor's, both timed in every iteration, one right after the other, so
// that the load of a shared machine weighs on both alike.
template <typename Floor, typename Answer>
void RatioToFloor(benchmark::State& run, Floor floor, Answer answer) {
  using Clock = std::chrono::steady_clock;
  // The braces start both sums at zero; a duration declared without them would hold an undefined
  // value.
  Clock::duration floorTime{}, answerTime{};
  for (auto _ : run) {
    const auto start = Clock::now();
    floor();
    // One reading ends the floor and starts the answer, so no time is lost between them.
    const auto middle = Clock::now();
    answer();
    floorTime += middle - start;
    answerTime += Clock::now() - middle;
  }
  // A ratio of sums, not a mean of ratios, so long rounds weigh more. Floors of 10 and 30 ms with
  // answers of 20 and 90 ms give 110 / 40 = 2.75, where the mean of 2 and 3 would be 2.5.
  run.counters["ratio"] = static_cast<double>(answerTime.count()) / static_cast<double>(floorTime.count());
}

// The time reported for this benchmark covers floor and answer together; the ratio counter is the
// figure to read.
void BM_CoverageOverSplit(benchmark::State& run) {
  const WordAnalysis* state = WolofBibleWithItsOrder();
  if (!state) return run.SkipWithError("the Wolof Bible of the shared corpus is missing");
  RatioToFloor(
      run, [&] { benchmark::DoNotOptimize(SplitEveryLine(*state)); },
      [&] {
        const RunningWords words = CountRunningWords(*state);
        benchmark::DoNotOptimize(ReadingCoverage(*state, words).Lessons().data());
      });
}

void BM_SuggestionsOverSplit(benchmark::State& run) {
  const WordAnalysis* state = WolofBibleWithItsOrder();
  if (!state) return run.SkipWithError("the Wolof Bible of the shared corpus is missing");
  const size_t lesson = state->teachingOrder->size() / 2;
  RatioToFloor(
      run, [&] { benchmark::DoNotOptimize(SplitEveryLine(*state)); },
      [&] {
        // Counting belongs to the answer here, so the ratio covers the whole way from the texts to
        // the suggestions.
        const RunningWords words = CountRunningWords(*state);
        const ReadingCoverage coverage(*state, words);
        benchmark::DoNotOptimize(SuggestSightWords(words, coverage, lesson, 10).data());
      });
}

void BM_TextCheckOverLoading(benchmark::State& run) {
  const WordAnalysis* state = WolofBibleWithItsOrder();
  if (!state) return run.SkipWithError("the Wolof Bible of the shared corpus is missing");
  // The folder is listed once, before timing, so the floor holds only the loading itself.
  const std::vector<std::string> files = WholeBible();
  RatioToFloor(
      run,
      [&] {
        WordAnalysis loaded;
        LoadTexts(loaded, files);
        benchmark::DoNotOptimize(loaded.words.size());
      },
      [&] { benchmark::DoNotOptimize(CheckTexts(*state).data()); });
}

BENCHMARK(BM_SplitEveryLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoverageOfEveryLesson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoverageOfCountedWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuggestionsForOneLesson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoverageOverSplit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuggestionsOverSplit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextCheckOverLoading)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace boravin::bench

BENCHMARK_MAIN();
