// How fluid the word list stays on a whole Bible: refilling it after Add Texts, and re-filtering it
// on one keystroke, each measured until the window has caught up. Needs a display (xvfb-run).
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <gtkmm/main.h>

#include <filesystem>
#include <memory>

#include "app/ui/boravin.h"
#include "bench/corpus_files.h"

namespace boravin::bench {
namespace {

void CatchUp() {
  while (gtk_events_pending()) gtk_main_iteration();
}

// One program with the whole Bible loaded, shared by the benchmarks; null without display or corpus.
Boravin* LoadedProgram() {
  static std::unique_ptr<Boravin> program = []() -> std::unique_ptr<Boravin> {
    if (!gtk_init_check(nullptr, nullptr) || WholeBible().empty()) return nullptr;
    static Gtk::Main toolkit;
    std::filesystem::current_path(BORAVIN_PROGRAM_DIR);
    auto loaded = std::make_unique<Boravin>();
    loaded->BuildInterface();
    loaded->BuildMainWindow();
    LoadTexts(loaded->Window().Analysis(), WholeBible());
    CatchUp();
    return loaded;
  }();
  return program.get();
}

void BM_FillWordList(benchmark::State& state) {
  Boravin* program = LoadedProgram();
  if (program == nullptr) return state.SkipWithError("needs a display and the corpus");
  for (auto _ : state) {
    program->Window().UpdateWordList();
    program->Window().ShowSummaryStatusBar();
    CatchUp();
  }
  state.counters["words"] = program->Window().Analysis().GetNumWords();
}
BENCHMARK(BM_FillWordList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
