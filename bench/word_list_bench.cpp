// How fluid the word list stays with 50,000 words (a whole Bible's words and made-up ones): refilling
// it after Add Texts, sorting it by a header, and re-filtering it on one keystroke, each measured until
// the window has caught up. Needs a display (xvfb-run).
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "analysis/core/markup.h"
#include "bench/bible_program.h"
#include "bench/corpus_files.h"

namespace boravin::bench {
namespace {

constexpr int kListedWords = 50000;

// Adds words made from the Bible's own words and a syllable, so that they sort and filter like real
// ones, until the state holds kListedWords distinct words.
void GrowToListedWords(WordAnalysis& state) {
  constexpr std::array<const char*, 8> kSyllables{"ka", "mi", "tu", "le", "bo", "sa", "ndi", "wo"};
  std::vector<std::string> bases;
  for (const auto& [word, record] : state.words) bases.push_back(word);
  if (bases.empty()) return;
  for (size_t i = 0; state.GetNumWords() < kListedWords; ++i) {
    const std::string word = bases[i % bases.size()] + kSyllables[(i / bases.size()) % kSyllables.size()] +
                             (i >= bases.size() * kSyllables.size() ? std::to_string(i) : "");
    WordRecord record;
    record.count = static_cast<int>(i % 13) + 1;
    record.markupForm = BoldMarkup(word);
    state.words.try_emplace(word, record);
  }
}

// One program with the whole Bible loaded, shared by the benchmarks; null without display or corpus.
Boravin* LoadedProgram() {
  static std::unique_ptr<Boravin> program = []() -> std::unique_ptr<Boravin> {
    auto loaded = StartProgramWithBible();
    if (!loaded) return nullptr;
    GrowToListedWords(loaded->Window().Analysis());
    CatchUp();
    return loaded;
  }();
  return program.get();
}

constexpr int kStoreOrder = -1;

// The argument is the column header whose sort is in effect, or kStoreOrder before any is clicked;
// a header's sort cannot be undone, so the store order runs first.
void BM_FillWordList(benchmark::State& state) {
  Boravin* program = LoadedProgram();
  if (program == nullptr) return state.SkipWithError("needs a display and the corpus");
  const int header = static_cast<int>(state.range(0));
  if (header != kStoreOrder) {
    auto* view = GTK_TREE_VIEW(gtk_builder_get_object(program->Builder().gobj(), "wordListTreeView"));
    // The word column sorts by sort id 0, the count column by 1; one click sorts ascending.
    gtk_tree_view_column_clicked(gtk_tree_view_get_column(view, header));
  }
  for (auto _ : state) {
    program->Window().UpdateWordList();
    program->Window().ShowSummaryStatusBar();
    CatchUp();
  }
  state.counters["words"] = program->Window().Analysis().GetNumWords();
}
BENCHMARK(BM_FillWordList)
    ->ArgName("header")
    ->Arg(kStoreOrder)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A click on the word column's header, which turns its sort over each time.
void BM_SortByWordHeader(benchmark::State& state) {
  Boravin* program = LoadedProgram();
  if (program == nullptr) return state.SkipWithError("needs a display and the corpus");
  program->Window().UpdateWordList();
  auto* view = GTK_TREE_VIEW(gtk_builder_get_object(program->Builder().gobj(), "wordListTreeView"));
  for (auto _ : state) {
    gtk_tree_view_column_clicked(gtk_tree_view_get_column(view, 0));
    CatchUp();
  }
  state.counters["words"] = program->Window().Analysis().GetNumWords();
}
BENCHMARK(BM_SortByWordHeader)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RefilterOnKeystroke(benchmark::State& state) {
  Boravin* program = LoadedProgram();
  if (program == nullptr) return state.SkipWithError("needs a display and the corpus");
  program->Window().UpdateWordList();
  auto* entry = GTK_ENTRY(gtk_builder_get_object(program->Builder().gobj(), "filterTextEntry"));
  // Typing one more letter, then taking it back: the two keystrokes a user makes most.
  bool longer = true;
  for (auto _ : state) {
    gtk_entry_set_text(entry, longer ? "ka" : "k");
    CatchUp();
    longer = !longer;
  }
  gtk_entry_set_text(entry, "");
  state.counters["words"] = program->Window().Analysis().GetNumWords();
}
BENCHMARK(BM_RefilterOnKeystroke)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace boravin::bench

BENCHMARK_MAIN();
