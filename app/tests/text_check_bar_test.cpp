// The text check after Add Texts in a real window: the info bar tells how many kinds of possible
// problems the texts hold, Show lists the findings with their words, and a double-click on a word
// shows the lines that hold it.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/tests/gui_test_support.h"
#include "app/tests/option_test_support.h"
#include "app/ui/boravin.h"
#include "base/tests/temporary_folder.h"

namespace boravin {
namespace {

using testing::AnswerDialog;
using testing::Flush;

constexpr const char* kTextsChooser = "Choose text(s) to open...";
// Two apostrophes (U+2019 and U+0027) and a zero-width space, each met three times, like every
// letter and the space, so that no character is rare.
constexpr const char* kPlanted =
    "xale\xE2\x80\x99 xale\xE2\x80\x99 xale\xE2\x80\x99 xale' xale' xale'\n"
    "wax\xE2\x80\x8Bwax wax\xE2\x80\x8Bwax wax\xE2\x80\x8Bwax ak ak ak\n";
constexpr const char* kInvisibleOnly = "wax\xE2\x80\x8Bwax wax\xE2\x80\x8Bwax wax\xE2\x80\x8Bwax ak ak ak\n";
// The same letters, nothing to find.
constexpr const char* kClean = "xale xale xale\nwax wax wax ak ak ak\n";

struct Line {
  std::string before, occurrence, after;
  bool operator==(const Line&) const = default;
  friend void PrintTo(const Line& line, std::ostream* out) {
    *out << '"' << line.before << "\" | \"" << line.occurrence << "\" | \"" << line.after << '"';
  }
};

class TextCheckBarTest : public testing::ProgramWindowTest {
 protected:
  // With the preferences of an empty home, which the language switch writes to.
  void SetUp() override { StartProgramWithPreferences(); }

  // Adds one file through Add Texts, as a user chooses it, and waits for the check that follows.
  void AddText(const std::string& name, const std::string& content) {
    testing::ChooseFiles(kTextsChooser, {folder.Write(name, content)});
    Click("addTextsButton");
    WaitForCheck();
  }
  void WaitForCheck() {
    const gint64 deadline = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
    while (program.Window().TextCheck().CheckPending() && g_get_monotonic_time() < deadline)
      if (!gtk_main_iteration_do(FALSE)) g_usleep(1000);
    EXPECT_FALSE(program.Window().TextCheck().CheckPending()) << "the check never ran";
    Flush();
  }
  bool BarShown() { return gtk_widget_get_visible(Get<GtkWidget>("textCheckInfoBar")); }
  std::string BarText() { return gtk_label_get_text(Get<GtkLabel>("textCheckInfoLabel")); }
  static std::string Name(GtkWidget* widget) {
    const char* name = atk_object_get_name(gtk_widget_get_accessible(widget));
    return name == nullptr ? "" : name;
  }

  static std::multiset<std::string> ButtonNames(GtkWidget* widget) {
    std::multiset<std::string> names;
    if (GTK_IS_BUTTON(widget)) names.insert(Name(widget));
    if (GTK_IS_CONTAINER(widget)) {
      GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
      for (GList* child = children; child != nullptr; child = child->next)
        names.merge(ButtonNames(GTK_WIDGET(child->data)));
      g_list_free(children);
    }
    return names;
  }

  // The findings' titles, each followed by its words indented by two spaces.
  std::vector<std::string> FindingRows() {
    std::vector<std::string> rows;
    GtkTreeModel* model = GTK_TREE_MODEL(Get<GtkTreeStore>("textFindingsTreeStore"));
    GtkTreeIter finding;
    for (bool more = gtk_tree_model_get_iter_first(model, &finding); more;
         more = gtk_tree_model_iter_next(model, &finding)) {
      rows.push_back(Text(model, &finding, 0));
      GtkTreeIter word;
      for (bool next = gtk_tree_model_iter_children(model, &word, &finding); next;
           next = gtk_tree_model_iter_next(model, &word))
        rows.push_back("  " + Text(model, &word, 0));
    }
    return rows;
  }
  static std::string Text(GtkTreeModel* model, GtkTreeIter* row, int column) {
    gchar* text = nullptr;
    gtk_tree_model_get(model, row, column, &text, -1);
    std::string value = text == nullptr ? "" : text;
    g_free(text);
    return value;
  }
  // The font the findings list draws a row in: only the family matters here.
  std::string FamilyOfRow(const char* path) {
    GtkTreeModel* model = GTK_TREE_MODEL(Get<GtkTreeStore>("textFindingsTreeStore"));
    GtkTreeIter row;
    EXPECT_TRUE(gtk_tree_model_get_iter_from_string(model, &row, path)) << path;
    gtk_tree_view_column_cell_set_cell_data(Get<GtkTreeViewColumn>("textFindingsColumn"), model, &row, FALSE, FALSE);
    PangoFontDescription* font = nullptr;
    g_object_get(Get<GObject>("textFindingsCellRenderer"), "font-desc", &font, nullptr);
    const char* family = font == nullptr ? nullptr : pango_font_description_get_family(font);
    std::string value = family == nullptr ? "" : family;
    if (font != nullptr) pango_font_description_free(font);
    return value;
  }
  std::vector<Line> ConcordanceLines() {
    std::vector<Line> lines;
    GtkTreeModel* model = gtk_tree_view_get_model(program.Window().TheConcordanceDialog().View().gobj());
    GtkTreeIter row;
    for (bool more = gtk_tree_model_get_iter_first(model, &row); more; more = gtk_tree_model_iter_next(model, &row))
      lines.push_back({Text(model, &row, 0), Text(model, &row, 1), Text(model, &row, 2)});
    return lines;
  }

  testing::TemporaryHome home;
  TemporaryFolder folder;
};

TEST_F(TextCheckBarTest, AfterAddTextsTheBarTellsTheKindsAndShowListsTheFindingsWithTheirWords) {
  testing::ChooseFiles(kTextsChooser, {folder.Write("planted.txt", kPlanted)});
  Click("addTextsButton");
  // The load is drawn first; the check comes after.
  EXPECT_TRUE(program.Window().TextCheck().CheckPending());
  EXPECT_FALSE(BarShown());
  WaitForCheck();

  ASSERT_TRUE(BarShown());
  // Apostrophes, the invisible character, and the look-alikes that the apostrophes make.
  EXPECT_EQ(BarText(), "The texts hold 3 kinds of possible problems");
  EXPECT_EQ(Name(Get<GtkWidget>("textCheckInfoBar")), "Text check");
  EXPECT_EQ(Name(Get<GtkWidget>("textCheckShowButton")), "Show");
  // The toolkit's close button has an icon only, and a name for screen readers.
  EXPECT_EQ(ButtonNames(Get<GtkWidget>("textCheckInfoBar")), (std::multiset<std::string>{"Show", "Close"}));

  GtkWidget* findings = Get<GtkWidget>("textFindingsDialog");
  EXPECT_FALSE(gtk_widget_get_visible(findings));
  Click("textCheckShowButton");
  Flush();
  ASSERT_TRUE(gtk_widget_get_visible(findings));
  EXPECT_FALSE(gtk_window_get_modal(GTK_WINDOW(findings)));
  EXPECT_EQ(Name(Get<GtkWidget>("textFindingsTreeView")), "Possible problems and their words");
  EXPECT_EQ(FindingRows(), (std::vector<std::string>{"Look-alike words", "  xale\xE2\x80\x99", "  xale'",
                                                     "Different apostrophes: U+2019 \xC3\x97"
                                                     "3, U+0027 \xC3\x97"
                                                     "3",
                                                     "  xale\xE2\x80\x99", "  xale'", "Invisible characters: U+200B",
                                                     "  wax\xE2\x80\x8Bwax"}));
  // Words in the vernacular font; the titles in the interface's.
  const std::string vernacular = program.Window().Renderer().VernFontDesc().get_family().raw();
  ASSERT_FALSE(vernacular.empty());
  EXPECT_EQ(FamilyOfRow("2:0"), vernacular);
  EXPECT_EQ(FamilyOfRow("2"), "");

  // A double-click on a word shows its lines, as the word edit finds them (the zero-width space
  // breaks words there, so a context before loses its first piece).
  std::string title, label;
  std::vector<Line> lines;
  std::vector<int> widths;
  AnswerDialog("Word Concordance", [&](Gtk::Dialog& dialog) {
    label = gtk_label_get_text(Get<GtkLabel>("concordanceDialogLabel"));
    widths = testing::AllocatedColumnWidths(program.Window().TheConcordanceDialog().View().gobj());
    lines = ConcordanceLines();
    dialog.response(1);
  });
  GtkTreePath* word = gtk_tree_path_new_from_string("2:0");
  gtk_tree_view_row_activated(Get<GtkTreeView>("textFindingsTreeView"), word,
                              Get<GtkTreeViewColumn>("textFindingsColumn"));
  gtk_tree_path_free(word);
  EXPECT_EQ(label, "Concordance of the word: wax\xE2\x80\x8Bwax (3 occurrences)");
  EXPECT_EQ(lines, (std::vector<Line>{{"", "wax\xE2\x80\x8Bwax", " wax\xE2\x80\x8Bwax wax\xE2\x80\x8Bwax ak ak "},
                                      {"wax ", "wax\xE2\x80\x8Bwax", " wax\xE2\x80\x8Bwax ak ak "},
                                      {"wax wax\xE2\x80\x8Bwax ", "wax\xE2\x80\x8Bwax", " ak ak "}}));
  // A word needs less room than its contexts.
  ASSERT_EQ(widths.size(), 3u);
  EXPECT_LT(widths[1], std::min(widths[0], widths[2]));
  // The findings stay open behind it.
  EXPECT_TRUE(gtk_widget_get_visible(findings));
}

TEST_F(TextCheckBarTest, EachAddTextsReplacesTheBarWhichHidesWhenNothingIsFoundAndGoesWithTheTexts) {
  AddText("clean.txt", kClean);
  EXPECT_FALSE(BarShown());
  EXPECT_TRUE(program.Window().TextCheck().Findings().empty());

  // One kind reads in the singular.
  AddText("invisible.txt", kInvisibleOnly);
  ASSERT_TRUE(BarShown());
  EXPECT_EQ(BarText(), "The texts hold 1 kind of possible problem");
  // A change of the interface language tells it again, in that language.
  gtk_menu_item_activate(Get<GtkMenuItem>("frenchInterfaceMenuItem"));
  Flush();
  EXPECT_EQ(BarText(), "Les textes contiennent 1 type de probl\xC3\xA8me possible");
  EXPECT_EQ(ButtonNames(Get<GtkWidget>("textCheckInfoBar")), (std::multiset<std::string>{"Afficher", "Fermer"}));
  gtk_menu_item_activate(Get<GtkMenuItem>("englishInterfaceMenuItem"));
  Flush();
  gtk_info_bar_response(Get<GtkInfoBar>("textCheckInfoBar"), GTK_RESPONSE_CLOSE);
  EXPECT_FALSE(BarShown());

  // The next load checks every text again, the earlier ones included.
  AddText("planted.txt", kPlanted);
  ASSERT_TRUE(BarShown());
  EXPECT_EQ(BarText(), "The texts hold 3 kinds of possible problems");

  // A new project holds none of these texts.
  Click("textCheckShowButton");
  Flush();
  program.Window().ReplaceAnalysis(WordAnalysis());
  Flush();
  EXPECT_FALSE(BarShown());
  EXPECT_FALSE(gtk_widget_get_visible(Get<GtkWidget>("textFindingsDialog")));
}

}  // namespace
}  // namespace boravin
