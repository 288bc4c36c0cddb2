// The main window built from the real UI definition in a real window: construction, the word list's
// filter and orders, the message dialogs, the command-line check and quitting.
#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/treemodelsort.h>

#include <optional>
#include <string>
#include <vector>

#include "analysis/core/markup.h"
#include "app/tests/gui_test_support.h"
#include "app/ui/boravin.h"
#include "analysis/ui/word_discovery_warning_message.h"
#include "analysis/ui/word_list_models.h"

namespace boravin {
namespace {

using testing::AnswerDialog;
using testing::Flush;
using testing::MainLoopEndsWithin;

// Drives the program's window through its GTK widgets and compares what the view shows with what
// the analysis holds. The fixture starts the program before each test. Word list tests put records
// into the analysis, call UpdateWordList to fill the models, then click headers or type in the
// filter and read the rows back through the view's own model. Dialog tests register an answer
// before the call that opens the dialog, because that call returns only when the dialog has
// closed. Quit tests post their action to the idle queue and then let the main loop run for a
// limited time.
constexpr int kNoResponse = 2;

class BoravinWindowTest : public testing::ProgramWindowTest {
 protected:
  void SetUp() override { StartProgram(); }

  bool HasClass(const char* id, const char* styleClass) {
    return gtk_style_context_has_class(gtk_widget_get_style_context(Get<GtkWidget>(id)), styleClass);
  }
  // Writes straight into the analysis, replacing a record with the same word. The list does not
  // show the word until UpdateWordList fills it again.
  void AddWord(const std::string& word, int count, std::string markup = {}) {
    WordRecord record;
    record.count = count;
    record.markupForm = markup.empty() ? BoldMarkup(word) : markup;
    program.Window().Analysis().words.insert_or_assign(word, record);
  }
  GtkTreeView* WordListView() { return Get<GtkTreeView>("wordListTreeView"); }
  // The word column sorts by sort id 0 and the count column by sort id 1.
  GtkTreeViewColumn* HeaderOf(int sortId) { return gtk_tree_view_get_column(WordListView(), sortId); }
  // Both conditions matter: a GTK column reports ascending order even while it is not the sorted
  // one, so the order alone would pass too early.
  bool HeaderShows(int sortId, GtkSortType direction) {
    return gtk_tree_view_column_get_sort_indicator(HeaderOf(sortId)) &&
           gtk_tree_view_column_get_sort_order(HeaderOf(sortId)) == direction;
  }
  // Clicks a column header, as the user does, until it shows the direction.
  void SortByHeader(int sortId, GtkSortType direction) {
    // An unsorted header goes to ascending on the first click and descending on the second, so two
    // clicks reach either direction. A header that already shows the direction gets no click,
    // since a click would turn it away. The bound keeps a header that ignores clicks from looping
    // for ever.
    for (int click = 0; click < 2 && !HeaderShows(sortId, direction); ++click) {
      gtk_tree_view_column_clicked(HeaderOf(sortId));
    }
    // A failure here ends only this helper; the calling test goes on with the failure recorded.
    ASSERT_TRUE(HeaderShows(sortId, direction));
  }
  // The visible texts of the word list as the view shows them, sorted by a header's sort id.
  std::vector<std::string> ShownWords(int sortId, GtkSortType direction) {
    SortByHeader(sortId, direction);
    return ShownWords();
  }
  // The visible texts in the order the view shows them now.
  std::vector<std::string> ShownWords() {
    // The view's model is the outermost one, so the rows come with both the filter and the sort
    // applied.
    GtkTreeModel* sorted = gtk_tree_view_get_model(WordListView());
    std::vector<std::string> words;
    GtkTreeIter row;
    for (bool more = gtk_tree_model_get_iter_first(sorted, &row); more; more = gtk_tree_model_iter_next(sorted, &row)) {
      gchar* markup = nullptr;
      // For a string column GTK hands out a new copy, which is why each value is freed after use.
      gtk_tree_model_get(sorted, &row, 0, &markup, -1);
      // Each cell's text begins with the list's invisible prefix, which is cut off by its length
      // in bytes so that tests can compare plain words. A text shorter than the prefix would make
      // substr throw.
      words.push_back(VisibleText(markup).substr(kListMarkupPrefix.size()));
      g_free(markup);
    }
    return words;
  }
  void ActivateQuit() {
    // The menu item is activated from the main loop rather than at once, so a test can register
    // its dialog answer and start waiting before the handler runs.
    Glib::signal_idle().connect_once([this] { gtk_menu_item_activate(Get<GtkMenuItem>("quitMenuItem")); });
  }

};

TEST_F(BoravinWindowTest, ConstructionLeavesTheWindowReady) {
  EXPECT_TRUE(program.Window().Window().get_visible());
  for (const char* id :
       {"filterTextEntry", "lessonTextsTextView", "lessonTextsFilterTextEntry", "teachingOrderTextFilter"}) {
    EXPECT_TRUE(HasClass(id, "vernacular")) << id;
  }
  EXPECT_FALSE(HasClass("filterButton", "button-filter-active"));
  EXPECT_FALSE(HasClass("affixList", "vernacular"));
  EXPECT_STREQ(gtk_label_get_text(Get<GtkLabel>("affixList")), "empty");

  auto* order = Get<GtkTreeView>("teachingOrderTreeView");
  // GTK allows fixed height mode only when the columns have fixed sizing, so the loop below checks
  // the other half of the same rule.
  EXPECT_TRUE(gtk_tree_view_get_fixed_height_mode(order));
  for (guint i = 0; i < gtk_tree_view_get_n_columns(order); ++i) {
    EXPECT_EQ(gtk_tree_view_column_get_sizing(gtk_tree_view_get_column(order, static_cast<gint>(i))),
              GTK_TREE_VIEW_COLUMN_FIXED);
  }
  PangoFontDescription* font = nullptr;
  // The property getter returns a copy of the font description that the caller owns, hence the
  // free below.
  g_object_get(Get<GObject>("wordListWordCellRenderer"), "font-desc", &font, nullptr);
  EXPECT_TRUE(pango_font_description_equal(font, program.Window().Renderer().VernFontDesc().gobj()));
  pango_font_description_free(font);

  GtkTextTagTable* tags = gtk_text_buffer_get_tag_table(Get<GtkTextBuffer>("lessonTextsTextBuffer"));
  for (const char* tag : {"untaught", "filter", "newWord"}) {
    EXPECT_NE(gtk_text_tag_table_lookup(tags, tag), nullptr) << tag;
  }
  EXPECT_EQ(gtk_widget_get_default_direction(), GTK_TEXT_DIR_LTR);
  EXPECT_EQ(StatusText(), "Texts: 0  Unique words: 0");
}

// Three words share the count 2, so their text decides: descending gives ab (5), then aa, ba, ca.
// Ascending has to be the exact mirror, ca, ba, aa, ab, and so runs the equal counts backwards
// instead of sorting them from a to z again.
TEST_F(BoravinWindowTest, CountSortOrdersEqualCountsByTextAndReversesExactly) {
  AddWord("ba", 2);
  AddWord("ab", 5);
  AddWord("ca", 2);
  AddWord("aa", 2);
  program.Window().UpdateWordList();
  const std::vector<std::string> descending = ShownWords(1, GTK_SORT_DESCENDING);
  EXPECT_EQ(descending, (std::vector<std::string>{"ab", "aa", "ba", "ca"}));
  std::vector<std::string> ascending = ShownWords(1, GTK_SORT_ASCENDING);
  std::reverse(ascending.begin(), ascending.end());
  EXPECT_EQ(ascending, descending);
}

TEST_F(BoravinWindowTest, WordSortIsByVisibleTextInCodePointOrder) {
  // The markup's tags and escapes play no part: "<b>" sorts by the word it holds.
  AddWord("zo", 1);
  AddWord("a&b", 1);
  AddWord("\u00e9", 1);
  // The record is stored under "re" but its markup shows "redo"; the expected lists therefore
  // prove that the cells come from the markup and not from the key.
  AddWord("re", 1, "<span foreground=\"gray\">re</span><b>do</b>");
  program.Window().UpdateWordList();
  // Code points decide the order: a is U+0061, r is U+0072, z is U+007A and é is U+00E9. A sort by
  // language rules would place é before r.
  EXPECT_EQ(ShownWords(0, GTK_SORT_ASCENDING), (std::vector<std::string>{"a&b", "redo", "zo", "\u00e9"}));
  EXPECT_EQ(ShownWords(0, GTK_SORT_DESCENDING), (std::vector<std::string>{"\u00e9", "zo", "redo", "a&b"}));
}

TEST_F(BoravinWindowTest, TypingInTheFilterShowsMatchingWordsAndTheFilteredCount) {
  AddWord("kelatu", 3);
  AddWord("tuka", 1, "<span foreground=\"gray\">tu</span><b>ka</b>");
  AddWord("mona", 1);
  program.Window().UpdateWordList();
  // The file name is set after the fill, so the "Texts: 1" below also shows that a filter change
  // recomputes the whole status text.
  program.Window().Analysis().fileNames = {"/corpus/stories.txt"};

  auto* entry = Get<GtkEntry>("filterTextEntry");
  // Through the UI definition's signal, as a keystroke would: capitals match, affix borders do not stop it.
  gtk_entry_set_text(entry, "UK");
  // In "tuka" the letters "uk" lie across the border between the grey "tu" and the bold "ka".
  // Neither "kelatu" nor "mona" contains them in that order.
  EXPECT_EQ(ShownWords(0, GTK_SORT_ASCENDING), (std::vector<std::string>{"tuka"}));
  EXPECT_EQ(StatusText(), "Texts: 1  Unique words: 3  (1 filtered)");
  // All three words contain an "a", so nothing is hidden and the filtered count drops out of the
  // status text.
  gtk_entry_set_text(entry, "a");
  EXPECT_EQ(StatusText(), "Texts: 1  Unique words: 3");
  gtk_entry_set_text(entry, "");
  EXPECT_EQ(ShownWords(0, GTK_SORT_ASCENDING).size(), 3u);
}

// A keyboard types "à" precomposed; the texts hold it decomposed, as every stored word is.
TEST_F(BoravinWindowTest, AFilterTypedPrecomposedFindsTheDecomposedWords) {
  // The stored word holds a followed by the combining grave U+0300, while the filter text below
  // holds the single character U+00E0. They match only if the filter text is decomposed first. The
  // plain "yalla" has no accent and must stay hidden, which leaves one word of two.
  AddWord("ya\u0300lla", 5144);
  AddWord("yalla", 2);
  program.Window().UpdateWordList();
  gtk_entry_set_text(Get<GtkEntry>("filterTextEntry"), "y\u00e0lla");
  EXPECT_EQ(ShownWords(0, GTK_SORT_ASCENDING), (std::vector<std::string>{"ya\u0300lla"}));
  EXPECT_EQ(StatusText(), "Texts: 0  Unique words: 2  (1 filtered)");
}

// One text holding a 400-letter word, or one long path, must not push the Count column and the
// filter off the screen: the cells cut them and the window keeps its width.
TEST_F(BoravinWindowTest, ALongWordAndALongPathLeaveTheWindowWidthUnchanged) {
  AddWord("tuka", 3);
  program.Window().UpdateWordList();
  // Pending layout has to finish before the width is read, or the comparison would start from a
  // size that has not settled.
  Flush();
  const int widthBefore = gtk_widget_get_allocated_width(Get<GtkWidget>("mainWindow"));

  // With a count of 10 against 3 the long word comes first in the fill, so it is among the rows
  // that are drawn.
  AddWord(std::string(400, 'm'), 10);
  program.Window().UpdateWordList();
  program.Window().Analysis().fileNames = {"/home/ana/" + std::string(300, 'd') + "/08RUTwolKYG.SFM"};
  gtk_toggle_button_set_active(Get<GtkToggleButton>("showFullPathCheckButton"), TRUE);
  // Drawn for real: the list measures its rows as it draws them.
  for (int frame = 0; frame < 10; ++frame) {
    // Ten rounds of 20 ms give the frame clock time to tick. A single flush straight after the
    // change could return before any frame was drawn, and the test would pass without measuring
    // the long row.
    g_usleep(20000);
    Flush();
  }

  EXPECT_EQ(gtk_widget_get_allocated_width(Get<GtkWidget>("mainWindow")), widthBefore);
  // The Count column stays inside the list.
  GtkTreeViewColumn* count = HeaderOf(1);
  // Offset plus width is the column's right edge, which must not pass the right edge of the list.
  EXPECT_LE(gtk_tree_view_column_get_x_offset(count) + gtk_tree_view_column_get_width(count),
            gtk_widget_get_allocated_width(GTK_WIDGET(WordListView())));
}

// A screen reader reads the word row as the word, without the list's leading zero-width space.
TEST_F(BoravinWindowTest, WordCellsReadWithoutTheListPrefix) {
  AddWord("tuka", 1, "<span foreground=\"gray\">tuka</span>");
  program.Window().UpdateWordList();
  Flush();
  GtkTreeModel* model = gtk_tree_view_get_model(WordListView());
  GtkTreeIter row;
  ASSERT_TRUE(gtk_tree_model_get_iter_first(model, &row));
  GtkTreeViewColumn* column = gtk_tree_view_get_column(WordListView(), 0);
  auto* cell = Get<GObject>("wordListWordCellRenderer");
  auto drawn = [&](const char* property) {
    // One renderer serves the rows of the column in turn, so its properties hold whatever was
    // loaded last. Loading this row first, as drawing does, makes the property read below belong
    // to it.
    gtk_tree_view_column_cell_set_cell_data(column, model, &row, FALSE, FALSE);
    gchar* value = nullptr;
    g_object_get(cell, property, &value, nullptr);
    std::string result = value == nullptr ? "" : value;
    g_free(value);
    return result;
  };
  EXPECT_EQ(drawn("text"), "tuka");
  // The accessibility tree's cell of the row carries the same name.
  AtkObject* table = gtk_widget_get_accessible(GTK_WIDGET(WordListView()));
  // The table hands out a new reference to the cell, which the test has to release.
  AtkObject* first = atk_table_ref_at(ATK_TABLE(table), 0, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(atk_object_get_name(first), "tuka");
  g_object_unref(first);
}

TEST_F(BoravinWindowTest, HeaderSortSurvivesFillsAndFilterKeystrokes) {
  AddWord("mona", 2);
  AddWord("kela", 1);
  program.Window().UpdateWordList();
  // Before any click the rows come in the order of the fill: highest count first.
  EXPECT_EQ(ShownWords(), (std::vector<std::string>{"mona", "kela"}));
  EXPECT_FALSE(gtk_tree_view_column_get_sort_indicator(HeaderOf(0)));

  // The first click on an unsorted header sorts ascending.
  gtk_tree_view_column_clicked(HeaderOf(1));
  EXPECT_TRUE(HeaderShows(1, GTK_SORT_ASCENDING));
  AddWord("tuka", 3);
  AddWord("aka", 1);
  // The refill must keep the header's sort instead of going back to the order of the fill, which
  // would put tuka first.
  program.Window().UpdateWordList();
  // kela and aka both have the count 1. Ascending is the mirror of descending, where equal counts
  // run from a to z, so kela comes before aka here.
  EXPECT_EQ(ShownWords(), (std::vector<std::string>{"kela", "aka", "mona", "tuka"}));

  gtk_tree_view_column_clicked(HeaderOf(0));
  EXPECT_TRUE(HeaderShows(0, GTK_SORT_ASCENDING));
  EXPECT_FALSE(gtk_tree_view_column_get_sort_indicator(HeaderOf(1)));
  // A second click on the same header turns it to descending, the state that the filter changes
  // below must leave alone.
  gtk_tree_view_column_clicked(HeaderOf(0));
  auto* entry = Get<GtkEntry>("filterTextEntry");
  gtk_entry_set_text(entry, "k");
  // Only "mona" has no "k". The other three keep the descending word order.
  EXPECT_EQ(ShownWords(), (std::vector<std::string>{"tuka", "kela", "aka"}));
  gtk_entry_set_text(entry, "");
  EXPECT_EQ(ShownWords(), (std::vector<std::string>{"tuka", "mona", "kela", "aka"}));
  EXPECT_TRUE(HeaderShows(0, GTK_SORT_DESCENDING));
}

TEST_F(BoravinWindowTest, ViewRowsMapToTheirWordsAndKeepTheSelectionWhileShown) {
  AddWord("mona", 4);
  AddWord("kela", 3);
  AddWord("tuka", 2);
  AddWord("aka", 1);
  program.Window().UpdateWordList();
  SortByHeader(0, GTK_SORT_DESCENDING);
  gtk_entry_set_text(Get<GtkEntry>("filterTextEntry"), "ka");
  // Turns a path in the view into the word behind it: RowAt finds the filled row and RowData its
  // contents. An empty string stands for a path that has no row.
  auto wordAt = [this](const char* viewPath) {
    const std::optional<size_t> row = program.Window().WordList().RowAt(Gtk::TreeModel::Path(viewPath));
    return row ? program.Window().WordList().RowData(*row).word : "";
  };
  // The filter leaves tuka and aka of the descending order tuka, mona, kela, aka. By count tuka is
  // third in the fill, so a view path taken directly as a place in the fill would give mona.
  EXPECT_EQ(wordAt("0"), "tuka");
  EXPECT_EQ(wordAt("1"), "aka");
  EXPECT_EQ(wordAt("2"), "");

  GtkTreeSelection* selection = gtk_tree_view_get_selection(WordListView());
  GtkTreePath* second = gtk_tree_path_new_from_string("1");
  gtk_tree_selection_select_path(selection, second);
  gtk_tree_path_free(second);
  // Widening the filter to "a" brings back all four words and moves aka from view row 1 to row 3.
  // The selection has to follow the word, not the row number.
  gtk_entry_set_text(Get<GtkEntry>("filterTextEntry"), "a");
  GtkTreeModel* shown = nullptr;
  GtkTreeIter selected;
  ASSERT_TRUE(gtk_tree_selection_get_selected(selection, &shown, &selected));
  GtkTreePath* path = gtk_tree_model_get_path(shown, &selected);
  gchar* pathText = gtk_tree_path_to_string(path);
  EXPECT_EQ(wordAt(pathText), "aka");
  g_free(pathText);
  gtk_tree_path_free(path);
  // "mo" hides the selected aka. The selection must then become empty and not pass to mona, the
  // row that remains.
  gtk_entry_set_text(Get<GtkEntry>("filterTextEntry"), "mo");
  EXPECT_EQ(gtk_tree_selection_count_selected_rows(selection), 0);
}

TEST_F(BoravinWindowTest, ARowChangedInPlaceIsFilteredAndSortedByItsNewMarkup) {
  AddWord("zo", 1);
  AddWord("mi", 1);
  program.Window().UpdateWordList();
  SortByHeader(0, GTK_SORT_ASCENDING);
  EXPECT_EQ(ShownWords(), (std::vector<std::string>{"mi", "zo"}));
  // As a word edit gives the row behind the activated row a new markup form.
  const std::optional<size_t> row = program.Window().WordList().RowAt(Gtk::TreeModel::Path("1"));
  // Without a row the dereference below would be undefined, so the test has to stop here.
  ASSERT_TRUE(row);
  // The markup is passed in the form the list stores, with the leading zero-width space that
  // ShownWords cuts off. The visible text changes from zo to azo, which moves the row from behind
  // mi to the front.
  program.Window().WordList().ChangeRow(*row, "\u200B<span foreground=\"gray\">a</span><b>zo</b>", 1);
  EXPECT_EQ(ShownWords(), (std::vector<std::string>{"azo", "mi"}));
  // "AZ" takes in both the grey and the bold part of the new markup, so a match proves that the
  // filter uses the new text and not the old zo.
  gtk_entry_set_text(Get<GtkEntry>("filterTextEntry"), "AZ");
  EXPECT_EQ(ShownWords(), (std::vector<std::string>{"azo"}));
}

// A fill that shows the rows as they come reads nothing for the filter and the sorts: a row changed
// before the first sort or filter text is still sorted and found by its new markup and count.
TEST_F(BoravinWindowTest, ARowChangedBeforeAnySortOrFilterIsSortedAndFoundByItsNewValues) {
  AddWord("zo", 2);
  AddWord("mi", 1);
  program.Window().UpdateWordList();
  WordListModels& list = program.Window().WordList();
  const std::optional<size_t> row = list.RowAt(Gtk::TreeModel::Path("0"));
  ASSERT_TRUE(row);
  // The count falls from 2 to 0 as well, yet the row stays first below, because the rows still
  // come in the order of the fill.
  list.ChangeRow(*row, "\u200B<span foreground=\"gray\">a</span><b>zo</b>", 0);
  EXPECT_EQ(ShownWords(), (std::vector<std::string>{"azo", "mi"}));
  // With the new count 0 azo comes before mi (1). The old count 2 would have put it last.
  SortByHeader(1, GTK_SORT_ASCENDING);
  EXPECT_EQ(ShownWords(), (std::vector<std::string>{"azo", "mi"}));
  // By the new text mi comes before azo in descending order. The old zo would have come first.
  SortByHeader(0, GTK_SORT_DESCENDING);
  EXPECT_EQ(ShownWords(), (std::vector<std::string>{"mi", "azo"}));
  gtk_entry_set_text(Get<GtkEntry>("filterTextEntry"), "az");
  EXPECT_EQ(ShownWords(), (std::vector<std::string>{"azo"}));
}

// A row whose count changes moves to its place under the count header's sort, and stays selected.
TEST_F(BoravinWindowTest, ARowWhoseCountChangesMovesUnderTheCountSortAndStaysSelected) {
  AddWord("mi", 1);
  AddWord("zo", 2);
  AddWord("ka", 3);
  program.Window().UpdateWordList();
  SortByHeader(1, GTK_SORT_DESCENDING);
  EXPECT_EQ(ShownWords(), (std::vector<std::string>{"ka", "zo", "mi"}));
  GtkTreeSelection* selection = gtk_tree_view_get_selection(WordListView());
  GtkTreePath* last = gtk_tree_path_new_from_string("2");
  gtk_tree_selection_select_path(selection, last);
  gtk_tree_path_free(last);

  WordListModels& list = program.Window().WordList();
  const std::optional<size_t> row = list.RowAt(Gtk::TreeModel::Path("2"));
  ASSERT_TRUE(row);
  // Only the count changes, from 1 to 5. That passes ka (3) and zo (2), so mi moves from view row
  // 2 to row 0.
  list.ChangeRow(*row, list.RowData(*row).markup, 5);
  EXPECT_EQ(ShownWords(), (std::vector<std::string>{"mi", "ka", "zo"}));
  GtkTreeModel* shown = nullptr;
  GtkTreeIter selected;
  ASSERT_TRUE(gtk_tree_selection_get_selected(selection, &shown, &selected));
  // GTK writes a value of the column's own type through this pointer, so the variable must be as
  // wide as the 64-bit count column.
  gint64 count = 0;
  gtk_tree_model_get(shown, &selected, WordListModels::kCountColumn, &count, -1);
  EXPECT_EQ(count, 5);
  // The path lookup must follow the move too: view row 0 now leads to mi.
  EXPECT_EQ(list.RowData(*list.RowAt(Gtk::TreeModel::Path("0"))).word, "mi");
}

// A changed row that keeps its place and its visibility is redrawn where it stands (the view keeps
// its model); one that the filter no longer shows leaves the view.
TEST_F(BoravinWindowTest, AChangedRowIsRedrawnInPlaceOrLeavesTheFilteredRows) {
  AddWord("zo", 2);
  AddWord("zoka", 1);
  program.Window().UpdateWordList();
  gtk_entry_set_text(Get<GtkEntry>("filterTextEntry"), "zo");
  GtkTreeModel* shown = gtk_tree_view_get_model(WordListView());
  // Starts at -1, which is no row index, so a signal that does not arrive cannot be taken for a
  // redraw of row 0.
  int redrawn = -1;
  // The plus sign turns the lambda into a plain function pointer, which G_CALLBACK needs for its
  // cast. Such a lambda cannot capture, so the counter travels as the user data pointer.
  const gulong handler = g_signal_connect(shown, "row-changed", G_CALLBACK(+[](GtkTreeModel*, GtkTreePath* path,
                                                                             GtkTreeIter*, gpointer index) {
                                            *static_cast<int*>(index) = gtk_tree_path_get_indices(path)[0];
                                          }),
                                          &redrawn);
  const std::optional<size_t> row = program.Window().WordList().RowAt(Gtk::TreeModel::Path("1"));
  ASSERT_TRUE(row);
  // The visible text stays zoka and only the split between bold and grey changes, so neither the
  // row's place nor its match with "zo" is affected.
  program.Window().WordList().ChangeRow(*row, "\u200B<b>zo</b><span foreground=\"gray\">ka</span>", 1);
  // The same model pointer shows that the view was not given a new model just to redraw one row.
  EXPECT_EQ(gtk_tree_view_get_model(WordListView()), shown);
  EXPECT_EQ(redrawn, 1);
  // The handler writes to a local variable, so it is removed once the value has been checked.
  g_signal_handler_disconnect(shown, handler);
  EXPECT_EQ(ShownWords(), (std::vector<std::string>{"zo", "zoka"}));

  // "xoka" no longer contains "zo", so the row drops out of the view. The row number found earlier
  // still works, as it names the filled row and not a place in the view.
  program.Window().WordList().ChangeRow(*row, "\u200B<b>xoka</b>", 1);
  EXPECT_EQ(ShownWords(), (std::vector<std::string>{"zo"}));
  EXPECT_FALSE(program.Window().WordList().RowAt(Gtk::TreeModel::Path("1")));
}

TEST_F(BoravinWindowTest, FullPathCheckBoxSwitchesTheFileNames) {
  program.Window().Analysis().fileNames = {"/home/ana/texts/stories.txt", "plain.txt"};
  auto* check = Get<GtkToggleButton>("showFullPathCheckButton");
  auto names = [this] {
    std::vector<std::string> shown;
    GtkTreeModel* files = GTK_TREE_MODEL(Get<GtkListStore>("fileListStore"));
    GtkTreeIter row;
    for (bool more = gtk_tree_model_get_iter_first(files, &row); more; more = gtk_tree_model_iter_next(files, &row)) {
      gchar* name = nullptr;
      gtk_tree_model_get(files, &row, 0, &name, -1);
      shown.emplace_back(name);
      g_free(name);
    }
    return shown;
  };
  // The names went straight into the analysis, so it is the check box's handler that copies them
  // to the list store. GTK runs that handler only when the state really changes.
  gtk_toggle_button_set_active(check, TRUE);
  EXPECT_EQ(names(), (std::vector<std::string>{"/home/ana/texts/stories.txt", "plain.txt"}));
  gtk_toggle_button_set_active(check, FALSE);
  // "plain.txt" has no folder part, so it reads the same in both modes.
  EXPECT_EQ(names(), (std::vector<std::string>{"stories.txt", "plain.txt"}));
}

TEST_F(BoravinWindowTest, QuitWithoutUnsavedDataAsksNothing) {
  ActivateQuit();
  EXPECT_TRUE(MainLoopEndsWithin(3000));
}

TEST_F(BoravinWindowTest, QuitWithUnsavedDataAsksAndNoKeepsEverything) {
  program.Window().Analysis().dataChanged = true;
  AddWord("kelatu", 1);
  std::string question;
  ActivateQuit();
  // The answer is registered before the loop runs, as the question appears only while
  // MainLoopEndsWithin is waiting.
  AnswerDialog("Confirm quit", [&](Gtk::Dialog& dialog) {
    question = gtk_label_get_text(Get<GtkLabel>("simpleYNQuestionLabel"));
    dialog.response(kNoResponse);
  });
  // Quitting would end the loop, so a loop still running after 1500 ms means that the No was
  // respected.
  EXPECT_FALSE(MainLoopEndsWithin(1500));
  EXPECT_EQ(question, "There is unsaved data. Quit anyway?");
  EXPECT_TRUE(program.Window().Window().get_visible());
  EXPECT_TRUE(program.Window().Analysis().dataChanged);
  EXPECT_EQ(program.Window().Analysis().GetNumWords(), 1);

  // The data still counts as unsaved after the No, so quitting a second time has to ask again.
  ActivateQuit();
  AnswerDialog("Confirm quit", [](Gtk::Dialog& dialog) { dialog.response(SimpleYNQuestion::kYesResponse); });
  EXPECT_TRUE(MainLoopEndsWithin(3000));
}

TEST_F(BoravinWindowTest, ClosingTheWindowAsksWhileDataIsUnsavedAndNeverDestroysIt) {
  program.Window().Analysis().dataChanged = true;
  // close() asks the window to close as its title bar button does, so this goes through the
  // window's close handling and not the menu item.
  Glib::signal_idle().connect_once([this] { program.Window().Window().close(); });
  // Closing the question itself counts as no.
  AnswerDialog("Confirm quit", [](Gtk::Dialog& dialog) { dialog.response(GTK_RESPONSE_DELETE_EVENT); });
  EXPECT_FALSE(MainLoopEndsWithin(1500));
  EXPECT_TRUE(program.Window().Window().get_visible());

  program.Window().Analysis().dataChanged = false;
  Glib::signal_idle().connect_once([this] { program.Window().Window().close(); });
  EXPECT_TRUE(MainLoopEndsWithin(3000));
  Flush();
  // GTK takes down a window whose delete event no handler stops. Still being visible after the
  // flush shows that closing ended the main loop and left the window itself in place.
  EXPECT_TRUE(program.Window().Window().get_visible());
}

TEST_F(BoravinWindowTest, CommandLineAcceptsOnlyTheExactProjectEnding) {
  EXPECT_TRUE(program.CheckCommandLine({}));
  // Only the first argument counts, and the file does not have to exist at this point: the check
  // looks at the name alone.
  EXPECT_TRUE(program.CheckCommandLine({"missing.bvdata", "ignored.txt"}));
  EXPECT_EQ(program.ProjectToOpen(), "missing.bvdata");

  // The second name differs from the accepted ending only in its capitals, so it shows that the
  // comparison is case-sensitive.
  for (const char* argument : {"notes.txt", "Project.BVDATA"}) {
    std::string shown;
    // Registered first, because CheckCommandLine shows the message and returns only after it has
    // been answered.
    AnswerDialog("Invalid input file", [&](Gtk::Dialog& dialog) {
      shown = gtk_label_get_text(Get<GtkLabel>("simpleMessageLabel"));
      dialog.response(GTK_RESPONSE_OK);
    });
    EXPECT_FALSE(program.CheckCommandLine({argument}));
    EXPECT_EQ(
        shown,
        "The input file provided to Boravin is not a valid project file.\nIt should have a .bvdata extension. ( " +
            std::string(argument) + " )");
    EXPECT_FALSE(program.Message().Dialog().get_visible());
  }
}

TEST_F(BoravinWindowTest, MessageTextIsShownAsPlainText) {
  std::string shown;
  AnswerDialog("Note", [&](Gtk::Dialog& dialog) {
    shown = gtk_label_get_text(Get<GtkLabel>("simpleMessageLabel"));
    dialog.response(GTK_RESPONSE_OK);
  });
  // Read as markup, the tags would vanish from the label's text and the bare & would be a parse
  // error, so an unchanged string proves that the text is set as plain text.
  program.Message().ShowMessage("Note", "dialog-information", "<b>a & b</b>");
  EXPECT_EQ(shown, "<b>a & b</b>");
}

TEST_F(BoravinWindowTest, WordDiscoveryWarningReportsTheCheckBoxHoweverItCloses) {
  WordDiscoveryWarningMessage warning(program.Window().Window());
  // The same dialog object runs twice, so the second round also shows that a tick left from the
  // first can be taken back.
  for (bool tick : {true, false}) {
    AnswerDialog("Back to Word Discovery", [tick](Gtk::Dialog& dialog) {
      // Walks the dialog's widgets with a stack of those still to visit, which finds the check box
      // wherever it is nested without needing an id for it.
      std::vector<Gtk::Widget*> pending{dialog.get_content_area()};
      while (!pending.empty()) {
        Gtk::Widget* widget = pending.back();
        pending.pop_back();
        if (auto* check = dynamic_cast<Gtk::CheckButton*>(widget)) check->set_active(tick);
        if (auto* container = dynamic_cast<Gtk::Container*>(widget)) {
          for (Gtk::Widget* child : container->get_children()) pending.push_back(child);
        }
      }
      // The window's close button, not OK.
      dialog.response(GTK_RESPONSE_DELETE_EVENT);
    });
    // The result follows the box and not the response: the dialog closes the same way in both
    // rounds, yet Run returns true and then false.
    EXPECT_EQ(warning.Run("Back to Word Discovery", "The teaching order will be recalculated."), tick);
  }
}

TEST_F(BoravinWindowTest, EnterOnTheWordDiscoveryWarningConfirmsItAndLeavesTheBoxAsItIs) {
  WordDiscoveryWarningMessage warning(program.Window().Window());
  int response = GTK_RESPONSE_NONE;
  // Declared outside the answer so that the timer can still be disconnected after Run has
  // returned.
  sigc::connection fallback;
  AnswerDialog("Back to Word Discovery", [&response, &fallback](Gtk::Dialog& dialog) {
    // Records the response beside the dialog's own handling, because Run reports only the state of
    // the box.
    dialog.signal_response().connect([&response](int id) { response = id; });
    // Return as the keyboard delivers it to the window, whichever of its controls has the focus; the
    // window's key bindings look keys up by their hardware code.
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    // Freeing the event releases its window, so the event needs a reference of its own; without it
    // the dialog would lose one it still uses.
    event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(GTK_WIDGET(dialog.gobj()))));
    event->key.keyval = GDK_KEY_Return;
    event->key.time = GDK_CURRENT_TIME;
    GdkKeymapKey* keys = nullptr;
    gint keyCount = 0;
    // The key code for Return depends on the keyboard layout, so it is looked up in the keymap. If
    // nothing is found, the event keeps the code 0.
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()), GDK_KEY_Return, &keys,
                                          &keyCount) &&
        keyCount > 0) {
      event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
    }
    g_free(keys);
    // GTK expects a key event to name the device it came from, and a hand-made event has none
    // until it is set.
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
    gtk_widget_event(GTK_WIDGET(dialog.gobj()), event);
    gdk_event_free(event);
    // A pressed button answers after its short press animation; a key that does nothing must not hang the test.
    fallback = Glib::signal_timeout().connect(
        [&response, &dialog] {
          // Steps in only if Return brought no response within two seconds. Returning false makes
          // the timer fire at most once.
          if (response == GTK_RESPONSE_NONE) dialog.response(GTK_RESPONSE_DELETE_EVENT);
          return false;
        },
        2000);
  });
  // Enter must press OK without ticking the box, so Run returns false.
  EXPECT_FALSE(warning.Run("Back to Word Discovery", "The teaching order will be recalculated."));
  // The timer refers to the dialog and to a local variable, so it must not be left to fire after
  // this test.
  fallback.disconnect();
  // The fallback would have left GTK_RESPONSE_DELETE_EVENT here, so OK proves that the key itself
  // closed the dialog.
  EXPECT_EQ(response, GTK_RESPONSE_OK);
}

}  // namespace
}  // namespace boravin
