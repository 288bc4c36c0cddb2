// The phrases of the last lesson and the Teaching Order rows over a whole Bible, against
// splitting every line into words once.
// The teaching order is made by frequency (see SetFrequencyOrder), which gives every lesson a
// realistic share of the words.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/core/sfm_text.h"
#include "base/core/user_messages.h"
#include "analysis/core/word_analysis.h"
#include "analysis/core/break_class.h"
#include "bench/corpus_files.h"
#include "teaching/core/example_word_filter.h"
#include "teaching/core/phrase_concordance.h"
#include "teaching/core/teaching_order_rows.h"
#include "teaching/tests/frequency_order.h"

namespace boravin {
namespace {

// Leaves the dialog's controls as they are, as a user who only presses OK would.
class AcceptingSfmDialog : public SfmDialog {
 public:
  void Run(const std::string&) override {}
};

class StderrMessages : public MessageSink {
 public:
  void ShowMessage(const std::string& title, const std::string&, const std::string& text) override {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  }
};

const WordAnalysis* WolofBible() {
  static const WordAnalysis* state = [] {
    const std::filesystem::path folder = std::filesystem::path(BORAVIN_CORPUS_DIR) / "usfm" / "wolof-wol-kyg";
    if (!std::filesystem::is_directory(folder)) return static_cast<WordAnalysis*>(nullptr);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().extension() == ".SFM") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    auto* loaded = new WordAnalysis();
    AcceptingSfmDialog dialog;
    StderrMessages messages;
    for (const std::string& file : files) loaded->AddWordsFromFile(file, dialog, messages);
    testing::SetFrequencyOrder(*loaded);
    return loaded;
  }();
  return state;
}

size_t LineCount(const WordAnalysis& state) {
  size_t lines = 0;
  for (const auto& file : state.fileLines) lines += file.size();
  return lines;
}

void BM_SplitEveryLine(benchmark::State& bench) {
  const WordAnalysis* state = WolofBible();
  if (!state) return bench.SkipWithError("the Wolof Bible of the shared corpus is missing");
  for (auto _ : bench) benchmark::DoNotOptimize(bench::SplitEveryLine(*state));
  bench.counters["lines"] = static_cast<double>(LineCount(*state));
}
BENCHMARK(BM_SplitEveryLine)->Unit(benchmark::kMillisecond);

// The same cut, keeping each word as a string of its own, as most word lists are made.
void BM_SplitEveryLineIntoWordStrings(benchmark::State& bench) {
  const WordAnalysis* state = WolofBible();
  if (!state) return bench.SkipWithError("the Wolof Bible of the shared corpus is missing");
  for (auto _ : bench) {
    const BreakClass breaks(state->wordBreakChars);
    std::vector<size_t> bounds;
    std::vector<std::string> words;
    size_t total = 0;
    for (const auto& file : state->fileLines)
      for (const std::string& line : file) {
        SplitKeepingSeparators(line, breaks, bounds);
        words.clear();
        for (size_t e = 0; e + 1 < bounds.size(); e += 2)
          words.emplace_back(line, bounds[e], bounds[e + 1] - bounds[e]);
        total += words.size();
      }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_SplitEveryLineIntoWordStrings)->Unit(benchmark::kMillisecond);

void BM_PhrasesAtLastLesson(benchmark::State& bench) {
  const WordAnalysis* state = WolofBible();
  if (!state) return bench.SkipWithError("the Wolof Bible of the shared corpus is missing");
  const size_t last = state->teachingOrder->size() - 1;
  size_t bytes = 0;
  for (auto _ : bench) {
    const std::string phrases = GetPhrases(*state, last);
    bytes = phrases.size();
    benchmark::DoNotOptimize(phrases.data());
  }
  bench.counters["lessons"] = static_cast<double>(last + 1);
  bench.counters["phrase_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PhrasesAtLastLesson)->Unit(benchmark::kMillisecond);

// Every row of the Teaching Order list, without a filter and with a syllable-position filter,
// which splits every example word into syllables.
void BM_TeachingOrderRows(benchmark::State& bench) {
  const WordAnalysis* loaded = WolofBible();
  if (!loaded) return bench.SkipWithError("the Wolof Bible of the shared corpus is missing");
  WordAnalysis state = *loaded;
  if (bench.range(0) != 0) state.position_filters = PositionFilters{false, false, true, true, true, true};
  for (auto _ : bench) benchmark::DoNotOptimize(BuildTeachingOrderRows(state));
}
BENCHMARK(BM_TeachingOrderRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace boravin

BENCHMARK_MAIN();
