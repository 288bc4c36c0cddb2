// How fast the word edit dialog opens on a whole Bible for its most frequent word: the concordance
// is built, the list filled and the dialog drawn, then cancelled. Needs a display (xvfb-run).
#include <benchmark/benchmark.h>
#include <glibmm/main.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <memory>

#include "bench/bible_program.h"

namespace boravin::bench {
namespace {

void BM_OpenWordEditOnTheMostFrequentWord(benchmark::State& state) {
  Boravin* program = ProgramWithBibleWordList();
  if (program == nullptr) return state.SkipWithError("needs a display and the corpus");
  Gtk::Dialog& dialog = program->Window().TheWordEditDialog().Dialog();
  // The word list starts in count order, so its first row is the most frequent word.
  const Gtk::TreeModel::Path first("0");
  for (auto _ : state) {
    // Idle callbacks run after the redraw, so the dialog has been drawn once when this cancels it.
    Glib::signal_idle().connect([&dialog] {
      if (!dialog.get_visible()) return true;
      dialog.response(GTK_RESPONSE_CANCEL);
      return false;
    });
    program->Window().RunWordEditDialog(first, program->Message(), program->Question());
    CatchUp();
  }
  auto* store = GTK_TREE_MODEL(gtk_builder_get_object(program->Builder().gobj(), "concordanceListStore"));
  state.counters["occurrences"] = gtk_tree_model_iter_n_children(store, nullptr);
}
BENCHMARK(BM_OpenWordEditOnTheMostFrequentWord)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ConcordanceOfTheMostFrequentWord(benchmark::State& state) {
  Boravin* program = ProgramWithBibleWordList();
  if (program == nullptr) return state.SkipWithError("needs a display and the corpus");
  const WordAnalysis& analysis = program->Window().Analysis();
  const std::string& word =
      std::max_element(analysis.words.begin(), analysis.words.end(), [](const auto& a, const auto& b) {
        return a.second.count < b.second.count;
      })->first;
  size_t bytes = 0;
  for (auto _ : state) bytes = analysis.GetConcordance(word).size();
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ConcordanceOfTheMostFrequentWord)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace boravin::bench

BENCHMARK_MAIN();
