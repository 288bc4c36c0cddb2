// Benchmarks of the teaching-order calculation on the whole Wolof Bible: the calculation against
// the literal reference, and against one segmentation of every distinct word.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "analysis/core/sfm_text.h"
#include "analysis/core/word_analysis.h"
#include "base/core/user_messages.h"
#include "teaching/core/grapheme_segmenter.h"
#include "teaching/core/teaching_order.h"
#include "teaching/core/teaching_order_rows.h"
#include "teaching/tests/reference_teaching_order.h"

namespace {

using boravin::WordAnalysis;

// Leaves the controls as they are: markers removed, the default ignore list.
class UntouchedSfmDialog : public boravin::SfmDialog {
 public:
  void Run(const std::string&) override {}
};

const WordAnalysis& WolofBible() {
  static const WordAnalysis state = [] {
    WordAnalysis loaded;
    const std::filesystem::path dir = std::filesystem::path(BORAVIN_CORPUS_DIR) / "usfm" / "wolof-wol-kyg";
    std::vector<std::filesystem::path> books;
    if (std::filesystem::is_directory(dir))
      for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".SFM") books.push_back(entry.path());
    std::sort(books.begin(), books.end());
    boravin::SilentMessages messages;
    UntouchedSfmDialog dialog;
    for (const auto& book : books) loaded.AddWordsFromFile(book.string(), dialog, messages);
    std::fprintf(stderr, "Wolof Bible: %zu books, %d distinct words\n", books.size(), loaded.GetNumWords());
    return loaded;
  }();
  return state;
}

bool SkipWithoutCorpus(benchmark::State& bench) {
  if (WolofBible().GetNumWords() > 0) return false;
  bench.SkipWithError("corpus not found");
  return true;
}

void BM_SegmentEveryDistinctWord(benchmark::State& bench) {
  if (SkipWithoutCorpus(bench)) return;
  const WordAnalysis& state = WolofBible();
  const boravin::GraphemeSegmenter segmenter(state.digraphs, state.separateCombDiacritics);
  for (auto _ : bench)
    for (const auto& [word, record] : state.words) benchmark::DoNotOptimize(segmenter.Graphemes(word));
}
BENCHMARK(BM_SegmentEveryDistinctWord)->Unit(benchmark::kMillisecond);

void BM_CalculateTeachingOrder(benchmark::State& bench) {
  if (SkipWithoutCorpus(bench)) return;
  WordAnalysis state = WolofBible();
  const bool excludeAffixes = bench.range(0) != 0;
  const bool countWords = bench.range(1) != 0;
  for (auto _ : bench) boravin::CalculateTeachingOrder(state, excludeAffixes, countWords);
}
BENCHMARK(BM_CalculateTeachingOrder)->Args({1, 1})->Args({1, 0})->Unit(benchmark::kMillisecond);

// A drag and drop: the example words rebuilt for the order with its last lesson moved to the top.
void BM_RebuildForMovedLesson(benchmark::State& bench) {
  if (SkipWithoutCorpus(bench)) return;
  WordAnalysis state = WolofBible();
  boravin::CalculateTeachingOrder(state, true, true);
  std::vector<boravin::LessonKey> order = *state.teachingOrder;
  std::rotate(order.begin(), order.end() - 1, order.end());
  for (auto _ : bench) boravin::StoreTeachingOrderBuildExampleWordsLists(state, order);
}
BENCHMARK(BM_RebuildForMovedLesson)->Unit(benchmark::kMillisecond);

// The rows of the Teaching Order list, built from the order of the page's own benchmark: what
// every rebuild of the list starts with.
void BM_BuildTeachingOrderRows(benchmark::State& bench) {
  if (SkipWithoutCorpus(bench)) return;
  WordAnalysis state = WolofBible();
  state.digraphs = {"mb", "nd", "ng", "nj"};
  boravin::CalculateTeachingOrder(state, true, true);
  for (auto _ : bench) benchmark::DoNotOptimize(boravin::BuildTeachingOrderRows(state));
}
BENCHMARK(BM_BuildTeachingOrderRows)->Unit(benchmark::kMillisecond);

void BM_ReferenceCalculateTeachingOrder(benchmark::State& bench) {
  if (SkipWithoutCorpus(bench)) return;
  WordAnalysis state = WolofBible();
  for (auto _ : bench) boravin::ReferenceCalculateTeachingOrder(state, bench.range(0) != 0, bench.range(1) != 0);
}
BENCHMARK(BM_ReferenceCalculateTeachingOrder)->Args({1, 1})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
