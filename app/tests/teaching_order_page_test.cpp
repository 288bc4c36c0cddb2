// The Teaching Order page in a real window: the page switch and its warning, moving lessons by drag
// and drop and from the keyboard, the sight-word, vowel, filter and phrase dialogs, answered by the
// scripted responder.
#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/widget.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/core/word_analysis.h"
#include "app/tests/gui_test_support.h"
#include "app/tests/option_test_support.h"
#include "app/ui/boravin.h"
#include "insight/ui/coverage_chart.h"
#include "insight/ui/lesson_warning_marks.h"
#include "teaching/core/phrase_concordance.h"
#include "teaching/core/sight_word_lessons.h"
#include "teaching/core/teaching_order.h"
#include "teaching/core/teaching_order_rows.h"

namespace boravin {
namespace {

using testing::AnswerDialog;
using testing::DialogWatch;
using testing::Flush;

constexpr int kOk = 1;
constexpr const char* kSightRow = "\u2686\u2686";
// The worked example: in token mode the order is a, m, i, t.
constexpr const char* kWorkedExample = "mama mama mama mama ami ami mi mi mi tam ti";

struct Row {
  std::string letter, count, examples;
  int lesson = 0;
  bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
  return out << "{" << row.letter << " " << row.count << " " << row.examples << " " << row.lesson << "}";
}

class TeachingOrderPageTest : public testing::ProgramWindowTest {
 protected:
  void SetUp() override { StartProgramWithPreferences(); }

  GtkListStore* Store() { return Get<GtkListStore>("teachingOrderListStore"); }
  GtkTreeView* View() { return Get<GtkTreeView>("teachingOrderTreeView"); }

  testing::TemporaryHome home;

  // A loaded text whose teaching order is still to be calculated.
  void LoadText(const std::string& line) {
    ProgramWindowTest::LoadText(line);
    Analysis().teachingOrderChanged = true;
  }
  void ShowPage(int page) {
    gtk_notebook_set_current_page(Get<GtkNotebook>("mainNB"), page);
    Flush();
    FinishCalculation();
  }
  // Runs the main loop until a queued calculation is done: it waits for a painted frame, which
  // may be due later than the events pending now.
  void FinishCalculation() {
    ASSERT_TRUE(testing::RunMainLoopUntil([this] { return !program.Window().PageSwitch().CalculationPending(); }));
    Flush();
  }
  // The worked example, calculated by leaving Word Discovery, on the Teaching Order page.
  void OpenCalculatedExample(const std::string& text = kWorkedExample) {
    LoadText(text);
    ShowPage(1);
    Analysis().dataChanged = false;
  }

  std::vector<Row> Rows() {
    std::vector<Row> rows;
    GtkTreeModel* model = GTK_TREE_MODEL(Store());
    GtkTreeIter it;
    for (bool more = gtk_tree_model_get_iter_first(model, &it); more; more = gtk_tree_model_iter_next(model, &it)) {
      gchar *letter = nullptr, *count = nullptr, *examples = nullptr;
      int lesson = 0;
      gtk_tree_model_get(model, &it, 0, &letter, 1, &count, 2, &examples, 3, &lesson, -1);
      rows.push_back({letter, count, examples, lesson});
      g_free(letter);
      g_free(count);
      g_free(examples);
    }
    return rows;
  }
  std::vector<std::string> Letters() {
    std::vector<std::string> letters;
    for (const Row& row : Rows()) letters.push_back(row.letter);
    return letters;
  }
  // The selected row of a view, -1 when none.
  int Selected(const char* viewId) {
    GtkTreeModel* model = nullptr;
    GtkTreeIter it;
    if (!gtk_tree_selection_get_selected(gtk_tree_view_get_selection(Get<GtkTreeView>(viewId)), &model, &it)) {
      return -1;
    }
    GtkTreePath* path = gtk_tree_model_get_path(model, &it);
    const int index = gtk_tree_path_get_indices(path)[0];
    gtk_tree_path_free(path);
    return index;
  }
  void Select(int row) {
    GtkTreePath* path = gtk_tree_path_new_from_indices(row, -1);
    gtk_tree_selection_select_path(gtk_tree_view_get_selection(View()), path);
    gtk_tree_path_free(path);
  }
  void DoubleClick(int row) {
    GtkTreePath* path = gtk_tree_path_new_from_indices(row, -1);
    gtk_tree_view_row_activated(View(), path, nullptr);
    gtk_tree_path_free(path);
  }
  // Alt + the key, as the main window's accelerators take it.
  void PressAlt(guint key) {
    gtk_accel_groups_activate(G_OBJECT(Get<GtkWindow>("mainWindow")), key, GDK_MOD1_MASK);
    Flush();
  }
  void TypeInto(const char* textViewId, const std::string& text) {
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(Get<GtkTextView>(textViewId)), text.c_str(), -1);
  }
  // Answers the Sight Words dialog with the text, or cancels it.
  void AnswerSightWords(const std::string& text, int response = kOk) {
    AnswerDialog("Sight Words", [this, text, response](Gtk::Dialog& dialog) {
      TypeInto("sightWordsDialogTextView", text);
      dialog.response(response);
    });
  }
  // The example words every row shows, as the cells draw them.
  std::vector<std::string> ShownWords() {
    std::vector<std::string> words;
    for (const Row& row : Rows()) {
      gchar* text = nullptr;
      GError* error = nullptr;
      if (!pango_parse_markup(row.examples.c_str(), -1, 0, nullptr, &text, nullptr, &error)) {
        ADD_FAILURE() << "GTK refuses the row " << row << ": " << error->message;
        g_error_free(error);
        continue;
      }
      std::string shown = text;
      g_free(text);
      if (shown.rfind("\u200B", 0) == 0) shown.erase(0, std::string("\u200B").size());
      for (size_t start = 0; start < shown.size();) {
        const size_t gap = shown.find("  ", start);
        words.push_back(shown.substr(start, gap - start));
        start = gap == std::string::npos ? shown.size() : gap + 2;
      }
    }
    return words;
  }
  // The font a cell renderer draws with now.
  std::string FontOf(const char* rendererId) {
    PangoFontDescription* desc = nullptr;
    g_object_get(Get<GObject>(rendererId), "font-desc", &desc, nullptr);
    gchar* name = pango_font_description_to_string(desc);
    std::string result = name;
    g_free(name);
    pango_font_description_free(desc);
    return result;
  }
  bool Sensitive(const char* id) { return gtk_widget_get_sensitive(Get<GtkWidget>(id)); }

  // For each row, whether the letter column draws its warning icon.
  std::vector<bool> WarnedRows() {
    std::vector<bool> warned;
    GtkTreeViewColumn* column = Get<GtkTreeViewColumn>("teachingOrderLetterColumn");
    GtkTreeModel* model = GTK_TREE_MODEL(Store());
    GtkTreeIter it;
    for (bool more = gtk_tree_model_get_iter_first(model, &it); more; more = gtk_tree_model_iter_next(model, &it)) {
      gtk_tree_view_column_cell_set_cell_data(column, model, &it, FALSE, FALSE);
      gboolean visible = FALSE;
      g_object_get(Get<GObject>("teachingOrderWarningCellRenderer"), "visible", &visible, nullptr);
      warned.push_back(visible);
    }
    return warned;
  }
  // The count the second status bar shows, empty while it is hidden; a screen reader reads the same.
  std::string WarningCount() {
    GtkWidget* bar = Get<GtkWidget>("lessonWarningsStatusbar");
    if (!gtk_widget_get_visible(bar)) return "";
    GList* children = gtk_container_get_children(GTK_CONTAINER(gtk_statusbar_get_message_area(GTK_STATUSBAR(bar))));
    const std::string shown = gtk_label_get_text(GTK_LABEL(children->data));
    g_list_free(children);
    EXPECT_EQ(atk_object_get_name(gtk_widget_get_accessible(bar)), shown);
    return shown;
  }
  // The suggestion buttons the sight-word dialog lists now, each with its accessible name.
  std::vector<std::pair<std::string, GtkButton*>> Suggestions() {
    std::vector<std::pair<std::string, GtkButton*>> buttons;
    GtkWidget* box = Get<GtkWidget>("sightWordsSuggestionsFlowBox");
    if (!gtk_widget_get_visible(box)) return buttons;
    GList* children = gtk_container_get_children(GTK_CONTAINER(box));
    for (GList* child = children; child != nullptr; child = child->next) {
      GtkWidget* button = gtk_bin_get_child(GTK_BIN(child->data));
      buttons.emplace_back(atk_object_get_name(gtk_widget_get_accessible(button)), GTK_BUTTON(button));
    }
    g_list_free(children);
    return buttons;
  }
  std::vector<std::string> SuggestionNames() {
    std::vector<std::string> names;
    for (const auto& [name, button] : Suggestions()) names.push_back(name);
    return names;
  }
  // Clicks the suggestion of this word.
  void ClickSuggestion(const std::string& word) {
    for (const auto& [name, button] : Suggestions()) {
      if (name.rfind(word + " ", 0) == 0) return gtk_button_clicked(button);
    }
    ADD_FAILURE() << "no suggestion of " << word;
  }

  // A drag of row `source` dropped before row `dest`, carried out as the view carries it out: the
  // row's data travels as the tree-model row target, the store inserts it at the drop place and
  // deletes the row it came from, and the drag ends.
  void DragRow(int source, int dest) {
    GtkTreeModel* model = GTK_TREE_MODEL(Store());
    GtkClipboard* carrier = gtk_clipboard_get(gdk_atom_intern_static_string("BORAVIN_TEST_DRAG"));
    static const GtkTargetEntry kRowTarget{const_cast<gchar*>("GTK_TREE_MODEL_ROW"), GTK_TARGET_SAME_APP, 0};
    struct Source {
      GtkTreeModel* model;
      int row;
    };
    static Source dragged;
    dragged = {model, source};
    gtk_clipboard_set_with_data(
        carrier, &kRowTarget, 1,
        [](GtkClipboard*, GtkSelectionData* data, guint, gpointer) {
          GtkTreePath* path = gtk_tree_path_new_from_indices(dragged.row, -1);
          gtk_tree_set_row_drag_data(data, dragged.model, path);
          gtk_tree_path_free(path);
        },
        nullptr, nullptr);
    GtkSelectionData* data =
        gtk_clipboard_wait_for_contents(carrier, gdk_atom_intern_static_string("GTK_TREE_MODEL_ROW"));
    ASSERT_NE(data, nullptr);
    GtkTreePath* destPath = gtk_tree_path_new_from_indices(dest, -1);
    ASSERT_TRUE(gtk_tree_drag_dest_drag_data_received(GTK_TREE_DRAG_DEST(model), destPath, data));
    gtk_tree_path_free(destPath);
    gtk_selection_data_free(data);
    GtkTreePath* sourcePath = gtk_tree_path_new_from_indices(dest <= source ? source + 1 : source, -1);
    ASSERT_TRUE(gtk_tree_drag_source_drag_data_delete(GTK_TREE_DRAG_SOURCE(model), sourcePath));
    gtk_tree_path_free(sourcePath);
    program.Handlers().on_teachingOrderTreeView_drag_end();
    Flush();
  }
};

TEST_F(TeachingOrderPageTest, LeavingWordDiscoveryWithAStaleOrderCalculatesItAndSelectsTheFirstLesson) {
  LoadText(kWorkedExample);
  EXPECT_FALSE(Sensitive("saveTeachingOrderMenuItem"));
  gtk_notebook_set_current_page(Get<GtkNotebook>("mainNB"), 1);
  // The calculation waits for the window to draw the page and says what is going on meanwhile.
  EXPECT_TRUE(program.Window().PageSwitch().CalculationPending());
  EXPECT_EQ(StatusText(), "Calculating the teaching order...");
  FinishCalculation();

  EXPECT_EQ(Rows(), (std::vector<Row>{{"a", "11", "\u200B", 0},
                                      {"m", "14", "\u200B<b>m</b>a<b>m</b>a", 0},
                                      {"i", "6", "\u200Bm<b>i</b>  am<b>i</b>", 0},
                                      {"t", "2", "\u200B<b>t</b>am  <b>t</b>i", 0}}));
  EXPECT_EQ(Selected("teachingOrderTreeView"), 0);
  EXPECT_EQ(Selected("lessonTextsTreeView"), 0);
  EXPECT_TRUE(Sensitive("saveTeachingOrderMenuItem"));
  EXPECT_TRUE(Sensitive("moveLessonDownMenuItem"));
  EXPECT_FALSE(Analysis().teachingOrderChanged);
  EXPECT_NE(StatusText(), "Calculating the teaching order...");
}

TEST_F(TeachingOrderPageTest, TheStatusTextIsPaintedBeforeTheCalculationBegins) {
  LoadText(kWorkedExample);
  Gtk::Widget* statusbar = Glib::wrap(Get<GtkWidget>("statusbar"));
  // At each paint of the status bar with the text: whether the calculation had begun by then.
  std::vector<bool> begunAtPaint;
  sigc::connection painted = statusbar->signal_draw().connect(
      [&](const Cairo::RefPtr<Cairo::Context>&) {
        if (StatusText() == "Calculating the teaching order...") {
          begunAtPaint.push_back(!Analysis().teachingOrderChanged || HasTeachingOrder(Analysis()));
        }
        return false;
      },
      false);
  gtk_notebook_set_current_page(Get<GtkNotebook>("mainNB"), 1);
  FinishCalculation();
  painted.disconnect();

  EXPECT_FALSE(begunAtPaint.empty()) << "the status text was never painted";
  EXPECT_EQ(std::count(begunAtPaint.begin(), begunAtPaint.end(), true), 0);
  EXPECT_EQ(Letters(), (std::vector<std::string>{"a", "m", "i", "t"}));
  EXPECT_EQ(Selected("teachingOrderTreeView"), 0);
}

TEST_F(TeachingOrderPageTest, AfterAQuickCalculationTheNextIsDoneBeforeThePageIsDrawn) {
  OpenCalculatedExample();
  program.Window().suppress_word_discovery_warning = true;
  ShowPage(0);
  Analysis().teachingOrderChanged = true;
  gtk_notebook_set_current_page(Get<GtkNotebook>("mainNB"), 1);
  // The worked example took far less than anyone notices: this one is done before the page is drawn.
  EXPECT_FALSE(program.Window().PageSwitch().CalculationPending());
  EXPECT_EQ(Letters(), (std::vector<std::string>{"a", "m", "i", "t"}));
  EXPECT_EQ(Selected("teachingOrderTreeView"), 0);
  EXPECT_EQ(Selected("lessonTextsTreeView"), 0);
  EXPECT_NE(StatusText(), "Calculating the teaching order...");
  // They stay the same lessons through the window's next frames.
  Flush();
  EXPECT_EQ(Letters(), (std::vector<std::string>{"a", "m", "i", "t"}));
}

TEST(CalculationForecastTest, OnlyAKnownCostPerWordForetellsAQuickCalculation) {
  CalculationForecast forecast;
  EXPECT_FALSE(forecast.Quick(10));  // nothing calculated yet
  forecast.Record(0, std::chrono::hours(1));
  EXPECT_FALSE(forecast.Quick(10));  // no words taught nothing
  forecast.Record(1000, CalculationForecast::kUnnoticed);
  EXPECT_TRUE(forecast.Quick(999));
  EXPECT_FALSE(forecast.Quick(1000));  // as long as the last one per word, it is no longer unnoticed
  forecast.Record(10, CalculationForecast::kUnnoticed * 2);
  EXPECT_FALSE(forecast.Quick(10));  // the last calculation counts, not the fastest
}

TEST_F(TeachingOrderPageTest, StraightToLessonTextsCalculatesTooAndACurrentOrderIsKept) {
  LoadText(kWorkedExample);
  ShowPage(2);
  EXPECT_EQ(Letters(), (std::vector<std::string>{"a", "m", "i", "t"}));
  EXPECT_EQ(Selected("lessonTextsTreeView"), 0);
  EXPECT_FALSE(Sensitive("moveLessonUpMenuItem"));  // lessons move where the user sees them move

  // A sight-word lesson survives switches that do not leave Word Discovery with a stale order.
  ASSERT_TRUE(InsertSightWordsInTeachingOrder(Analysis(), 1, {"ba"}));
  program.Window().UpdateTeachingOrderList();
  ShowPage(1);
  program.Window().suppress_word_discovery_warning = true;
  ShowPage(0);
  ShowPage(1);
  EXPECT_EQ(Letters(), (std::vector<std::string>{"a", kSightRow, "m", "i", "t"}));
}

TEST_F(TeachingOrderPageTest, WithNothingStaleTheListStaysEmpty) {
  ShowPage(1);
  EXPECT_TRUE(Rows().empty());
  EXPECT_FALSE(HasTeachingOrder(Analysis()));
  EXPECT_FALSE(Sensitive("saveTeachingOrderMenuItem"));
}

TEST_F(TeachingOrderPageTest, SwitchesDuringTheCalculationDoNothingTwice) {
  LoadText(kWorkedExample);
  DialogWatch warning("Warning");
  GtkNotebook* notebook = Get<GtkNotebook>("mainNB");
  gtk_notebook_set_current_page(notebook, 1);
  gtk_notebook_set_current_page(notebook, 0);
  gtk_notebook_set_current_page(notebook, 1);
  FinishCalculation();
  EXPECT_EQ(warning.Seen(), 0);
  EXPECT_EQ(Letters(), (std::vector<std::string>{"a", "m", "i", "t"}));
  EXPECT_FALSE(program.Window().PageSwitch().CalculationPending());
  EXPECT_EQ(program.Window().PageSwitch().ShownPage(), 1);
}

TEST_F(TeachingOrderPageTest, TheWayBackWarnsUntilTheUserTicksTheBox) {
  OpenCalculatedExample();
  for (const bool tick : {false, true}) {
    bool shown = false;
    AnswerDialog("Warning", [&](Gtk::Dialog& dialog) {
      shown = true;
      std::vector<Gtk::Widget*> pending{&dialog};
      while (!pending.empty()) {
        Gtk::Widget* widget = pending.back();
        pending.pop_back();
        if (auto* box = dynamic_cast<Gtk::CheckButton*>(widget)) box->set_active(tick);
        if (auto* container = dynamic_cast<Gtk::Container*>(widget)) {
          for (Gtk::Widget* child : container->get_children()) pending.push_back(child);
        }
      }
      dialog.response(Gtk::RESPONSE_OK);
    });
    ShowPage(0);
    EXPECT_TRUE(shown) << tick;
    EXPECT_EQ(program.Window().suppress_word_discovery_warning, tick);
    ShowPage(1);
  }
  DialogWatch warning("Warning");
  ShowPage(0);
  ShowPage(2);
  ShowPage(0);
  EXPECT_EQ(warning.Seen(), 0);
}

TEST_F(TeachingOrderPageTest, AProgramSwitchSkipsTheWarningOnce) {
  OpenCalculatedExample();
  DialogWatch warning("Warning");
  program.Window().suppressTabWarning = true;
  ShowPage(0);
  EXPECT_EQ(warning.Seen(), 0);
  EXPECT_FALSE(program.Window().suppressTabWarning);
  ShowPage(1);
  ShowPage(0);
  Flush();
  EXPECT_EQ(warning.Seen(), 1);
}

// A drag and Alt+Down give one and the same order, example words and selection.
TEST_F(TeachingOrderPageTest, ADragAndAltDownMoveALessonAlike) {
  OpenCalculatedExample();
  ASSERT_TRUE(InsertSightWordsInTeachingOrder(Analysis(), 0, {"ba"}));
  program.Window().UpdateTeachingOrderList();
  // a sight-word lesson, a, m, i, t: lesson m goes below i.
  DragRow(2, 4);
  const std::vector<Row> dragged = Rows();
  const std::vector<LessonKey> draggedOrder = *Analysis().teachingOrder;
  EXPECT_EQ(Letters(), (std::vector<std::string>{kSightRow, "a", "i", "m", "t"}));
  EXPECT_EQ(dragged[0], (Row{kSightRow, "", "ba", 1}));
  // Below t, m takes every word left with an m, and i none.
  EXPECT_EQ(dragged[2].examples, "\u200B");
  EXPECT_EQ(dragged[3].examples, "\u200B<b>m</b>a<b>m</b>a  <b>m</b>i  a<b>m</b>i");
  EXPECT_EQ(Selected("teachingOrderTreeView"), 3);
  EXPECT_TRUE(Analysis().dataChanged);
  EXPECT_FALSE(Analysis().teachingOrderChanged);

  DragRow(3, 2);  // back again
  Analysis().dataChanged = false;
  Select(2);
  PressAlt(GDK_KEY_Down);
  EXPECT_EQ(Rows(), dragged);
  EXPECT_EQ(*Analysis().teachingOrder, draggedOrder);
  EXPECT_EQ(Selected("teachingOrderTreeView"), 3);
  EXPECT_EQ(Selected("lessonTextsTreeView"), 3);
  EXPECT_TRUE(Analysis().dataChanged);

  // Each press moves it on; past the end nothing moves.
  PressAlt(GDK_KEY_Down);
  PressAlt(GDK_KEY_Down);
  EXPECT_EQ(Letters(), (std::vector<std::string>{kSightRow, "a", "i", "t", "m"}));
  EXPECT_EQ(Selected("teachingOrderTreeView"), 4);
  PressAlt(GDK_KEY_Up);
  EXPECT_EQ(Letters(), (std::vector<std::string>{kSightRow, "a", "i", "m", "t"}));
}

// The chart's points, rounded to a tenth of a percent.
std::vector<double> Rounded(const std::vector<double>& percentages) {
  std::vector<double> rounded;
  for (const double percent : percentages) rounded.push_back(std::round(percent * 10) / 10);
  return rounded;
}

TEST_F(TeachingOrderPageTest, TheCoverageChartFollowsTheOrderAndAClickSelectsALesson) {
  CoverageChart& chart = program.Window().Coverage();
  AtkObject* accessible = gtk_widget_get_accessible(Get<GtkWidget>("coverageChart"));
  EXPECT_TRUE(chart.Percentages().empty());
  EXPECT_STREQ(atk_object_get_description(accessible), "No teaching order yet.");

  // Of the eleven running words, a makes none readable, m the four mama, i five more, t the rest.
  OpenCalculatedExample();
  EXPECT_EQ(Rounded(chart.Percentages()), (std::vector<double>{0.0, 36.4, 81.8, 100.0}));
  EXPECT_EQ(chart.PointText(1), "Lesson 2 (m): 36.4% of running words, 1 distinct words readable");
  EXPECT_STREQ(atk_object_get_description(accessible),
               "4 lessons: 0.0% of running words readable after the first lesson, 100.0% after the last.");
  EXPECT_LT(chart.PointY(2), chart.PointY(1));

  // m below i: i alone reads nothing, m then reads mama, ami and mi.
  DragRow(1, 3);
  EXPECT_EQ(Letters(), (std::vector<std::string>{"a", "i", "m", "t"}));
  EXPECT_EQ(Rounded(chart.Percentages()), (std::vector<double>{0.0, 0.0, 81.8, 100.0}));
  EXPECT_EQ(chart.PointText(2), "Lesson 3 (m): 81.8% of running words, 3 distinct words readable");
  PressAlt(GDK_KEY_Up);
  EXPECT_EQ(Rounded(chart.Percentages()), (std::vector<double>{0.0, 36.4, 81.8, 100.0}));

  // A sight-word lesson of "ti" first makes one running word readable from the start.
  Select(0);
  AnswerSightWords("ti");
  Click("addSightWordsButton");
  EXPECT_EQ(Rounded(chart.Percentages()), (std::vector<double>{9.1, 9.1, 45.5, 90.9, 100.0}));

  GtkWidget* area = Get<GtkWidget>("coverageChart");
  GdkEvent* press = gdk_event_new(GDK_BUTTON_PRESS);
  press->button.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(area)));
  press->button.button = 1;
  press->button.x = chart.PointX(3) + 2;
  press->button.y = chart.PointY(3);
  gdk_event_set_device(press, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
  gtk_widget_event(area, press);
  gdk_event_free(press);
  Flush();
  EXPECT_EQ(Selected("teachingOrderTreeView"), 3);
}

// The height fix puts the same lessons back: the insight is not counted again for it, and its marks stay.
TEST_F(TeachingOrderPageTest, TheHeightFixLeavesTheInsightAsItWas) {
  OpenCalculatedExample();
  int announced = 0;
  sigc::connection counting = program.Window().TeachingOrder().signal_rows_changed().connect([&] { ++announced; });
  program.Window().TeachingOrder()._fix_teaching_order_heights_after_draw();
  Flush();
  EXPECT_EQ(announced, 0);
  EXPECT_EQ(WarnedRows(), (std::vector<bool>{true, true, true, true}));
  DragRow(1, 3);
  EXPECT_GT(announced, 0);
  counting.disconnect();
}

// The worked example warns about every lesson: a reads nothing, m has one example word, i and t two.
TEST_F(TeachingOrderPageTest, LessonWarningsMarkTheirRowsAndFollowEveryChangeOfTheRows) {
  LessonWarningMarks& marks = program.Window().Insight().WarningMarks();
  EXPECT_EQ(WarningCount(), "");
  OpenCalculatedExample();
  EXPECT_EQ(WarnedRows(), (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(marks.TooltipText(0),
            "No example words.\nNothing new to read: no word of the texts becomes readable at this lesson.");
  EXPECT_EQ(marks.TooltipText(1), "Only one or two example words.");
  EXPECT_EQ(WarningCount(), "Lessons with warnings: 4");

  // m below i: i has nothing left, m takes mama, mi and ami.
  DragRow(1, 3);
  ASSERT_EQ(Letters(), (std::vector<std::string>{"a", "i", "m", "t"}));
  EXPECT_EQ(WarnedRows(), (std::vector<bool>{true, true, false, true}));
  EXPECT_EQ(marks.TooltipText(2), "");
  EXPECT_EQ(WarningCount(), "Lessons with warnings: 3");
  PressAlt(GDK_KEY_Up);
  EXPECT_EQ(WarnedRows(), (std::vector<bool>{true, true, true, true}));

  // A sight-word lesson of mama before m gets no mark; m then reads nothing new.
  Select(1);
  AnswerSightWords("mama");
  Click("addSightWordsButton");
  EXPECT_EQ(WarnedRows(), (std::vector<bool>{true, false, true, true, true}));
  EXPECT_EQ(marks.TooltipText(2),
            "Only one or two example words.\nNothing new to read: no word of the texts becomes readable at this "
            "lesson.");
  EXPECT_EQ(WarningCount(), "Lessons with warnings: 4");

  // The warnings count the full example-word lists, so a filter that hides every word keeps them.
  GtkEntry* entry = Get<GtkEntry>("teachingOrderTextFilter");
  gtk_entry_set_text(entry, "x");
  g_signal_emit_by_name(entry, "search-changed");
  Flush();
  EXPECT_EQ(Rows()[2].examples, "\u200B");
  EXPECT_EQ(WarnedRows(), (std::vector<bool>{true, false, true, true, true}));

  // The tooltip tells a row's warnings over its letter cell, or at the cursor for the keyboard.
  const auto cellCentre = [this](int row, const char* columnId) {
    GdkRectangle cell;
    GtkTreePath* path = gtk_tree_path_new_from_indices(row, -1);
    gtk_tree_view_get_cell_area(View(), path, Get<GtkTreeViewColumn>(columnId), &cell);
    gtk_tree_path_free(path);
    int x = 0, y = 0;
    gtk_tree_view_convert_bin_window_to_widget_coords(View(), cell.x + cell.width / 2, cell.y + cell.height / 2, &x,
                                                      &y);
    return std::pair{x, y};
  };
  for (const auto& [row, columnId, expected] :
       {std::tuple{2, "teachingOrderLetterColumn", std::optional<size_t>(2)},
        std::tuple{1, "teachingOrderLetterColumn", std::optional<size_t>()},
        std::tuple{2, "teachingOrderExamplesColumn", std::optional<size_t>()}}) {
    const auto [x, y] = cellCentre(row, columnId);
    EXPECT_EQ(marks.WarnedRowAt(x, y, false), expected) << row << " " << columnId;
  }
  for (const auto& [row, expected] : {std::pair{3, std::optional<size_t>(3)}, std::pair{1, std::optional<size_t>()}}) {
    GtkTreePath* path = gtk_tree_path_new_from_indices(row, -1);
    gtk_tree_view_set_cursor(View(), path, nullptr, FALSE);
    gtk_tree_path_free(path);
    EXPECT_EQ(marks.WarnedRowAt(0, 0, true), expected) << row;
  }
}

// Lessons b to m, taught from the most frequent letter (b, 12 times) to the rarest (m, once): the
// text holds 78 running words.
std::string LettersTwelveToOnce() {
  std::string text;
  int times = 12;
  for (const char letter : std::string("bcdefghijklm")) {
    for (int i = 0; i < times; ++i) text += std::string(1, letter) + " ";
    --times;
  }
  return text;
}

TEST_F(TeachingOrderPageTest, SuggestListsTheTenBestWordsOfThePlaceAndAClickAddsOne) {
  OpenCalculatedExample(LettersTwelveToOnce());
  ASSERT_EQ(Letters().front(), "b");
  Select(0);
  std::vector<std::string> before, listed;
  std::string typed;
  bool tabbedToFirst = false;
  bool textFocused = false;
  AnswerDialog("Sight Words", [&](Gtk::Dialog& dialog) {
    before = SuggestionNames();
    Click("sightWordsSuggestButton");
    listed = SuggestionNames();
    // From the keyboard, Tab goes from the Suggest button to the first word's button, once laid out.
    testing::RunMainLoopUntil(
        [this] {
          return Suggestions().empty() || gtk_widget_get_allocated_width(GTK_WIDGET(Suggestions().front().second)) > 1;
        },
        2);
    gtk_widget_grab_focus(Get<GtkWidget>("sightWordsSuggestButton"));
    g_signal_emit_by_name(dialog.gobj(), "move-focus", GTK_DIR_TAB_FORWARD);
    tabbedToFirst = !Suggestions().empty() && gtk_widget_has_focus(GTK_WIDGET(Suggestions().front().second));
    ClickSuggestion("e");
    TypeInto("sightWordsDialogTextView", "e D");
    ClickSuggestion("d");  // typed already, as the dialog reads it
    ClickSuggestion("c");
    typed = TextViewText("sightWordsDialogTextView");
    textFocused = gtk_widget_has_focus(Get<GtkWidget>("sightWordsDialogTextView"));
    dialog.response(kOk);
  });
  Click("addSightWordsButton");
  EXPECT_TRUE(before.empty());
  // Not b, readable at the selected lesson; of the rest the ten most frequent, with their share.
  EXPECT_EQ(listed, (std::vector<std::string>{"c +14.1%", "d +12.8%", "e +11.5%", "f +10.3%", "g +9.0%", "h +7.7%",
                                              "i +6.4%", "j +5.1%", "k +3.8%", "l +2.6%"}));
  EXPECT_TRUE(tabbedToFirst);
  EXPECT_EQ(typed, "e D c");
  EXPECT_TRUE(textFocused);  // so that Enter confirms the dialog
  EXPECT_EQ(Rows()[0], (Row{kSightRow, "", "e  d  c", 1}));

  // Editing that lesson suggests for its own place: b comes after it now, c, d and e are taught.
  AnswerDialog("Sight Words", [&](Gtk::Dialog& dialog) {
    before = SuggestionNames();
    Click("sightWordsSuggestButton");
    listed = SuggestionNames();
    dialog.response(Gtk::RESPONSE_CANCEL);
  });
  DoubleClick(0);
  EXPECT_TRUE(before.empty());
  EXPECT_EQ(listed, (std::vector<std::string>{"b +15.4%", "f +10.3%", "g +9.0%", "h +7.7%", "i +6.4%", "j +5.1%",
                                              "k +3.8%", "l +2.6%", "m +1.3%"}));
}

TEST_F(TeachingOrderPageTest, AltArrowsMoveNothingOutsideTheTeachingOrderPage) {
  OpenCalculatedExample();
  program.Window().suppress_word_discovery_warning = true;
  ShowPage(0);
  Select(1);
  PressAlt(GDK_KEY_Down);
  EXPECT_EQ(Letters(), (std::vector<std::string>{"a", "m", "i", "t"}));
  EXPECT_FALSE(Analysis().dataChanged);
}

TEST_F(TeachingOrderPageTest, AddingASightWordLessonAsksAgainAfterARepeatedWord) {
  OpenCalculatedExample();
  Select(2);
  std::string textAfterRefusal;
  AnswerSightWords("Ba  ba");
  AnswerDialog("Error", [&](Gtk::Dialog& error) {
    AnswerDialog("Sight Words", [&](Gtk::Dialog& dialog) {
      textAfterRefusal = TextViewText("sightWordsDialogTextView");
      TypeInto("sightWordsDialogTextView", "ba bi");
      dialog.response(kOk);
    });
    error.response(Gtk::RESPONSE_OK);
  });
  Click("addSightWordsButton");
  Flush();

  EXPECT_EQ(textAfterRefusal, "Ba  ba");
  EXPECT_EQ(Rows()[2], (Row{kSightRow, "", "ba  bi", 1}));
  EXPECT_EQ(Letters().size(), 5u);
  EXPECT_EQ(Selected("teachingOrderTreeView"), 2);
  EXPECT_TRUE(Sensitive("removeSightWordsButton"));
  EXPECT_TRUE(Analysis().dataChanged);
  Select(3);
  EXPECT_FALSE(Sensitive("removeSightWordsButton"));
}

TEST_F(TeachingOrderPageTest, CancelledEmptyOrUnselectedSightWordsAddNothing) {
  OpenCalculatedExample();
  {
    DialogWatch asked("Sight Words");
    gtk_tree_selection_unselect_all(gtk_tree_view_get_selection(View()));
    Click("addSightWordsButton");
    Flush();
    EXPECT_EQ(asked.Seen(), 0);
  }
  Select(0);
  for (const auto& [text, response] : {std::pair{"ba", static_cast<int>(Gtk::RESPONSE_CANCEL)}, std::pair{"  ", kOk}}) {
    AnswerSightWords(text, response);
    Click("addSightWordsButton");
    EXPECT_EQ(Letters(), (std::vector<std::string>{"a", "m", "i", "t"})) << text;
  }
  EXPECT_FALSE(Analysis().dataChanged);
}

TEST_F(TeachingOrderPageTest, ADoubleClickEditsASightWordLessonAndAnEmptyListRemovesIt) {
  OpenCalculatedExample();
  for (int lesson = 0; lesson < 2; ++lesson) {
    ASSERT_TRUE(InsertSightWordsInTeachingOrder(Analysis(), 0, {"w" + std::to_string(lesson)}));
  }
  program.Window().UpdateTeachingOrderList();  // lessons 2 and 1 from the top
  Analysis().lessonTexts.insert_or_assign(LessonKey{1}, "text of one");

  std::string offered;
  AnswerDialog("Sight Words", [&](Gtk::Dialog& dialog) {
    offered = TextViewText("sightWordsDialogTextView");
    TypeInto("sightWordsDialogTextView", "bo <b>");
    dialog.response(kOk);
  });
  DoubleClick(1);
  EXPECT_EQ(offered, "w0");
  EXPECT_EQ(Rows()[1], (Row{kSightRow, "", "bo  &lt;b&gt;", 1}));
  EXPECT_TRUE(Analysis().dataChanged);

  AnswerSightWords("");
  DoubleClick(0);
  EXPECT_EQ(Rows()[0], (Row{kSightRow, "", "bo  &lt;b&gt;", 1}));
  EXPECT_EQ(Letters().size(), 5u);
  EXPECT_EQ(*Analysis().lessonTexts.find(LessonKey{1}), "text of one");

  Select(0);
  Click("removeSightWordsButton");
  EXPECT_EQ(Letters(), (std::vector<std::string>{"a", "m", "i", "t"}));
  EXPECT_EQ(Analysis().lessonTexts.find(LessonKey{1}), nullptr);
}

// Reachable only while the button's state is out of date: nothing changes, the fault is logged.
TEST_F(TeachingOrderPageTest, RemovingALetterLessonChangesNothingAndIsLogged) {
  OpenCalculatedExample();
  Select(1);
  gtk_widget_set_sensitive(Get<GtkWidget>("removeSightWordsButton"), TRUE);
  ::testing::internal::CaptureStderr();
  Click("removeSightWordsButton");
  const std::string logged = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(logged.find("ERROR:Boravin:Tried to remove a sight word lesson that was not a sight word lesson"),
            std::string::npos)
      << logged;
  EXPECT_EQ(Letters(), (std::vector<std::string>{"a", "m", "i", "t"}));
  EXPECT_FALSE(Analysis().dataChanged);
}

TEST_F(TeachingOrderPageTest, ADoubleClickOnALetterListsItsPhrasesOrSaysThereAreNone) {
  OpenCalculatedExample("mi ami, mama. tam ti x");
  // The order is a, m, i, t, x: lesson i (row 2) reads mi, ami and mama, one phrase of three words.
  std::string label, phrase, font;
  int lines = 0;
  AnswerDialog("Phrases", [&](Gtk::Dialog& dialog) {
    font = FontOf("concordanceWordCellRendererText");
    label = gtk_label_get_text(Get<GtkLabel>("concordanceDialogLabel"));
    GtkTreeModel* model = gtk_tree_view_get_model(program.Window().TheConcordanceDialog().View().gobj());
    lines = gtk_tree_model_iter_n_children(model, nullptr);
    GtkTreeIter first;
    if (gtk_tree_model_get_iter_first(model, &first)) {
      gchar* text = nullptr;
      gtk_tree_model_get(model, &first, 1, &text, -1);
      phrase = text;
      g_free(text);
    }
    dialog.response(kOk);
  });
  ASSERT_EQ(Letters(), (std::vector<std::string>{"a", "m", "i", "t", "x"}));
  DoubleClick(2);
  EXPECT_EQ(label, "Text fragments available (from your loaded texts) in the lesson for 'i' (1 occurrences)");
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(phrase, "mi ami, mama");
  EXPECT_EQ(font, program.Window().Renderer().VernFontDesc().to_string().raw());
  EXPECT_FALSE(gtk_widget_get_visible(Get<GtkWidget>("concordanceDialog")));

  bool informed = false;
  AnswerDialog("Information", [&](Gtk::Dialog& dialog) {
    informed = gtk_label_get_text(Get<GtkLabel>("simpleMessageLabel")) ==
               std::string("No phrases of two or more words available.");
    dialog.response(Gtk::RESPONSE_OK);
  });
  DoubleClick(0);
  EXPECT_TRUE(informed);
}

// Every opening lists its lesson's phrases in a view that a screen reader reads whole, three cells a
// line, under the dialog's title, the phrases in the widest column; a closed dialog lets its lines go.
TEST_F(TeachingOrderPageTest, EachPhraseListIsReadWholeAndLetGoWhenClosed) {
  OpenCalculatedExample("mi ami, mama. tam ti. ti mi tam x. mama tim ta ama");
  int opened = 0;
  for (int row = 0; row < static_cast<int>(Letters().size()); ++row) {
    const std::string phrases = GetPhrases(Analysis(), static_cast<size_t>(row));
    if (phrases.empty()) continue;
    ++opened;
    const int expected = static_cast<int>(std::count(phrases.begin(), phrases.end(), '\n')) + 1;
    int lines = 0, columns = 0, cells = 0;
    std::string name;
    std::vector<int> widths;
    AnswerDialog("Phrases", [&](Gtk::Dialog& dialog) {
      GtkTreeView* list = program.Window().TheConcordanceDialog().View().gobj();
      widths = testing::AllocatedColumnWidths(list);
      lines = gtk_tree_model_iter_n_children(gtk_tree_view_get_model(list), nullptr);
      columns = static_cast<int>(gtk_tree_view_get_n_columns(list));
      AtkObject* accessible = gtk_widget_get_accessible(GTK_WIDGET(list));
      name = atk_object_get_name(accessible);
      cells = atk_object_get_n_accessible_children(accessible);
      dialog.response(kOk);
    });
    DoubleClick(row);
    EXPECT_EQ(lines, expected) << row;
    EXPECT_EQ(columns, 3) << row;
    EXPECT_EQ(name, "Phrases") << row;
    EXPECT_EQ(cells, (lines + 1) * columns) << row;  // a header cell per column first
    // The phrase, often a whole sentence, has the widest column.
    ASSERT_EQ(widths.size(), 3u) << row;
    EXPECT_GT(widths[1], widths[0] + widths[2]) << row;
    EXPECT_EQ(gtk_tree_view_get_model(program.Window().TheConcordanceDialog().View().gobj()), nullptr) << row;
  }
  EXPECT_GE(opened, 2);
}

TEST_F(TeachingOrderPageTest, DoubleClicksOnNoRowDoNothing) {
  DialogWatch information("Information");
  DoubleClick(0);  // an empty list
  OpenCalculatedExample();
  DoubleClick(9);
  Flush();
  EXPECT_EQ(information.Seen(), 0);
}

TEST_F(TeachingOrderPageTest, DefineVowelsMovesGraphemesAcrossAndRebuildsTheRows) {
  {
    DialogWatch early("Define Vowels");
    Click("btnDefineVowels");
    Flush();
    EXPECT_EQ(early.Seen(), 0);  // nothing to offer before a calculation
  }

  OpenCalculatedExample();
  std::vector<std::string> vowels, consonants;
  std::string font;
  AnswerDialog("Define Vowels", [&](Gtk::Dialog& dialog) {
    auto column = [this](const char* store) {
      std::vector<std::string> texts;
      GtkTreeModel* model = Get<GtkTreeModel>(store);
      GtkTreeIter it;
      for (bool more = gtk_tree_model_get_iter_first(model, &it); more; more = gtk_tree_model_iter_next(model, &it)) {
        gchar* text = nullptr;
        gtk_tree_model_get(model, &it, 0, &text, -1);
        texts.emplace_back(text);
        g_free(text);
      }
      return texts;
    };
    vowels = column("vowelListStore");
    consonants = column("consonantListStore");
    GtkTreePath* first = gtk_tree_path_new_first();
    gtk_tree_view_row_activated(Get<GtkTreeView>("consonantTreeView"), first, nullptr);  // m becomes a vowel
    gtk_tree_path_free(first);
    font = FontOf("vowelCellRenderer");
    dialog.response(kOk);
  });
  Click("btnDefineVowels");
  EXPECT_EQ(vowels, (std::vector<std::string>{"a", "i"}));
  EXPECT_EQ(consonants, (std::vector<std::string>{"m", "t"}));
  EXPECT_EQ(font, program.Window().Renderer().VernFontDesc().to_string().raw());
  EXPECT_EQ(Analysis().user_defined_vowels, (std::set<std::string>{"a", "i", "m"}));
  EXPECT_TRUE(Analysis().dataChanged);

  Analysis().dataChanged = false;
  AnswerDialog("Define Vowels", [](Gtk::Dialog& dialog) { dialog.response(Gtk::RESPONSE_CANCEL); });
  Click("btnDefineVowels");
  EXPECT_EQ(Analysis().user_defined_vowels, (std::set<std::string>{"a", "i", "m"}));
  EXPECT_FALSE(Analysis().dataChanged);
}

std::string ImageFile(GtkImage* image) {
  gchar* file = nullptr;
  g_object_get(image, "file", &file, nullptr);
  std::string result = file != nullptr ? file : "";
  g_free(file);
  return result;
}

TEST_F(TeachingOrderPageTest, APlaceFilterNarrowsTheRowsAndTheCancelButtonLightsUp) {
  // n is the rarest letter: its lesson comes last and takes kan and nak.
  OpenCalculatedExample("kan nak kaka kaka kaka");
  GtkWidget* filterButton = Get<GtkWidget>("filterButton");
  std::string stackChild;
  std::vector<bool> sensitiveAfterUnchecking;
  AnswerDialog("Filter Example Words", [&](Gtk::Dialog& dialog) {
    stackChild = gtk_stack_get_visible_child_name(Get<GtkStack>("filterPOSStack"));
    gtk_toggle_button_set_active(Get<GtkToggleButton>("chkWordInitial"), FALSE);
    gtk_toggle_button_set_active(Get<GtkToggleButton>("chkWordMedial"), FALSE);
    for (const char* box : {"chkWordInitial", "chkWordMedial", "chkWordFinal"}) {
      sensitiveAfterUnchecking.push_back(Sensitive(box));
    }
    dialog.response(kOk);
  });
  Click("filterButton");

  EXPECT_EQ(stackChild, "empty");
  EXPECT_EQ(sensitiveAfterUnchecking, (std::vector<bool>{true, true, false}));  // the last one stays checked
  EXPECT_EQ(Analysis().position_filters, (PositionFilters{true, true, true, false, false, true}));
  EXPECT_FALSE(Analysis().active_pos_filters.has_value());
  ASSERT_EQ(Letters().back(), "n");
  EXPECT_EQ(Rows().back().examples, "\u200Bka<b>n</b>");  // kan, where n ends the word, not nak
  EXPECT_TRUE(Sensitive("filterCancelButton"));
  EXPECT_EQ(ImageFile(Get<GtkImage>("filterCancelImage")), "BoravinCancelFilterON.png");
  EXPECT_TRUE(gtk_style_context_has_class(gtk_widget_get_style_context(filterButton), "button-filter-active"));
  EXPECT_FALSE(Analysis().dataChanged);

  Click("filterCancelButton");
  EXPECT_FALSE(Analysis().position_filters.has_value());
  EXPECT_FALSE(Sensitive("filterCancelButton"));
  EXPECT_EQ(ImageFile(Get<GtkImage>("filterCancelImage")), "BoravinCancelFilterOFF.png");
  EXPECT_FALSE(gtk_style_context_has_class(gtk_widget_get_style_context(filterButton), "button-filter-active"));

  // Cancelling the dialog changes nothing, whatever was ticked in it.
  AnswerDialog("Filter Example Words", [&](Gtk::Dialog& dialog) {
    gtk_toggle_button_set_active(Get<GtkToggleButton>("chkSyllableFinal"), FALSE);
    dialog.response(Gtk::RESPONSE_CANCEL);
  });
  Click("filterButton");
  EXPECT_FALSE(Analysis().position_filters.has_value());
}

TEST_F(TeachingOrderPageTest, PartsOfSpeechAreListedSortedAndSelectNoneFiltersNothing) {
  OpenCalculatedExample();
  Analysis().pos_tags = {"verb", "Noun", "adj"};
  std::vector<std::string> names;
  AnswerDialog("Filter Example Words", [&](Gtk::Dialog& dialog) {
    GtkTreeModel* model = gtk_tree_view_get_model(Get<GtkTreeView>("posTreeView"));
    GtkTreeIter it;
    for (bool more = gtk_tree_model_get_iter_first(model, &it); more; more = gtk_tree_model_iter_next(model, &it)) {
      gchar* name = nullptr;
      gtk_tree_model_get(model, &it, 1, &name, -1);
      names.emplace_back(name);
      g_free(name);
    }
    Click("btnSelectNonePOS");
    dialog.response(kOk);
  });
  Click("filterButton");
  EXPECT_EQ(names, (std::vector<std::string>{"adj", "Noun", "verb"}));
  EXPECT_EQ(Analysis().active_pos_filters, std::set<std::string>{});
  EXPECT_FALSE(Sensitive("filterCancelButton"));  // an empty set filters nothing

  AnswerDialog("Filter Example Words", [&](Gtk::Dialog& dialog) {
    Click("btnSelectAllPOS");
    dialog.response(kOk);
  });
  Click("filterButton");
  EXPECT_FALSE(Analysis().active_pos_filters.has_value());
}

TEST_F(TeachingOrderPageTest, TheTextFilterFindsAPrecomposedLetterAndTheCancelButtonEmptiesIt) {
  OpenCalculatedExample("cafe\u0301 cafe");
  GtkEntry* entry = Get<GtkEntry>("teachingOrderTextFilter");
  gtk_entry_set_text(entry, "f\u00e9");
  g_signal_emit_by_name(entry, "search-changed");
  Flush();
  EXPECT_EQ(Analysis().word_text_filter, "fe\u0301");
  EXPECT_EQ(ShownWords(), (std::vector<std::string>{"cafe\u0301"}));
  EXPECT_TRUE(Sensitive("filterCancelButton"));

  Click("filterCancelButton");
  Flush();
  EXPECT_STREQ(gtk_entry_get_text(entry), "");
  EXPECT_EQ(Analysis().word_text_filter, "");
  EXPECT_FALSE(Sensitive("filterCancelButton"));
}

// A word holding "&" or "<" is escaped for the markup and shows as typed; GTK refuses no row.
TEST_F(TeachingOrderPageTest, WordsWithMarkupCharactersShowAsTyped) {
  LoadText("a&b a<b");
  // As the user would make them with the word-breaking dialog: "&" and "<" form words.
  Analysis().wordBreakChars = {" ", "\u00A0"};
  Analysis().wordFormChars = {"a", "&", "b", "<"};
  Analysis().ReprocessTextsForWords();
  ShowPage(1);
  std::vector<std::string> words = ShownWords();
  std::sort(words.begin(), words.end());
  EXPECT_EQ(words, (std::vector<std::string>{"a&b", "a<b"}));
  const std::vector<std::string> letters = Letters();
  EXPECT_NE(std::find(letters.begin(), letters.end(), "&"), letters.end());
}

TEST_F(TeachingOrderPageTest, SightWordRowsShowTheirMarkerInTheSymbolFont) {
  OpenCalculatedExample();
  ASSERT_TRUE(InsertSightWordsInTeachingOrder(Analysis(), 0, {"ba"}));
  program.Window().UpdateTeachingOrderList();
  GtkTreeViewColumn* column = Get<GtkTreeViewColumn>("teachingOrderLetterColumn");
  GtkTreeModel* model = GTK_TREE_MODEL(Store());
  for (const auto& [row, expected] : {std::pair{0, std::string("DejaVu Sans 14")},
                                      std::pair{1, program.Window().Renderer().VernFontDesc().to_string().raw()}}) {
    GtkTreeIter it;
    ASSERT_TRUE(gtk_tree_model_iter_nth_child(model, &it, nullptr, row));
    gtk_tree_view_column_cell_set_cell_data(column, model, &it, FALSE, FALSE);
    EXPECT_EQ(FontOf("teachingOrderLetterCellRenderer"), expected) << row;
  }
}

// The size the examples cell takes for a text, as GTK measures the text itself with the renderer.
struct MeasuredCell {
  int width = 0;
  int height = 0;
  bool operator==(const MeasuredCell&) const = default;
};
std::ostream& operator<<(std::ostream& out, const MeasuredCell& size) {
  return out << size.width << "x" << size.height;
}

class ExamplesCellTest : public TeachingOrderPageTest {
 protected:
  GtkTreeViewColumn* Column() { return Get<GtkTreeViewColumn>("teachingOrderExamplesColumn"); }
  // The renderer the column draws with.
  GtkCellRenderer* Renderer() {
    GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(Column()));
    EXPECT_EQ(g_list_length(cells), 1u);
    auto* renderer = GTK_CELL_RENDERER(cells->data);
    g_list_free(cells);
    return renderer;
  }
  std::string RendererFont() {
    PangoFontDescription* font = nullptr;
    g_object_get(Renderer(), "font-desc", &font, nullptr);
    gchar* name = pango_font_description_to_string(font);
    std::string result = name;
    g_free(name);
    pango_font_description_free(font);
    return result;
  }
  // The cell data of a row, as the view asks for it to measure or to read the row.
  void SetCellData(int row) {
    GtkTreeIter it;
    ASSERT_TRUE(gtk_tree_model_iter_nth_child(GTK_TREE_MODEL(Store()), &it, nullptr, row));
    gtk_tree_view_column_cell_set_cell_data(Column(), GTK_TREE_MODEL(Store()), &it, FALSE, FALSE);
  }
  MeasuredCell FixedSize() {
    MeasuredCell size;
    gtk_cell_renderer_get_fixed_size(Renderer(), &size.width, &size.height);
    return size;
  }
  // What GTK measures of the text the renderer holds, with no fixed size: its width, and its height
  // where nothing makes it wrap (the renderer draws one line, whatever the width).
  MeasuredCell GtkMeasure() {
    gtk_cell_renderer_set_fixed_size(Renderer(), -1, -1);
    MeasuredCell size;
    int minimum = 0;
    gtk_cell_renderer_get_preferred_width(Renderer(), GTK_WIDGET(View()), &minimum, &size.width);
    gtk_cell_renderer_get_preferred_height_for_width(Renderer(), GTK_WIDGET(View()), G_MAXINT / PANGO_SCALE, &minimum,
                                                     &size.height);
    return size;
  }
};

// Every row's cell is as large as GTK measures its text, whatever the text holds, and in the font
// the cell draws with now.
TEST_F(ExamplesCellTest, EachRowTakesTheSizeGtkMeasuresForItsText) {
  std::string longText;
  for (const char* a : {"ba", "da", "ga", "ka", "la", "na", "sa", "ta"})
    for (const char* b : {"be", "de", "ge", "ke", "le", "ne", "se", "te", "we", "ye"})
      longText += std::string(a) + b + " ";
  const std::vector<std::string> texts = {
      kWorkedExample,
      "a&b a<b",                                                  // escaped in the markup
      "cafe\u0301 e\u0301te\u0301",                               // combining marks
      "\u0643\u062A\u0628 \u0643\u062A\u0628\u064E",              // right to left
      "\u4E2D\u6587 \u0938\u0902\u0938\u094D\u0915\u0943\u0924",  // other scripts, fallback fonts
      longText,                                                   // cut after its first words
  };
  for (const std::string& font : {std::string(), std::string("DejaVu Serif 22")}) {
    if (!font.empty()) {
      program.Window().Renderer().SetFont(font);
      program.Window().ApplyNewFont();
    }
    for (const std::string& text : texts) {
      LoadText(text);
      ShowPage(1);
      ASSERT_GT(Rows().size(), 1u) << text;
      EXPECT_EQ(RendererFont(), program.Window().Renderer().VernFontDesc().to_string().raw()) << font;
      ASSERT_TRUE(InsertSightWordsInTeachingOrder(Analysis(), 0, {"ba", "a&b"}));
      program.Window().UpdateTeachingOrderList();
      for (int row = 0; row < static_cast<int>(Rows().size()); ++row) {
        SetCellData(row);
        const MeasuredCell fixed = FixedSize();
        EXPECT_EQ(fixed, GtkMeasure()) << font << " " << text << " row " << row;
      }
      program.Window().suppress_word_discovery_warning = true;
      ShowPage(0);
    }
  }
}

// The kept layouts follow the view's text context: a new text scale lays every text out anew at
// its new size, and the rows measure again as GTK measures them.
TEST_F(ExamplesCellTest, ANewTextScaleLaysTheTextsOutAnew) {
  LoadText(kWorkedExample);
  ShowPage(1);
  ASSERT_GT(Rows().size(), 1u);
  // A new setting restyles the window at its next frame.
  const auto setTextScale = [this](int dpi) {
    bool drawn = false;
    const gulong handler = g_signal_connect_after(View(), "draw", G_CALLBACK(+[](GtkWidget*, cairo_t*, bool* seen) {
                                                    *seen = true;
                                                    return FALSE;
                                                  }),
                                                  &drawn);
    g_object_set(gtk_widget_get_settings(GTK_WIDGET(View())), "gtk-xft-dpi", dpi, nullptr);
    gtk_widget_queue_draw(GTK_WIDGET(View()));
    EXPECT_TRUE(testing::RunMainLoopUntil([&drawn] { return drawn; }));
    g_signal_handler_disconnect(View(), handler);
  };
  SetCellData(1);
  const MeasuredCell before = FixedSize();
  int dpi = 0;
  g_object_get(gtk_widget_get_settings(GTK_WIDGET(View())), "gtk-xft-dpi", &dpi, nullptr);
  setTextScale(2 * (dpi > 0 ? dpi : 96 * 1024));
  SetCellData(1);
  const MeasuredCell scaled = FixedSize();
  const MeasuredCell measured = GtkMeasure();
  setTextScale(dpi);

  EXPECT_GT(scaled.height, before.height);
  EXPECT_EQ(scaled, measured);
}

// The pixels a renderer draws for the current cell into a cell of the given width, inside a margin.
std::string DrawnCell(GtkCellRenderer* renderer, GtkWidget* widget, int width, int height,
                      GtkCellRendererState flags) {
  constexpr int kMargin = 6;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width + 2 * kMargin, height + 2 * kMargin);
  cairo_t* cr = cairo_create(surface);
  const GdkRectangle area{kMargin, kMargin, width, height};
  gtk_cell_renderer_render(renderer, cr, widget, &area, &area, flags);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const auto* data = reinterpret_cast<const char*>(cairo_image_surface_get_data(surface));
  std::string pixels(data, static_cast<size_t>(cairo_image_surface_get_stride(surface)) * (height + 2 * kMargin));
  cairo_surface_destroy(surface);
  return pixels;
}

// Each row's cell draws what a text renderer in the same font draws for the row's text: in the
// colours of a selected row too, aligned to either side in either direction, and clipped to a cell
// narrower than the text.
TEST_F(ExamplesCellTest, EachRowIsDrawnAsATextRendererDrawsIt) {
  std::string text = kWorkedExample;
  text += " \u0643\u062A\u0628 \u0643\u062A\u0628\u064E a&b";
  for (const char* a : {"ba", "da", "ga", "ka", "la", "na", "sa", "ta"})
    for (const char* b : {"be", "de", "ge", "ke", "le", "ne", "se", "te", "we", "ye"}) text += std::string(" ") + a + b;
  LoadText(text);
  ShowPage(1);
  ASSERT_GT(Rows().size(), 3u);
  GtkWidget* view = GTK_WIDGET(View());
  GtkCellRenderer* reference = gtk_cell_renderer_text_new();
  g_object_ref_sink(reference);
  PangoFontDescription* font = nullptr;
  g_object_get(Renderer(), "font-desc", &font, nullptr);
  g_object_set(reference, "font-desc", font, nullptr);
  pango_font_description_free(font);
  for (const GtkTextDirection direction : {GTK_TEXT_DIR_LTR, GTK_TEXT_DIR_RTL}) {
    gtk_widget_set_direction(view, direction);
    const std::vector<Row> rows = Rows();
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
      SetCellData(row);
      const MeasuredCell size = FixedSize();
      g_object_set(reference, "markup", ShownExamples(rows[row].examples, kShownExampleBytes).c_str(), nullptr);
      for (const int width : {size.width + 40, size.width / 3}) {
        for (const auto flags : {GtkCellRendererState(0), GTK_CELL_RENDERER_SELECTED}) {
          const std::string drawn = DrawnCell(Renderer(), view, width, size.height, flags);
          EXPECT_TRUE(drawn == DrawnCell(reference, view, width, size.height, flags))
              << "direction " << direction << " row " << row << " width " << width << " flags " << flags;
          if (rows[row].examples != "\u200B") {
            EXPECT_TRUE(drawn != std::string(drawn.size(), '\0'))
                << "nothing drawn in row " << row << " " << rows[row].examples << " direction " << direction
                << " width " << width;
          }
        }
      }
    }
  }
  g_object_unref(reference);
}

// The rows are rebuilt, to be measured anew, only after they were drawn once; then every row is
// as high as GTK measures its tallest cell.
TEST_F(ExamplesCellTest, TheRowsAreRebuiltAfterTheirFirstPaint) {
  LoadText(kWorkedExample);
  struct Seen {
    GtkTreeModel* store = nullptr;
    int drawsWithRows = 0;
    int drawsWithRowsAtRebuild = -1;
  } seen{GTK_TREE_MODEL(Store())};
  GtkTreeView* view = View();
  const gulong drawn =
      g_signal_connect(view, "draw", G_CALLBACK(+[](GtkTreeView* list, cairo_t*, Seen* counts) -> gboolean {
                         GtkTreeModel* model = gtk_tree_view_get_model(list);
                         if (model && gtk_tree_model_iter_n_children(model, nullptr) > 0) ++counts->drawsWithRows;
                         return FALSE;
                       }),
                       &seen);
  const gulong detached =
      g_signal_connect(view, "notify::model", G_CALLBACK(+[](GtkTreeView* list, GParamSpec*, Seen* counts) {
                         // The rebuild takes the rows away with the store; emptying it for the
                         // calculation has none to take.
                         if (!gtk_tree_view_get_model(list) && counts->drawsWithRowsAtRebuild < 0 &&
                             gtk_tree_model_iter_n_children(counts->store, nullptr) > 0)
                           counts->drawsWithRowsAtRebuild = counts->drawsWithRows;
                       }),
                       &seen);
  gtk_notebook_set_current_page(Get<GtkNotebook>("mainNB"), 1);
  FinishCalculation();
  testing::RunMainLoopUntil([&seen] { return seen.drawsWithRowsAtRebuild >= 0; });
  Flush();

  EXPECT_GE(seen.drawsWithRowsAtRebuild, 1);
  EXPECT_EQ(Letters(), (std::vector<std::string>{"a", "m", "i", "t"}));
  EXPECT_EQ(Selected("teachingOrderTreeView"), 0);

  g_signal_handler_disconnect(view, drawn);
  g_signal_handler_disconnect(view, detached);
  for (int row = 0; row < 4; ++row) {
    GdkRectangle area;
    GtkTreePath* path = gtk_tree_path_new_from_indices(row, -1);
    gtk_tree_view_get_cell_area(view, path, Column(), &area);
    gtk_tree_path_free(path);
    // Each column's cell as GTK measures it for the row.
    int tallest = 0;
    GtkTreeIter it;
    ASSERT_TRUE(gtk_tree_model_iter_nth_child(GTK_TREE_MODEL(Store()), &it, nullptr, row));
    GList* columns = gtk_tree_view_get_columns(view);
    for (GList* column = columns; column != nullptr; column = column->next) {
      auto* shown = GTK_TREE_VIEW_COLUMN(column->data);
      gtk_tree_view_column_cell_set_cell_data(shown, GTK_TREE_MODEL(Store()), &it, FALSE, FALSE);
      int height = 0;
      gtk_tree_view_column_cell_get_size(shown, nullptr, nullptr, nullptr, nullptr, &height);
      tallest = std::max(tallest, height);
    }
    g_list_free(columns);
    SetCellData(row);
    const int fixedHeight = FixedSize().height;
    EXPECT_EQ(fixedHeight, GtkMeasure().height) << row;
    EXPECT_EQ(area.height, tallest) << row;
  }
}

// After a calculation quick enough to be done before the page is drawn, the first frame with the
// rows is final: their rebuild after it changes no pixel of the list.
TEST_F(ExamplesCellTest, TheFirstFrameWithTheRowsLooksAsTheFrameAfterTheirRebuild) {
  LoadText(std::string(kWorkedExample) + " \u0643\u062A\u0628 cafe\u0301 a&b \u4E2D\u6587");
  ShowPage(1);
  program.Window().suppress_word_discovery_warning = true;
  ShowPage(0);
  Analysis().teachingOrderChanged = true;

  struct Frames {
    GtkWidget* view;
    bool rebuilt = false;
    GdkPixbuf* first = nullptr;         // the list as the first frame with rows showed it
    GdkPixbuf* rebuiltShown = nullptr;  // as the first frame after the rebuild showed it
  } frames{GTK_WIDGET(View())};
  const gulong rebuilt =
      g_signal_connect(frames.view, "notify::model", G_CALLBACK(+[](GtkTreeView* list, GParamSpec*, Frames* seen) {
                         GtkTreeModel* rows = gtk_tree_view_get_model(list);
                         if (seen->first && rows && gtk_tree_model_iter_n_children(rows, nullptr) > 0)
                           seen->rebuilt = true;
                       }),
                       &frames);
  GdkFrameClock* clock = gtk_widget_get_frame_clock(frames.view);
  const gulong painted = g_signal_connect(
      clock, "after-paint", G_CALLBACK(+[](GdkFrameClock*, Frames* seen) {
        GtkTreeModel* rows = gtk_tree_view_get_model(GTK_TREE_VIEW(seen->view));
        if (!gtk_widget_get_mapped(seen->view) || !rows || gtk_tree_model_iter_n_children(rows, nullptr) == 0) return;
        GdkPixbuf** shown = !seen->first                           ? &seen->first
                            : seen->rebuilt && !seen->rebuiltShown ? &seen->rebuiltShown
                                                                   : nullptr;
        if (!shown) return;
        gdk_display_sync(gtk_widget_get_display(seen->view));
        *shown = gdk_pixbuf_get_from_window(gtk_widget_get_window(seen->view), 0, 0,
                                            gtk_widget_get_allocated_width(seen->view),
                                            gtk_widget_get_allocated_height(seen->view));
      }),
      &frames);
  gtk_notebook_set_current_page(Get<GtkNotebook>("mainNB"), 1);
  testing::RunMainLoopUntil([&frames] { return frames.rebuiltShown != nullptr; });
  g_signal_handler_disconnect(clock, painted);
  g_signal_handler_disconnect(frames.view, rebuilt);

  ASSERT_NE(frames.first, nullptr);
  ASSERT_NE(frames.rebuiltShown, nullptr) << "the rows were not rebuilt and drawn again";
  const gsize bytes = gdk_pixbuf_get_byte_length(frames.first);
  const guint8* pixels = gdk_pixbuf_read_pixels(frames.first);
  ASSERT_TRUE(std::any_of(pixels, pixels + bytes, [&](guint8 value) { return value != pixels[0]; })) << "a blank list";
  EXPECT_TRUE(bytes == gdk_pixbuf_get_byte_length(frames.rebuiltShown) &&
              std::equal(gdk_pixbuf_read_pixels(frames.first), gdk_pixbuf_read_pixels(frames.first) + bytes,
                         gdk_pixbuf_read_pixels(frames.rebuiltShown)));
  g_object_unref(frames.first);
  g_object_unref(frames.rebuiltShown);
}

// Each control of the page and of each of its dialogs has an access key of its own, in English and
// in French.
TEST_F(TeachingOrderPageTest, EveryAccessKeyOfThePageAndItsDialogsIsItsOwnInEachLanguage) {
  program.CompleteLanguageMenu();
  OpenCalculatedExample();
  struct DialogCase {
    const char* title;
    const char* button;
  };
  for (const char* language : {"englishInterfaceMenuItem", "frenchInterfaceMenuItem"}) {
    gtk_menu_item_activate(Get<GtkMenuItem>(language));
    Flush();
    const auto page = testing::ShownAccessKeys(Get<GtkWidget>("mainWindow"));
    EXPECT_GT(page.size(), 10u) << language;
    EXPECT_EQ(testing::SharedAccessKeys(page), "") << language;
    for (const char* dialogId : {"sightWordsDialog", "filterDialog", "defineVowelsDialog", "concordanceDialog"}) {
      GtkWidget* dialog = Get<GtkWidget>(dialogId);
      gtk_widget_show_all(dialog);
      Flush();
      const auto keys = testing::ShownAccessKeys(dialog);
      EXPECT_GE(keys.size(), 1u) << language << " " << dialogId;
      EXPECT_EQ(testing::SharedAccessKeys(keys), "") << language << " " << dialogId;
      gtk_widget_hide(dialog);
    }
  }
}

}  // namespace
}  // namespace boravin
