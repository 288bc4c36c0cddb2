// Saving and opening a whole-Bible project through the File menu's commands, until the window has
// caught up, beside the core's write and read alone. Needs a display (xvfb-run).
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/core/user_messages.h"
#include "bench/bible_program.h"
#include "bench/teaching_fields.h"
#include "project/core/project_commands.h"

namespace boravin::bench {
namespace {

namespace fs = std::filesystem;

// Members are initialised in the order declared: the program starts first, and `path` is built
// from `folder`, so `folder` must stay above it. The process id in the folder name keeps two runs
// at the same time apart.
struct WindowProject {
  std::unique_ptr<Boravin> program = StartProgramWithBible();
  fs::path folder = fs::temp_directory_path() / ("boravin-bench-window-" + std::to_string(::getpid()));
  fs::path path = folder / "wolof.bvdata";
  size_t fileBytes = 0;

  WindowProject() {
    // Without a program nothing is written and `fileBytes` stays 0; Usable() then turns every
    // benchmark away.
    if (!program) return;
    WordAnalysis& state = program->Window().Analysis();
    CalculateTeachingFields(state);
    program->Window().UpdateWordList();
    // The folder has to exist and the location has to know the path before SaveProject() runs.
    // file_size() throws if no file is there afterwards.
    fs::create_directories(folder);
    program->Projects().Location().Remember(path.string());
    program->Projects().SaveProject();
    fileBytes = fs::file_size(path);
    CatchUp();
  }
  // Also runs when no program started: remove_all() accepts a folder that does not exist.
  ~WindowProject() { fs::remove_all(folder); }
  // A message would wait for an answer: a mixed-encoding corpus cannot be measured this way.
  bool Usable() const {
    return program && !(program->Window().Analysis().containsNFC && program->Window().Analysis().containsNFD);
  }
};

// Built on the first call, before that benchmark's timed loop, and then shared by all the
// benchmarks, so each one leaves its window and file to the next.
WindowProject& Project() {
  static WindowProject project;
  return project;
}

void Report(benchmark::State& bench, size_t bytes) {
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * bytes));
  bench.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_SaveInWindow(benchmark::State& bench) {
  WindowProject& project = Project();
  if (!project.Usable()) return bench.SkipWithError("needs a display and the corpus");
  for (auto _ : bench) {
    // Set again in each round so that every save starts from a project marked as changed.
    project.program->Window().Analysis().dataChanged = true;
    project.program->Projects().SaveProject();
    CatchUp();
  }
  Report(bench, project.fileBytes);
}

void BM_SaveCoreWrite(benchmark::State& bench) {
  WindowProject& project = Project();
  if (!project.Usable()) return bench.SkipWithError("needs a display and the corpus");
  const ProjectOptions options = project.program->Projects().CurrentOptions();
  // A location of its own with the same path, so these writes replace the very file that the open
  // benchmarks read.
  ProjectLocation location(project.folder.string());
  location.Remember(project.path.string());
  for (auto _ : bench) SaveProject(project.program->Window().Analysis(), options, location);
  Report(bench, project.fileBytes);
}

void BM_OpenInWindow(benchmark::State& bench) {
  WindowProject& project = Project();
  if (!project.Usable()) return bench.SkipWithError("needs a display and the corpus");
  for (auto _ : bench) {
    project.program->Projects().LoadProject(project.path.string());
    CatchUp();
  }
  Report(bench, project.fileBytes);
}

// Runs the main loop until the window has painted its next frame: what the user sees first of the
// opened project.
void UntilPainted(Gtk::Window& window) {
  // The handler writes to this local through a pointer, so it must be disconnected before the
  // function returns.
  bool painted = false;
  // The window must already be realized, since GTK has no frame clock for it before that.
  GdkFrameClock* clock = gtk_widget_get_frame_clock(GTK_WIDGET(window.gobj()));
  const gulong handler =
      g_signal_connect_swapped(clock, "after-paint", G_CALLBACK(+[](bool* done) { *done = true; }), &painted);
  // Asks for a frame: an idle window might paint none, and the blocking loop below would then wait
  // on.
  gtk_widget_queue_draw(GTK_WIDGET(window.gobj()));
  while (!painted) gtk_main_iteration();
  g_signal_handler_disconnect(clock, handler);
}

// Open until the window shows the opened project; what waits for that frame is done untimed.
void BM_OpenInWindowUntilPainted(benchmark::State& bench) {
  WindowProject& project = Project();
  if (!project.Usable()) return bench.SkipWithError("needs a display and the corpus");
  for (auto _ : bench) {
    project.program->Projects().LoadProject(project.path.string());
    UntilPainted(project.program->Window().Window());
    // The remaining work is finished off the clock, so that the next round does not start with
    // leftovers of this one.
    bench.PauseTiming();
    CatchUp();
    bench.ResumeTiming();
  }
  Report(bench, project.fileBytes);
}

void BM_OpenCoreLoadProject(benchmark::State& bench) {
  WindowProject& project = Project();
  if (!project.Usable()) return bench.SkipWithError("needs a display and the corpus");
  SilentMessages messages;
  for (auto _ : bench) {
    ProjectLocation location(project.folder.string());
    // The loaded project is a temporary that dies at the end of this statement, so freeing it is
    // part of the measured time.
    benchmark::DoNotOptimize(LoadProject(project.path.string(), location, messages).state.GetNumWords());
  }
  Report(bench, project.fileBytes);
}

BENCHMARK(BM_SaveInWindow)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveCoreWrite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenInWindow)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenInWindowUntilPainted)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenCoreLoadProject)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace boravin::bench

BENCHMARK_MAIN();
