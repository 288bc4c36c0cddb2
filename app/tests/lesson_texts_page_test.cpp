// The Lesson Texts page in the real window: the marks of the worked example code point by code
// point, lesson switching, the write-back, undo and redo, input-method composition, the status
// line, the clipboard, and the primer draft's printing commands and PDF.
#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/clipboard.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analysis/core/unicode_text.h"
#include "app/tests/gui_test_support.h"
#include "base/tests/temporary_folder.h"
#include "lessons/core/lesson_selection.h"
#include "lessons/tests/marking_fixtures.h"

namespace boravin {
namespace {

using testing::Flush;
using testing::kAcute;

const std::string kCircle = "\u25CC";

// Counts the warnings and criticals of the toolkit's own log domains, which log structured
// messages; installed once per process, as the writer can only be set once.
int ToolkitWarnings() {
  static int count = 0;
  static const bool installed = [] {
    g_log_set_writer_func(
        [](GLogLevelFlags level, const GLogField* fields, gsize n, gpointer) {
          if (level & (G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL)) {
            for (gsize i = 0; i < n; ++i) {
              if (std::string(fields[i].key) != "GLIB_DOMAIN" || fields[i].length != -1) continue;
              const std::string domain = static_cast<const char*>(fields[i].value);
              for (const char* watched : {"Gtk", "Gdk", "GLib-GObject", "Pango", "GdkPixbuf", "Atk"})
                count += domain == watched;
            }
          }
          return g_log_writer_default(level, fields, n, nullptr);
        },
        nullptr, nullptr);
    return true;
  }();
  (void)installed;
  return count;
}

class LessonTextsPageTest : public testing::ProgramWindowTest {
 protected:
  void SetUp() override {
    warningsBefore_ = ToolkitWarnings();
    StartProgram();
    gtk_notebook_set_current_page(Get<GtkNotebook>("mainNB"), LessonTextsPage::kPageIndex);
    Flush();
  }

  LessonTextsPage& Page() { return program.Window().LessonTexts(); }
  GtkTextView* Editor() { return Get<GtkTextView>("lessonTextsTextView"); }
  GtkTextBuffer* Buffer() { return gtk_text_view_get_buffer(Editor()); }

  // The state becomes the analysis, and the lists show its lessons.
  void Use(const WordAnalysis& state) {
    Analysis() = state;
    program.Window().UpdateTeachingOrderList();
  }
  void SelectLesson(int row) {
    GtkTreePath* path = gtk_tree_path_new_from_indices(row, -1);
    gtk_tree_selection_select_path(gtk_tree_view_get_selection(Get<GtkTreeView>("lessonTextsTreeView")), path);
    gtk_tree_path_free(path);
  }
  // Types each code point as a key press does: inserted at the cursor, as the user's edit.
  void Type(const std::string& text) {
    for (char32_t c : ToU32(text)) {
      g_signal_emit_by_name(Editor(), "insert-at-cursor", ToUtf8(std::u32string(1, c)).c_str());
      Settle();
    }
  }
  void Backspace(int times) {
    for (int i = 0; i < times; ++i) {
      g_signal_emit_by_name(Editor(), "backspace");
      Settle();
    }
  }
  std::string Shown() { return TextViewText("lessonTextsTextView"); }
  // For each code point of the editor, whether it carries the tag.
  std::vector<bool> Tagged(const char* name) {
    GtkTextTag* tag = gtk_text_tag_table_lookup(gtk_text_buffer_get_tag_table(Buffer()), name);
    std::vector<bool> marks;
    GtkTextIter at;
    for (gtk_text_buffer_get_start_iter(Buffer(), &at); !gtk_text_iter_is_end(&at); gtk_text_iter_forward_char(&at))
      marks.push_back(gtk_text_iter_has_tag(&at, tag));
    return marks;
  }
  // The positions from a string of '.' and 'x' (x: marked).
  static std::vector<bool> Marks(const std::string& pattern) {
    std::vector<bool> marks;
    for (char c : pattern) marks.push_back(c == 'x');
    return marks;
  }
  void Activate(const char* menuItem) { gtk_menu_item_activate(Get<GtkMenuItem>(menuItem)); }
  bool Accelerator(guint key, GdkModifierType modifiers) {
    return gtk_accel_groups_activate(G_OBJECT(program.Window().Window().gobj()), key, modifiers);
  }
  bool Sensitive(const char* id) { return gtk_widget_get_sensitive(Get<GtkWidget>(id)); }
  std::string Status() { return Page().StatusLine().Text(); }

  void TearDown() override { EXPECT_EQ(ToolkitWarnings(), warningsBefore_) << "the toolkit warned"; }

  // Runs the marking pass that the user's last change queued, and nothing of lower priority.
  void Settle() {
    while (Page().PassPending()) g_main_context_iteration(nullptr, FALSE);
  }

  int warningsBefore_ = 0;
};

TEST_F(LessonTextsPageTest, TheWorkedExampleTypedShowsEachMarkAtEachCodePoint) {
  Use(testing::WorkedExampleState());
  SelectLesson(testing::kSightWordRow);
  EXPECT_EQ(gtk_entry_get_text(Get<GtkEntry>("lessonTextsFilterTextEntry")), std::string());
  Type(testing::kWorkedExampleText);
  Flush();

  // a n g a ◌ ́ _ t i x _ k i _ n a n
  EXPECT_EQ(Shown(), std::string("anga") + kCircle + kAcute + " tix ki nan");
  EXPECT_EQ(Tagged("untaught"), Marks("....xx.xxx......."));
  EXPECT_EQ(Tagged("newWord"), Marks("xxxxxx.xxx.xx...."));
  EXPECT_EQ(Tagged("filter"), Marks("................."));
  EXPECT_EQ(Status(), "4 words · 3 new · 2 with untaught letters");
  EXPECT_TRUE(Analysis().dataChanged);

  // The filter marks the accent and its circle; the text and the other marks stay.
  gtk_entry_set_text(Get<GtkEntry>("lessonTextsFilterTextEntry"), kAcute);
  EXPECT_EQ(Tagged("filter"), Marks("....xx..........."));
  EXPECT_EQ(Tagged("untaught"), Marks("....xx.xxx......."));
  EXPECT_EQ(Shown(), std::string("anga") + kCircle + kAcute + " tix ki nan");
}

TEST_F(LessonTextsPageTest, WithoutALessonTheEditorTakesNoTypingAndSaysWhy) {
  EXPECT_FALSE(Sensitive("lessonTextsTextView"));
  EXPECT_EQ(Status(), "Choose a lesson on the left to write its text");
  EXPECT_FALSE(Sensitive("printLessonsMenuItem"));
  EXPECT_FALSE(Sensitive("exportLessonsPdfMenuItem"));

  Use(testing::WorkedExampleState());
  EXPECT_TRUE(Sensitive("printLessonsMenuItem"));
  EXPECT_TRUE(Sensitive("exportLessonsPdfMenuItem"));
  SelectLesson(0);
  EXPECT_TRUE(Sensitive("lessonTextsTextView"));
  EXPECT_TRUE(gtk_widget_has_focus(Get<GtkWidget>("lessonTextsTextView")));
  EXPECT_EQ(Status(), "1 words · 1 new · 1 with untaught letters");  // "ana", whose n comes later
  EXPECT_EQ(gtk_entry_get_text(Get<GtkEntry>("lessonTextsFilterTextEntry")), std::string("a"));
}

TEST_F(LessonTextsPageTest, ALessonChosenFromAnotherPageLoadsWithoutTakingTheFocus) {
  Use(testing::WorkedExampleState());
  gtk_notebook_set_current_page(Get<GtkNotebook>("mainNB"), 1);
  gtk_widget_grab_focus(Get<GtkWidget>("teachingOrderTreeView"));
  SelectLesson(1);
  EXPECT_EQ(Shown(), "nan ana");
  EXPECT_TRUE(gtk_widget_has_focus(Get<GtkWidget>("teachingOrderTreeView")));
}

TEST_F(LessonTextsPageTest, SwitchingLessonsKeepsEachTextAndLoadingChangesNothing) {
  Use(testing::WorkedExampleState());
  SelectLesson(0);
  EXPECT_EQ(Shown(), "ana");
  Type(" nan");
  SelectLesson(1);
  EXPECT_EQ(Shown(), "nan ana");
  Analysis().dataChanged = false;
  SelectLesson(2);  // lesson ng, which has no text
  EXPECT_EQ(Shown(), "");
  SelectLesson(0);
  EXPECT_EQ(Shown(), "ana nan");
  EXPECT_FALSE(Analysis().dataChanged);
  EXPECT_EQ(*Analysis().lessonTexts.find(LessonKey(std::string("a"))), "ana nan");
  // The two lists keep one selection, and the cursor is at the end of the text.
  GtkTreeModel* model = nullptr;
  GtkTreeIter row;
  ASSERT_TRUE(gtk_tree_selection_get_selected(gtk_tree_view_get_selection(Get<GtkTreeView>("teachingOrderTreeView")),
                                              &model, &row));
  GtkTreePath* path = gtk_tree_model_get_path(model, &row);
  EXPECT_EQ(gtk_tree_path_get_indices(path)[0], 0);
  gtk_tree_path_free(path);
  GtkTextIter cursor;
  gtk_text_buffer_get_iter_at_mark(Buffer(), &cursor, gtk_text_buffer_get_insert(Buffer()));
  EXPECT_TRUE(gtk_text_iter_is_end(&cursor));
}

TEST_F(LessonTextsPageTest, TextTypedOutsideNfdIsWrittenBackDecomposedWithItsCapitals) {
  Use(testing::WorkedExampleState());
  SelectLesson(4);  // lesson i
  Analysis().dataChanged = false;
  // As a word processor gives it: precomposed capitals, a tab, a line separator, a zero-width space.
  Type("\u00C1na \u00C9t\u00E9\tI\u2028x\u200B");
  EXPECT_TRUE(Page().WriteBackPending());
  Flush();
  EXPECT_FALSE(Page().WriteBackPending());
  const std::string decomposed = std::string("A") + kAcute + "na E" + kAcute + "te" + kAcute + "\tI\u2028x\u200B";
  // The untaught accent on the taught A stands on a circle.
  EXPECT_EQ(WithoutCircles(Shown()), decomposed);
  EXPECT_NE(Shown().find(kCircle), std::string::npos);
  EXPECT_TRUE(Analysis().dataChanged);
  SelectLesson(0);
  EXPECT_EQ(*Analysis().lessonTexts.find(LessonKey(std::string("i"))), decomposed);
}

TEST_F(LessonTextsPageTest, AWriteBackStillPendingIsDroppedWhenAnotherLessonIsLoaded) {
  Use(testing::WorkedExampleState());
  SelectLesson(2);
  Type("\u00E9");
  ASSERT_TRUE(Page().WriteBackPending());
  SelectLesson(1);
  EXPECT_FALSE(Page().WriteBackPending());
  Flush();
  EXPECT_EQ(Shown(), "nan ana");
  // The text left keeps what was typed; it is written back when it is shown again.
  EXPECT_EQ(*Analysis().lessonTexts.find(LessonKey(std::string("ng"))), "\u00E9");
}

TEST_F(LessonTextsPageTest, UndoAndRedoStepThroughTheTypingAcrossCirclesPerLesson) {
  Use(testing::WorkedExampleState());
  SelectLesson(2);  // lesson ng: the accent is untaught
  EXPECT_FALSE(Sensitive("undoMenuItem"));
  Type("nga");
  Type(std::string(" a") + kAcute);
  Flush();
  EXPECT_EQ(Shown(), std::string("nga a") + kCircle + kAcute);
  EXPECT_TRUE(Sensitive("undoMenuItem"));
  Activate("undoMenuItem");
  EXPECT_EQ(Shown(), "nga");
  EXPECT_TRUE(Sensitive("redoMenuItem"));
  Activate("redoMenuItem");
  EXPECT_EQ(Shown(), std::string("nga a") + kCircle + kAcute);
  // The keys: Ctrl+Z, then Ctrl+Y and Ctrl+Shift+Z both redo.
  EXPECT_TRUE(Accelerator(GDK_KEY_z, GDK_CONTROL_MASK));
  EXPECT_TRUE(Accelerator(GDK_KEY_z, GDK_CONTROL_MASK));
  EXPECT_EQ(Shown(), "");
  EXPECT_TRUE(Accelerator(GDK_KEY_y, GDK_CONTROL_MASK));
  EXPECT_TRUE(Accelerator(GDK_KEY_z, static_cast<GdkModifierType>(GDK_CONTROL_MASK | GDK_SHIFT_MASK)));
  EXPECT_EQ(Shown(), std::string("nga a") + kCircle + kAcute);
  EXPECT_EQ(Tagged("untaught"), Marks(".....xx"));
  Backspace(1);  // deletes the accent: the circle goes with the pass
  EXPECT_EQ(Shown(), "nga a");

  // Another lesson's typing has a history of its own; coming back finds this one as it was.
  SelectLesson(0);
  Type("n");
  SelectLesson(2);
  Activate("undoMenuItem");
  EXPECT_EQ(Shown(), std::string("nga a") + kCircle + kAcute);
  Activate("undoMenuItem");
  Activate("undoMenuItem");
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(Sensitive("undoMenuItem"));
  EXPECT_TRUE(Analysis().dataChanged);

  // Off the page, the commands leave the text alone.
  program.Window().suppress_word_discovery_warning = true;
  gtk_notebook_set_current_page(Get<GtkNotebook>("mainNB"), 0);
  Activate("redoMenuItem");
  EXPECT_EQ(Shown(), "");
}

TEST_F(LessonTextsPageTest, NoPassRunsWhileAnInputMethodComposesAndOneRunsOnItsCommit) {
  Use(testing::WorkedExampleState());
  SelectLesson(1);  // lesson n, text "nan ana", filter "n"
  ASSERT_EQ(Tagged("filter"), Marks("x.x..x."));
  g_signal_emit_by_name(Editor(), "preedit-changed", "\u00B4");
  gtk_entry_set_text(Get<GtkEntry>("lessonTextsFilterTextEntry"), "a");
  Flush();
  EXPECT_EQ(Tagged("filter"), Marks("x.x..x."));  // unchanged while composing
  // The composition ends with its commit: one pass, with the new filter.
  g_signal_emit_by_name(Editor(), "preedit-changed", "");
  g_signal_emit_by_name(Editor(), "insert-at-cursor", "\u00E1");
  Flush();
  EXPECT_EQ(WithoutCircles(Shown()), std::string("nan ana") + "a" + kAcute);
  EXPECT_EQ(Tagged("filter")[1], true);

  // A composition given up still gets the pass it held back.
  g_signal_emit_by_name(Editor(), "preedit-changed", "\u00B4");
  gtk_entry_set_text(Get<GtkEntry>("lessonTextsFilterTextEntry"), "");
  g_signal_emit_by_name(Editor(), "preedit-changed", "");
  Flush();
  EXPECT_EQ(Tagged("filter"), std::vector<bool>(Tagged("filter").size(), false));
}

TEST_F(LessonTextsPageTest, CopyLeavesTheCirclesOutAndPasteIsMarked) {
  Use(testing::WorkedExampleState());
  SelectLesson(2);
  Type(std::string("a") + kAcute + " ng");
  Flush();
  ASSERT_EQ(Shown(), std::string("a") + kCircle + kAcute + " ng");
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(Buffer(), &start, &end);
  gtk_text_buffer_select_range(Buffer(), &start, &end);
  // Selecting offers the text to middle-click paste, without circles as well.
  EXPECT_EQ(Gtk::Clipboard::get(GDK_SELECTION_PRIMARY)->wait_for_text(), std::string("a") + kAcute + " ng");
  g_signal_emit_by_name(Editor(), "copy-clipboard");
  EXPECT_EQ(Gtk::Clipboard::get()->wait_for_text(), std::string("a") + kAcute + " ng");

  // Pasted at the end, twice: marked like typing, one circle per accent.
  gtk_text_buffer_get_end_iter(Buffer(), &end);
  gtk_text_buffer_place_cursor(Buffer(), &end);
  g_signal_emit_by_name(Editor(), "paste-clipboard");
  Flush();
  EXPECT_EQ(Shown(), std::string("a") + kCircle + kAcute + " nga" + kCircle + kAcute + " ng");

  // Cut takes the selection out without its circles, and can be undone.
  gtk_text_buffer_get_bounds(Buffer(), &start, &end);
  gtk_text_buffer_select_range(Buffer(), &start, &end);
  g_signal_emit_by_name(Editor(), "cut-clipboard");
  Settle();
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(Gtk::Clipboard::get()->wait_for_text(), std::string("a") + kAcute + " nga" + kAcute + " ng");
  Activate("undoMenuItem");
  EXPECT_EQ(Shown(), std::string("a") + kCircle + kAcute + " nga" + kCircle + kAcute + " ng");
}

TEST_F(LessonTextsPageTest, EnteringThePageMarksTheTextAfresh) {
  Use(testing::WorkedExampleState());
  SelectLesson(1);  // "nan ana": nan is new, ana was in lesson a
  ASSERT_EQ(Tagged("newWord"), Marks("xxx...."));
  gtk_notebook_set_current_page(Get<GtkNotebook>("mainNB"), 1);
  Analysis().lessonTexts.insert_or_assign(LessonKey(std::string("a")), "nan");
  gtk_notebook_set_current_page(Get<GtkNotebook>("mainNB"), LessonTextsPage::kPageIndex);
  EXPECT_EQ(Tagged("newWord"), Marks("....xxx"));
}

// The pages of a PDF as text, through pdftotext; empty when the tool is missing.
std::string PdfText(const std::string& pdf) {
  const std::string command = "pdftotext -layout '" + pdf + "' - 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
  std::string text;
  char chunk[4096];
  while (pipe && fgets(chunk, sizeof chunk, pipe.get())) text += chunk;
  return text;
}

TEST_F(LessonTextsPageTest, ThePdfHasOnePagePerLessonWithItsTitleWordsAndTextInOrder) {
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
  WordAnalysis state = testing::WorkedExampleState();
  state.lessonTexts.insert_or_assign(LessonKey(1), "Ki bo ki.");
  Use(state);
  SelectLesson(5);
  Type("Tina tan.");  // lesson t: still in the editor, printed all the same

  TemporaryFolder folder;
  const std::string pdf = (folder.path() / "lessons.pdf").string();
  program.Window().SaveLessonText();
  EXPECT_EQ(program.Window().PrintCommands().ExportPdfTo(pdf, program.Message()), 7);
  const std::string text = PdfText(pdf);
  // pdftotext ends each page with a form feed.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 7);
  size_t at = 0;
  for (const char* expected : {"Lesson 1: a", "ana", "Lesson 2: n", "nan ana", "Lesson 3: ng", "Lesson 4: Sight words",
                               "-ki", "Ki bo ki.", "Lesson 5: i", "Lesson 6: t", "Tina tan.", "Lesson 7: "}) {
    const size_t found = text.find(expected, at);
    ASSERT_NE(found, std::string::npos) << expected << " after position " << at << " in:\n" << text;
    at = found + 1;
  }
}

}  // namespace
}  // namespace boravin
