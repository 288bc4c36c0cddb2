// From the end of Add Texts to the text check's info bar drawn on the Word Discovery page, with the
// whole Bible loaded in the real window. Needs a display (xvfb-run).
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <chrono>

#include "bench/bible_program.h"

namespace boravin::bench {
namespace {

// The window has drawn the load (status bar, word list) when the check is queued, as after Add
// Texts; the time runs until the bar's first frame is on the screen.
void BM_AddTextsDoneToInfoBarDrawn(benchmark::State& bench) {
  Boravin* program = ProgramWithBibleWordList();
  if (program == nullptr) return bench.SkipWithError("needs a display and the corpus");
  TextCheckBar& check = program->Window().TextCheck();
  using Clock = std::chrono::steady_clock;
  for (auto _ : bench) {
    check.Clear();
    CatchUp();
    bool drawn = false;
    auto connection = check.Bar().signal_draw().connect([&drawn](const Cairo::RefPtr<Cairo::Context>&) {
      drawn = true;
      return false;
    });
    const auto start = Clock::now();
    check.CheckAfterNextPaint();
    while (!drawn && (check.CheckPending() || check.Bar().get_visible())) gtk_main_iteration();
    bench.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    connection.disconnect();
    if (!drawn) return bench.SkipWithError("the check found nothing: no bar was drawn");
  }
  bench.counters["findings"] = static_cast<double>(check.Findings().size());
}

BENCHMARK(BM_AddTextsDoneToInfoBarDrawn)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace boravin::bench

BENCHMARK_MAIN();
