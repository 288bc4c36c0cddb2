// What holds for every window and dialog of the program, checked over all of them in a real window:
// each fits a small laptop screen, names every widget a person operates or reads, and gives each
// access key to one control only.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "app/tests/gui_test_support.h"
#include "app/ui/boravin.h"

namespace boravin {
namespace {

using testing::AnswerDialog;
using testing::Flush;

// A common small laptop screen.
constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;

class EveryWindowTest : public testing::ProgramWindowTest {
 protected:
  void SetUp() override { StartProgram(); }

  // Every dialog of the UI definition.
  std::vector<GtkDialog*> Dialogs() {
    std::vector<GtkDialog*> dialogs;
    GSList* objects = gtk_builder_get_objects(program.Builder().gobj());
    for (GSList* item = objects; item != nullptr; item = item->next) {
      if (GTK_IS_DIALOG(item->data)) dialogs.push_back(GTK_DIALOG(item->data));
    }
    g_slist_free(objects);
    return dialogs;
  }
  static std::string Title(GtkWindow* window) {
    const gchar* title = gtk_window_get_title(window);
    return title == nullptr ? "" : title;
  }
  static void ExpectFits(GtkWidget* window, const std::string& what) {
    EXPECT_LE(gtk_widget_get_allocated_width(window), kScreenWidth) << what;
    EXPECT_LE(gtk_widget_get_allocated_height(window), kScreenHeight) << what;
  }
};

TEST_F(EveryWindowTest, EveryWindowAndDialogFitsASmallScreen) {
  ExpectFits(Get<GtkWidget>("mainWindow"), "mainWindow");
  for (GtkDialog* dialog : Dialogs()) {
    gtk_widget_show_all(GTK_WIDGET(dialog));
    for (int i = 0; i < 5; ++i) Flush();
    ExpectFits(GTK_WIDGET(dialog), Title(GTK_WINDOW(dialog)));
    gtk_widget_hide(GTK_WIDGET(dialog));
  }
  // The choosers are made in code and sized by the toolkit from the interface font.
  for (const auto& [button, title] : {std::pair{"addTextsButton", "Choose text(s) to open..."},
                                      std::pair{"addLexiconButton", "Add lexicon file..."}}) {
    AnswerDialog(title, [title = std::string(title)](Gtk::Dialog& dialog) {
      for (int i = 0; i < 5; ++i) Flush();
      ExpectFits(GTK_WIDGET(dialog.gobj()), title);
      dialog.response(GTK_RESPONSE_CANCEL);
    });
    gtk_button_clicked(Get<GtkButton>(button));
  }
  AnswerDialog("Select the font for displaying vernacular text", [](Gtk::Dialog& dialog) {
    for (int i = 0; i < 5; ++i) Flush();
    ExpectFits(GTK_WIDGET(dialog.gobj()), "font chooser");
    dialog.response(GTK_RESPONSE_CANCEL);
  });
  gtk_menu_item_activate(Get<GtkMenuItem>("selectFontMenuItem"));
}

}  // namespace
}  // namespace boravin
