// The vernacular font in a real window: the font menu's chooser, its effect on the lists and the
// "vernacular" class, and the Letter columns that draw the sight-word marker in its own font.
#include "toolkit/ui/vernacular_renderer.h"

#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/gui_test_support.h"
#include "toolkit/ui/installed_fonts.h"

namespace boravin {
namespace {

using testing::AnswerDialog;

constexpr const char* kChooserTitle = "Select the font for displaying vernacular text";

class VernacularRendererTest : public testing::ProgramWindowTest {
 protected:
  void SetUp() override { StartProgram(); }

  VernacularRenderer& Renderer() { return program.Window().Renderer(); }
  // The font a cell renderer draws with now, as a Pango font name.
  std::string CellFont(const char* rendererId) {
    PangoFontDescription* font = nullptr;
    g_object_get(Get<GObject>(rendererId), "font-desc", &font, nullptr);
    gchar* name = pango_font_description_to_string(font);
    std::string result = name;
    g_free(name);
    pango_font_description_free(font);
    return result;
  }
  std::string VernacularFont() {
    gchar* name = pango_font_description_to_string(Renderer().VernFontDesc().gobj());
    std::string result = name;
    g_free(name);
    return result;
  }
  // Chooses the font through the Configure menu, answering the chooser with the response.
  std::string ChooseFont(const std::string& font, int response) {
    auto chosen = std::make_shared<std::string>();
    AnswerDialog(kChooserTitle, [chosen, font, response](Gtk::Dialog& dialog) {
      gtk_font_chooser_set_font(GTK_FONT_CHOOSER(dialog.gobj()), font.c_str());
      gchar* name = gtk_font_chooser_get_font(GTK_FONT_CHOOSER(dialog.gobj()));
      *chosen = name;
      g_free(name);
      dialog.response(response);
    });
    gtk_menu_item_activate(Get<GtkMenuItem>("selectFontMenuItem"));
    return *chosen;
  }
  // Runs the Letter column's cell data function on each row and returns the fonts it chose.
  std::vector<std::string> LetterFonts(const char* columnId, const char* rendererId) {
    GtkTreeViewColumn* column = Get<GtkTreeViewColumn>(columnId);
    GtkTreeModel* model = gtk_tree_view_get_model(GTK_TREE_VIEW(gtk_tree_view_column_get_tree_view(column)));
    std::vector<std::string> fonts;
    GtkTreeIter row;
    for (bool more = gtk_tree_model_get_iter_first(model, &row); more; more = gtk_tree_model_iter_next(model, &row)) {
      gtk_tree_view_column_cell_set_cell_data(column, model, &row, FALSE, FALSE);
      fonts.push_back(CellFont(rendererId));
    }
    return fonts;
  }
};

// Debian has no Ubuntu family: the interface keeps the desktop's font and the vernacular is drawn
// in Charis SIL, the same family in lists and in entries, instead of two different fallbacks.
TEST_F(VernacularRendererTest, WithoutTheUbuntuFamilyTheDesktopFontStaysAndTheVernacularIsCharisSil) {
  if (FontFamilyInstalled("Ubuntu")) GTEST_SKIP() << "the Ubuntu family is installed here";
  ASSERT_TRUE(FontFamilyInstalled("Charis SIL")) << "tools/install-deps installs fonts-sil-charis";
  gchar* interfaceFont = nullptr;
  g_object_get(gtk_widget_get_settings(Get<GtkWidget>("mainWindow")), "gtk-font-name", &interfaceFont, nullptr);
  EXPECT_EQ(std::string(interfaceFont), BoravinWindow::DesktopFont());
  g_free(interfaceFont);
  EXPECT_EQ(Renderer().DefaultFontName(), "Charis SIL 14");
  EXPECT_EQ(CellFont("wordListWordCellRenderer"), "Charis SIL 14");
  EXPECT_EQ(Renderer().VernacularRule().rfind(".vernacular { font-family: 'Charis SIL', ", 0), 0u);
}

TEST_F(VernacularRendererTest, ChosenFontReachesTheListsAndTheClassAndCancelChangesNothing) {
  const std::string chosen = ChooseFont("DejaVu Sans Bold 16", GTK_RESPONSE_OK);
  EXPECT_EQ(Renderer().FontName(), chosen);
  for (const char* renderer : {"wordListWordCellRenderer", "teachingOrderLetterCellRenderer",
                               "teachingOrderExamplesCellRenderer", "lessonTextsLetterCellRenderer"}) {
    EXPECT_EQ(CellFont(renderer), VernacularFont()) << renderer;
  }
  EXPECT_NE(Renderer().VernacularRule().find("font-family: '" + Renderer().VernFontDesc().get_family().raw() + "'"),
            std::string::npos);

  // A cancelled choice neither sets the font nor applies it: the word cell keeps what it shows.
  g_object_set(Get<GObject>("wordListWordCellRenderer"), "font", "Serif 9", nullptr);
  const std::string rule = Renderer().VernacularRule();
  ChooseFont("Serif 30", GTK_RESPONSE_CANCEL);
  EXPECT_EQ(Renderer().FontName(), chosen);
  EXPECT_EQ(Renderer().VernacularRule(), rule);
  EXPECT_EQ(CellFont("wordListWordCellRenderer"), "Serif 9");
}

TEST_F(VernacularRendererTest, AFractionalSizeReachesTheCellsButNotTheClass) {
  Renderer().SetFont("Serif 12");
  const std::string rule = Renderer().VernacularRule();
  EXPECT_NE(rule.find("font-size: 12pt;"), std::string::npos);
  Renderer().SetFont("Noto Sans 10.5");
  program.Window().ApplyNewFont();
  EXPECT_EQ(Renderer().VernacularRule(), rule);
  EXPECT_EQ(CellFont("wordListWordCellRenderer"), "Noto Sans 10.5");
}

// The class rule is loaded only when it changes; each new font, and a return to an earlier one,
// still reaches the entries of the class once the window has drawn.
TEST_F(VernacularRendererTest, EachNewClassRuleReachesTheEntries) {
  GtkWidget* entry = Get<GtkWidget>("filterTextEntry");
  auto shownSize = [entry] {
    for (int frame = 0; frame < 5; ++frame) {
      g_usleep(20000);
      testing::Flush();
    }
    PangoFontDescription* font = nullptr;
    gtk_style_context_get(gtk_widget_get_style_context(entry), GTK_STATE_FLAG_NORMAL, "font", &font, nullptr);
    const double points = pango_font_description_get_size(font) / static_cast<double>(PANGO_SCALE);
    pango_font_description_free(font);
    return points;
  };
  const std::string first = Renderer().FontName();
  const double firstSize = shownSize();
  Renderer().SetFont(first);
  EXPECT_NEAR(shownSize(), firstSize, 0.05);
  Renderer().SetFont("Serif 13");
  EXPECT_NEAR(shownSize(), 13, 0.05);
  Renderer().SetFont("Serif 13");
  EXPECT_NEAR(shownSize(), 13, 0.05);
  Renderer().SetFont(first);
  EXPECT_NEAR(shownSize(), firstSize, 0.05);
}

TEST_F(VernacularRendererTest, LetterColumnsDrawTheSightWordMarkerInItsOwnFont) {
  Renderer().SetFont("Serif Italic 20");
  program.Window().ApplyNewFont();
  GtkListStore* store = Get<GtkListStore>("teachingOrderListStore");
  for (const char* letter : {"a", "\u2686\u2686", "\u2686", "\u2686\u2686 "}) {
    gtk_list_store_insert_with_values(store, nullptr, -1, 0, letter, 1, "", 2, "", 3, 0, -1);
  }
  const std::vector<std::string> expected = {"Serif Italic 20", "DejaVu Sans 14", "Serif Italic 20", "Serif Italic 20"};
  EXPECT_EQ(LetterFonts("teachingOrderLetterColumn", "teachingOrderLetterCellRenderer"), expected);
  EXPECT_EQ(LetterFonts("lessonTextsLetterColumn", "lessonTextsLetterCellRenderer"), expected);
}

}  // namespace
}  // namespace boravin
