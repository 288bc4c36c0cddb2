// How fast the Lesson Texts page answers on the Wolof Bible's teaching order (its 32 letter
// lessons, with sight-word lessons between them up to 60 lessons), in the real window:
// a keystroke at the end of a 20,000-code-point text at lesson 40 until its tags are applied, a
// switch between lessons with 60 texts of 2,000 code points, and the primer draft written as PDF.
// Needs a display (xvfb-run).
#include <benchmark/benchmark.h>
#include <glibmm/main.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <memory>
#include <string>

#include "analysis/core/unicode_text.h"
#include "base/tests/temporary_folder.h"
#include "bench/bible_program.h"
#include "teaching/core/sight_word_lessons.h"
#include "teaching/core/teaching_order.h"

namespace boravin::bench {
namespace {

constexpr size_t kLessonRow = 39;  // lesson 40
constexpr size_t kLongText = 20000;
constexpr size_t kShortText = 2000;
constexpr size_t kLessonsWithText = 60;

// Words of the Bible, in the order they were first met from `first` on, until the text has
// `length` code points; a line end now and then, as a lesson text has paragraphs.
std::string TextOfBibleWords(const WordAnalysis& state, size_t first, size_t length) {
  std::string text;
  size_t codePoints = 0;
  for (size_t i = first; codePoints < length; ++i) {
    const std::string& word = state.words.at_index(i % state.words.size()).first;
    text += word;
    text += i % 12 == 11 ? "\n" : " ";
    codePoints += CodePointCount(word) + 1;
  }
  return text;
}

Boravin* ProgramWithLessonTexts() {
  static std::unique_ptr<Boravin> program = []() -> std::unique_ptr<Boravin> {
    auto loaded = StartProgramWithBible();
    if (!loaded) return nullptr;
    WordAnalysis& state = loaded->Window().Analysis();
    CalculateTeachingOrder(state, true, true);
    // A sight-word lesson after each letter lesson from the fourth on, of two words of the texts,
    // until the order has 60 lessons, as a primer writer adds them.
    for (size_t row = 4, word = 0; state.teachingOrder->size() < kLessonsWithText; row += 2, word += 2) {
      InsertSightWordsInTeachingOrder(state, row,
                                      {state.words.at_index(word).first, state.words.at_index(word + 1).first});
    }
    for (size_t row = 0; row < kLessonsWithText && row < state.teachingOrder->size(); ++row)
      state.lessonTexts.insert_or_assign((*state.teachingOrder)[row], TextOfBibleWords(state, row * 300, kShortText));
    state.lessonTexts.insert_or_assign((*state.teachingOrder)[kLessonRow], TextOfBibleWords(state, 0, kLongText));
    loaded->Window().UpdateTeachingOrderList();
    gtk_notebook_set_current_page(GTK_NOTEBOOK(gtk_builder_get_object(loaded->Builder().gobj(), "mainNB")),
                                  LessonTextsPage::kPageIndex);
    CatchUp();
    return loaded;
  }();
  return program.get();
}

void SelectLesson(Boravin& program, size_t row) {
  auto* view = GTK_TREE_VIEW(gtk_builder_get_object(program.Builder().gobj(), "lessonTextsTreeView"));
  GtkTreePath* path = gtk_tree_path_new_from_indices(static_cast<int>(row), -1);
  gtk_tree_selection_select_path(gtk_tree_view_get_selection(view), path);
  gtk_tree_path_free(path);
}

GtkTextView* Editor(Boravin& program) {
  return GTK_TEXT_VIEW(gtk_builder_get_object(program.Builder().gobj(), "lessonTextsTextView"));
}

void BM_KeystrokeAtTheEndOfALongLessonText(benchmark::State& state) {
  Boravin* program = ProgramWithLessonTexts();
  if (program == nullptr) return state.SkipWithError("needs a display and the corpus");
  LessonTextsPage& page = program->Window().LessonTexts();
  SelectLesson(*program, kLessonRow);
  CatchUp();
  GtkTextView* editor = Editor(*program);
  for (auto _ : state) {
    // The key's letter goes in at the cursor, at the end; the pass it queues applies the tags.
    g_signal_emit_by_name(editor, "insert-at-cursor", "a");
    while (page.PassPending()) g_main_context_iteration(nullptr, FALSE);
    state.PauseTiming();
    g_signal_emit_by_name(editor, "backspace");
    while (page.PassPending()) g_main_context_iteration(nullptr, FALSE);
    CatchUp();
    state.ResumeTiming();
  }
  state.counters["codePoints"] = gtk_text_buffer_get_char_count(gtk_text_view_get_buffer(editor));
}
BENCHMARK(BM_KeystrokeAtTheEndOfALongLessonText)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_SwitchBetweenLessons(benchmark::State& state) {
  Boravin* program = ProgramWithLessonTexts();
  if (program == nullptr) return state.SkipWithError("needs a display and the corpus");
  size_t row = 0;
  for (auto _ : state) {
    // Save the text left, load the next lesson's, mark it; lesson 40's long text stays out.
    row = (row + 1) % kLessonsWithText;
    if (row == kLessonRow) ++row;
    SelectLesson(*program, row);
    state.PauseTiming();
    CatchUp();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SwitchBetweenLessons)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_ExportThePrimerDraftAsPdf(benchmark::State& state) {
  Boravin* program = ProgramWithLessonTexts();
  if (program == nullptr) return state.SkipWithError("needs a display and the corpus");
  TemporaryFolder folder;
  const std::string pdf = (folder.path() / "lessons.pdf").string();
  int pages = 0;
  for (auto _ : state) pages = program->Window().PrintCommands().ExportPdfTo(pdf, program->Message());
  state.counters["pages"] = pages;
  state.counters["lessons"] = static_cast<double>(program->Window().Analysis().teachingOrder->size());
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
}
BENCHMARK(BM_ExportThePrimerDraftAsPdf)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace boravin::bench

BENCHMARK_MAIN();
