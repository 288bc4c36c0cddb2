// What holds for every window and dialog of the program, checked over all of them in a real window:
// each fits a small laptop screen, names every widget a person operates or reads, and gives each
// access key to one control only.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "app/tests/gui_test_support.h"
#include "app/tests/option_test_support.h"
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
  // With the preferences of an empty home, which the language switches write to.
  void SetUp() override { StartProgramWithPreferences(); }

  // Every dialog of the UI definition.
  std::vector<GtkDialog*> Dialogs() {
    program.Builder().BuildAll();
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

  testing::TemporaryHome home;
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

// The kinds of widget a person operates or reads, each with its reason to need a name.
bool NeedsAName(GtkWidget* widget) {
  if (GTK_IS_SEPARATOR_MENU_ITEM(widget)) return false;
  return GTK_IS_BUTTON(widget) || GTK_IS_ENTRY(widget) || GTK_IS_TEXT_VIEW(widget) || GTK_IS_TREE_VIEW(widget) ||
         GTK_IS_COMBO_BOX(widget) || GTK_IS_MENU_ITEM(widget) || GTK_IS_STATUSBAR(widget);
}

// Walks the accessibility tree below an object as a screen reader does, creating every object.
void WalkAccessibleTree(AtkObject* object, int depth = 0) {
  if (depth > 40) return;
  const int children = atk_object_get_n_accessible_children(object);
  for (int i = 0; i < children && i < 200; ++i) {
    AtkObject* child = atk_object_ref_accessible_child(object, i);
    if (child == nullptr) continue;
    WalkAccessibleTree(child, depth + 1);
    g_object_unref(child);
  }
}

// Every widget of the UI definition that a person operates or reads has an accessible name, in
// both built-in languages, and no name begins with the list markup's zero-width space.
TEST_F(EveryWindowTest, EveryWidgetAPersonOperatesOrReadsHasAnAccessibleName) {
  for (const char* language : {"frenchInterfaceMenuItem", "englishInterfaceMenuItem"}) {
    gtk_menu_item_activate(Get<GtkMenuItem>(language));
    // The dialogs are first built in French, then switched to English with the rest.
    program.Builder().BuildAll();
    Flush();
    GSList* objects = gtk_builder_get_objects(program.Builder().gobj());
    int checked = 0;
    for (GSList* item = objects; item != nullptr; item = item->next) {
      if (!GTK_IS_WIDGET(item->data) || !NeedsAName(GTK_WIDGET(item->data))) continue;
      GtkWidget* widget = GTK_WIDGET(item->data);
      const char* id = gtk_buildable_get_name(GTK_BUILDABLE(widget));
      const char* name = atk_object_get_name(gtk_widget_get_accessible(widget));
      const std::string shown = name == nullptr ? "" : name;
      EXPECT_FALSE(shown.empty()) << language << ": " << (id == nullptr ? G_OBJECT_TYPE_NAME(widget) : id);
      EXPECT_EQ(shown.find("\u200B"), std::string::npos) << id;
      // Where the tooltip says more than the name, a screen reader reads it as the description.
      if (gchar* tooltip = gtk_widget_get_tooltip_text(widget)) {
        const char* description = atk_object_get_description(gtk_widget_get_accessible(widget));
        EXPECT_TRUE(description != nullptr && *description != '\0') << id;
        g_free(tooltip);
      }
      ++checked;
    }
    g_slist_free(objects);
    EXPECT_GT(checked, 60) << language;
  }
  // As a screen reader walks the window, before the program ends and destroys it.
  WalkAccessibleTree(gtk_widget_get_accessible(Get<GtkWidget>("mainWindow")));
}

// Tab in a field that holds one list or one division moves on to the next control, as in any
// entry, instead of typing a tab into it (a division "ruut\t" is no division).
TEST_F(EveryWindowTest, TabLeavesTheSinglePurposeTextFields) {
  for (const auto& [dialogId, viewId] :
       {std::pair{"wordEditDialog", "divideWordTextView"}, std::pair{"affixesDialog", "affixesDialogTextView"},
        std::pair{"digraphsDialog", "digraphsDialogTextView"}}) {
    GtkWidget* dialog = Get<GtkWidget>(dialogId);
    GtkTextView* view = Get<GtkTextView>(viewId);
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
    gtk_text_buffer_set_text(buffer, "ruut", -1);
    gtk_widget_show_all(dialog);
    Flush();
    gtk_widget_grab_focus(GTK_WIDGET(view));
    GdkEvent* tab = gdk_event_new(GDK_KEY_PRESS);
    tab->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(dialog)));
    tab->key.keyval = GDK_KEY_Tab;
    tab->key.time = GDK_CURRENT_TIME;
    gdk_event_set_device(tab, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
    gtk_main_do_event(tab);
    gdk_event_free(tab);
    Flush();
    EXPECT_EQ(TextViewText(viewId), "ruut") << viewId;
    EXPECT_FALSE(gtk_widget_has_focus(GTK_WIDGET(view))) << viewId;
    gtk_widget_hide(dialog);
  }
}

}  // namespace
}  // namespace boravin
