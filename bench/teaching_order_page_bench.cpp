// How fluid the Teaching Order page stays on the whole Wolof Bible with the digraphs mb nd ng nj:
// the page switch that calculates the order, a lesson moved by drag and drop or Alt+Down, a filter
// change, a rebuild of the rows, the coverage chart's redraw, the insight figures, and the phrase
// dialog of the last lesson, each measured until the window has drawn it, beside the core call it
// is built on. Needs a display (xvfb-run).
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/bible_program.h"
#include "teaching/core/phrase_concordance.h"
#include "teaching/core/teaching_order.h"

namespace boravin::bench {
namespace {

constexpr int kWordDiscovery = 0;
constexpr int kTeachingOrder = 1;
constexpr int kMovedLesson = 4;  // lesson 5

// The Bible loaded, the digraphs given and the order calculated once, on the Teaching Order page.
Boravin* LoadedProgram() {
  static std::unique_ptr<Boravin> program = []() -> std::unique_ptr<Boravin> {
    auto loaded = StartProgramWithBible();
    if (!loaded) return nullptr;
    WordAnalysis& state = loaded->Window().Analysis();
    state.digraphs = {"mb", "nd", "ng", "nj"};
    state.teachingOrderChanged = true;
    loaded->Window().suppress_word_discovery_warning = true;
    gtk_notebook_set_current_page(GTK_NOTEBOOK(gtk_builder_get_object(loaded->Builder().gobj(), "mainNB")),
                                  kTeachingOrder);
    CatchUp();
    return loaded;
  }();
  return program.get();
}

GtkWidget* Widget(Boravin& program, const char* id) {
  return GTK_WIDGET(gtk_builder_get_object(program.Builder().gobj(), id));
}

// Runs the main loop until the widget has drawn itself anew.
void RunUntilDrawn(GtkWidget* widget) {
  bool drawn = false;
  const gulong handler =
      g_signal_connect_after(widget, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t*, gpointer done) -> gboolean {
                               *static_cast<bool*>(done) = true;
                               return FALSE;
                             }),
                             &drawn);
  gtk_widget_queue_draw(widget);
  while (!drawn) gtk_main_iteration();
  g_signal_handler_disconnect(widget, handler);
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

void ShowPage(Boravin& program, int page) {
  gtk_notebook_set_current_page(GTK_NOTEBOOK(Widget(program, "mainNB")), page);
}

void BM_CalculationAlone(benchmark::State& state) {
  Boravin* program = LoadedProgram();
  if (program == nullptr) return state.SkipWithError("needs a display and the corpus");
  WordAnalysis& analysis = program->Window().Analysis();
  for (auto _ : state) CalculateTeachingOrder(analysis, true, true);
  state.counters["lessons"] = static_cast<double>(analysis.teachingOrder->size());
}
BENCHMARK(BM_CalculationAlone)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Leaving Word Discovery with a stale order, until the rows, rebuilt after their first drawing,
// are drawn again. Each switch is preceded by one calculation alone, timed apart: the machine's
// speed drifts between benchmarks, and the counters compare the medians taken side by side:
// x_calculation until the rebuilt rows are drawn, x_calculation_rows_first_drawn until the end of
// the first frame in which the view drew rows (the rebuild after it changes no pixel of the window).
void BM_SwitchToStaleTeachingOrder(benchmark::State& state) {
  Boravin* program = LoadedProgram();
  if (program == nullptr) return state.SkipWithError("needs a display and the corpus");
  GtkWidget* view = Widget(*program, "teachingOrderTreeView");
  struct Draws {
    int count = 0;
    int atModel = -1;  // the draws done when the rebuilt rows came back (not the emptied store)
    bool rowsDrawn = false;
    std::optional<std::chrono::steady_clock::time_point> rowsFirstPainted;  // the frame's paint ended
  } draws;
  const gulong drawn =
      g_signal_connect_after(view, "draw", G_CALLBACK(+[](GtkWidget* list, cairo_t*, gpointer seen) -> gboolean {
                               auto* counted = static_cast<Draws*>(seen);
                               ++counted->count;
                               GtkTreeModel* rows = gtk_tree_view_get_model(GTK_TREE_VIEW(list));
                               if (rows && gtk_tree_model_iter_n_children(rows, nullptr) > 0) counted->rowsDrawn = true;
                               return FALSE;
                             }),
                             &draws);
  GdkFrameClock* clock = gtk_widget_get_frame_clock(view);
  const gulong painted = g_signal_connect(clock, "after-paint", G_CALLBACK(+[](GdkFrameClock*, gpointer seen) {
                                            auto* counted = static_cast<Draws*>(seen);
                                            if (counted->rowsDrawn && !counted->rowsFirstPainted)
                                              counted->rowsFirstPainted = std::chrono::steady_clock::now();
                                          }),
                                          &draws);
  const gulong modelBack =
      g_signal_connect(view, "notify::model", G_CALLBACK(+[](GObject* list, GParamSpec*, gpointer seen) {
                         auto* counted = static_cast<Draws*>(seen);
                         GtkTreeModel* rows = gtk_tree_view_get_model(GTK_TREE_VIEW(list));
                         if (rows != nullptr && gtk_tree_model_iter_n_children(rows, nullptr) > 0)
                           counted->atModel = counted->count;
                       }),
                       &draws);
  std::vector<double> calculations;
  std::vector<double> switches;
  std::vector<double> rowsDrawn;
  WordAnalysis& analysis = program->Window().Analysis();
  for (auto _ : state) {
    state.PauseTiming();
    const auto calculated = std::chrono::steady_clock::now();
    CalculateTeachingOrder(analysis, true, true);
    calculations.push_back(MillisecondsSince(calculated));
    ShowPage(*program, kWordDiscovery);
    CatchUp();
    analysis.teachingOrderChanged = true;
    draws.atModel = -1;
    draws.rowsDrawn = false;
    draws.rowsFirstPainted.reset();
    state.ResumeTiming();
    const auto switched = std::chrono::steady_clock::now();
    ShowPage(*program, kTeachingOrder);
    while (draws.atModel < 0 || draws.count <= draws.atModel) gtk_main_iteration();
    switches.push_back(MillisecondsSince(switched));
    rowsDrawn.push_back(std::chrono::duration<double, std::milli>(*draws.rowsFirstPainted - switched).count());
  }
  g_signal_handler_disconnect(view, drawn);
  g_signal_handler_disconnect(view, modelBack);
  g_signal_handler_disconnect(clock, painted);
  state.counters["x_calculation"] = Median(switches) / Median(calculations);
  state.counters["x_calculation_rows_first_drawn"] = Median(rowsDrawn) / Median(calculations);
}
BENCHMARK(BM_SwitchToStaleTeachingOrder)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Leaving Word Discovery with the order current: the toolkit's own page switch, until drawn.
void BM_SwitchToCurrentTeachingOrder(benchmark::State& state) {
  Boravin* program = LoadedProgram();
  if (program == nullptr) return state.SkipWithError("needs a display and the corpus");
  GtkWidget* view = Widget(*program, "teachingOrderTreeView");
  for (auto _ : state) {
    state.PauseTiming();
    ShowPage(*program, kWordDiscovery);
    CatchUp();
    state.ResumeTiming();
    ShowPage(*program, kTeachingOrder);
    RunUntilDrawn(view);
  }
}
BENCHMARK(BM_SwitchToCurrentTeachingOrder)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Lesson 5 one place down and back, each move measured until drawn.
void BM_AltDownOnLessonFive(benchmark::State& state) {
  Boravin* program = LoadedProgram();
  if (program == nullptr) return state.SkipWithError("needs a display and the corpus");
  GtkWidget* view = Widget(*program, "teachingOrderTreeView");
  int places = +1;
  for (auto _ : state) {
    program->Window().TeachingOrder().SelectRow(places > 0 ? kMovedLesson : kMovedLesson + 1);
    program->Window().TeachingOrderCommands().MoveSelectedLesson(program->Window().Analysis(), places);
    RunUntilDrawn(view);
    places = -places;
  }
}
BENCHMARK(BM_AltDownOnLessonFive)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same move as the view makes it at a drop: a copy of the row inserted at its new place, the
// row it came from deleted, then the end of the drag.
void BM_DragLessonFive(benchmark::State& state) {
  Boravin* program = LoadedProgram();
  if (program == nullptr) return state.SkipWithError("needs a display and the corpus");
  GtkWidget* view = Widget(*program, "teachingOrderTreeView");
  GtkListStore* store = GTK_LIST_STORE(gtk_builder_get_object(program->Builder().gobj(), "teachingOrderListStore"));
  GtkTreeModel* model = GTK_TREE_MODEL(store);
  bool down = true;
  for (auto _ : state) {
    const int source = down ? kMovedLesson : kMovedLesson + 1;
    const int dest = down ? kMovedLesson + 2 : kMovedLesson;  // dropped before this row
    GtkTreeIter row;
    gtk_tree_model_iter_nth_child(model, &row, nullptr, source);
    gchar *letter = nullptr, *count = nullptr, *examples = nullptr;
    int lesson = 0;
    gtk_tree_model_get(model, &row, 0, &letter, 1, &count, 2, &examples, 3, &lesson, -1);
    GtkTreeIter copy;
    gtk_list_store_insert_with_values(store, &copy, dest, 0, letter, 1, count, 2, examples, 3, lesson, -1);
    g_free(letter);
    g_free(count);
    g_free(examples);
    gtk_tree_model_iter_nth_child(model, &row, nullptr, dest <= source ? source + 1 : source);
    gtk_list_store_remove(store, &row);
    program->Handlers().on_teachingOrderTreeView_drag_end();
    RunUntilDrawn(view);
    down = !down;
  }
}
BENCHMARK(BM_DragLessonFive)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A place box of the Filter dialog confirmed (word-final only, then no filter), until drawn.
void BM_PositionFilterChange(benchmark::State& state) {
  Boravin* program = LoadedProgram();
  if (program == nullptr) return state.SkipWithError("needs a display and the corpus");
  GtkWidget* view = Widget(*program, "teachingOrderTreeView");
  WordAnalysis& analysis = program->Window().Analysis();
  bool filtered = false;
  for (auto _ : state) {
    filtered = !filtered;
    if (filtered) {
      analysis.position_filters = PositionFilters{true, true, true, false, false, true};
    } else {
      analysis.position_filters.reset();
    }
    // What on_filterButton_clicked does once the dialog has answered.
    program->Window().UpdateFilterCancelButton();
    program->Window().UpdateTeachingOrderList();
    RunUntilDrawn(view);
  }
  analysis.position_filters.reset();
  program->Window().UpdateTeachingOrderList();
}
BENCHMARK(BM_PositionFilterChange)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One keystroke in the text filter, then taking it back, until drawn.
void BM_TextFilterKeystroke(benchmark::State& state) {
  Boravin* program = LoadedProgram();
  if (program == nullptr) return state.SkipWithError("needs a display and the corpus");
  GtkWidget* view = Widget(*program, "teachingOrderTreeView");
  GtkEntry* entry = GTK_ENTRY(Widget(*program, "teachingOrderTextFilter"));
  bool longer = true;
  for (auto _ : state) {
    gtk_entry_set_text(entry, longer ? "ka" : "k");
    program->Handlers().on_teachingOrderTextFilter_search_changed();
    RunUntilDrawn(view);
    longer = !longer;
  }
  gtk_entry_set_text(entry, "");
  program->Handlers().on_teachingOrderTextFilter_search_changed();
  CatchUp();
}
BENCHMARK(BM_TextFilterKeystroke)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The rows rebuilt from the analysis with everything that follows them (what a drag, a sight-word
// change or a filter change ends with), first alone, then until the list has drawn them.
void BM_RowRebuild(benchmark::State& state) {
  Boravin* program = LoadedProgram();
  if (program == nullptr) return state.SkipWithError("needs a display and the corpus");
  for (auto _ : state) program->Window().UpdateTeachingOrderList();
  CatchUp();
}
BENCHMARK(BM_RowRebuild)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RowRebuildUntilDrawn(benchmark::State& state) {
  Boravin* program = LoadedProgram();
  if (program == nullptr) return state.SkipWithError("needs a display and the corpus");
  GtkWidget* view = Widget(*program, "teachingOrderTreeView");
  for (auto _ : state) {
    program->Window().UpdateTeachingOrderList();
    RunUntilDrawn(view);
  }
}
BENCHMARK(BM_RowRebuildUntilDrawn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The coverage chart drawn into an image of its size: what a redraw after a move costs it.
void BM_CoverageChartDraw(benchmark::State& state) {
  Boravin* program = LoadedProgram();
  if (program == nullptr) return state.SkipWithError("needs a display and the corpus");
  GtkWidget* chart = Widget(*program, "coverageChart");
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, gtk_widget_get_allocated_width(chart),
                                                        gtk_widget_get_allocated_height(chart));
  for (auto _ : state) {
    cairo_t* cr = cairo_create(surface);
    gtk_widget_draw(chart, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
  }
  if (const char* shot = std::getenv("BORAVIN_CHART_SHOT")) cairo_surface_write_to_png(surface, shot);
  cairo_surface_destroy(surface);
  state.counters["lessons"] = static_cast<double>(program->Window().Coverage().Percentages().size());
}
BENCHMARK(BM_CoverageChartDraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The insight taken anew after a reorder, the running words already counted: one coverage pass,
// shown by the chart and the lesson warnings.
void BM_InsightUpdate(benchmark::State& state) {
  Boravin* program = LoadedProgram();
  if (program == nullptr) return state.SkipWithError("needs a display and the corpus");
  for (auto _ : state) program->Window().Insight().Update();
}
BENCHMARK(BM_InsightUpdate)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

size_t LastLesson(Boravin& program) { return program.Window().Analysis().teachingOrder->size() - 1; }

void BM_GetPhrasesOfTheLastLesson(benchmark::State& state) {
  Boravin* program = LoadedProgram();
  if (program == nullptr) return state.SkipWithError("needs a display and the corpus");
  size_t lines = 0;
  for (auto _ : state) {
    const std::string phrases = GetPhrases(program->Window().Analysis(), LastLesson(*program));
    lines = static_cast<size_t>(std::count(phrases.begin(), phrases.end(), '\n')) + 1;
  }
  state.counters["phrases"] = static_cast<double>(lines);
}
BENCHMARK(BM_GetPhrasesOfTheLastLesson)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The double-click's work on the last lesson: the phrases found and the dialog shown and drawn.
// Each is preceded by GetPhrases alone, timed apart, and the counter x_get_phrases compares the
// two medians taken side by side.
void BM_PhraseDialogOfTheLastLesson(benchmark::State& state) {
  Boravin* program = LoadedProgram();
  if (program == nullptr) return state.SkipWithError("needs a display and the corpus");
  ConcordanceDialog& dialog = program->Window().TheConcordanceDialog();
  // A double-click gives the list the focus before the dialog opens (so does Enter on a row): the
  // window goes behind the dialog from there, not from the tab the page switch left focused.
  gtk_widget_grab_focus(Widget(*program, "teachingOrderTreeView"));
  CatchUp();
  std::vector<double> alone;
  std::vector<double> shown;
  for (auto _ : state) {
    state.PauseTiming();
    const size_t lesson = LastLesson(*program);
    const auto found = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(GetPhrases(program->Window().Analysis(), lesson));
    alone.push_back(MillisecondsSince(found));
    state.ResumeTiming();
    const auto opened = std::chrono::steady_clock::now();
    dialog.Show(program->Window().TeachingOrder().DisplayText(lesson), GetPhrases(program->Window().Analysis(), lesson),
                false);
    RunUntilDrawn(GTK_WIDGET(dialog.View().gobj()));
    shown.push_back(MillisecondsSince(opened));
    state.PauseTiming();
    dialog.Dialog().hide();
    CatchUp();
    state.ResumeTiming();
  }
  state.counters["x_get_phrases"] = Median(shown) / Median(alone);
}
BENCHMARK(BM_PhraseDialogOfTheLastLesson)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace boravin::bench

BENCHMARK_MAIN();
