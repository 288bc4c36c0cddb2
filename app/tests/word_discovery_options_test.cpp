// The options, the word-break dialog and the affix dialog of the Word Discovery page, driven in a
// real window, with dialogs answered by the scripted responder.
#include <gdk/gdk.h>
#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/core/word_analysis.h"
#include "app/tests/gui_test_support.h"
#include "app/tests/option_test_support.h"
#include "app/ui/boravin.h"

namespace boravin {
namespace {

using testing::AnswerDialog;
using testing::DialogWatch;
using testing::Flush;

// The response number that confirms the dialogs in these tests; Cancel uses the toolkit's own
// constant.
constexpr int kOk = 1;
const std::string kAcute = "\u0301";
// How the dialog's lists show a bare combining mark: on a dotted circle. The analysis stores the
// mark alone, so tests use this form for rows and kAcute for data.
const std::string kCircledAcute = "\u25CC\u0301";

class WordDiscoveryOptionsTest : public testing::ProgramWindowTest {
 protected:
  void SetUp() override { StartProgramWithPreferences(); }

  // Setting a button that is already active emits no signal, so a test of the handler must start
  // from a button that is off.
  void Activate(const char* id) { gtk_toggle_button_set_active(Get<GtkToggleButton>(id), TRUE); }
  // The words come in the map's own order, which is not alphabetical: a text cut into "ab", "a"
  // and "ba" lists them so.
  std::vector<std::string> Words() {
    std::vector<std::string> words;
    for (const auto& [word, record] : Analysis().words) words.push_back(word);
    return words;
  }
  // Reads column 0 of a flat list from top to bottom. The model hands out a copy of the text,
  // which is freed after use, and each row must hold a text there, since a string is built from
  // it.
  static std::vector<std::string> Rows(GtkListStore* store) {
    std::vector<std::string> rows;
    GtkTreeModel* model = GTK_TREE_MODEL(store);
    GtkTreeIter row;
    for (bool more = gtk_tree_model_get_iter_first(model, &row); more; more = gtk_tree_model_iter_next(model, &row)) {
      gchar* text = nullptr;
      gtk_tree_model_get(model, &row, 0, &text, -1);
      rows.emplace_back(text);
      g_free(text);
    }
    return rows;
  }
  std::vector<std::string> BreakRows() { return Rows(Get<GtkListStore>("wordBreakListStore")); }
  std::vector<std::string> FormRows() { return Rows(Get<GtkListStore>("wordFormListStore")); }
  // Double-clicks the row showing this text in one of the dialog's two lists.
  void DoubleClick(const char* viewId, const char* storeId, const std::string& shown) {
    const std::vector<std::string> rows = Rows(Get<GtkListStore>(storeId));
    const auto found = std::find(rows.begin(), rows.end(), shown);
    ASSERT_NE(found, rows.end()) << shown;
    // The position in the store serves as the path in the view, which holds as long as the view
    // shows the store unsorted and unfiltered.
    GtkTreePath* path = gtk_tree_path_new_from_indices(static_cast<int>(found - rows.begin()), -1);
    gtk_tree_view_row_activated(Get<GtkTreeView>(viewId), path, nullptr);
    gtk_tree_path_free(path);
  }
  // What Enter does in a list that has the focus: the row under the cursor is activated.
  static void ActivateCursorRow(GtkTreeView* view) {
    GtkTreePath* cursor = nullptr;
    // Without a cursor the path stays null and the assertion leaves the function with nothing to
    // free; otherwise the caller owns the path.
    gtk_tree_view_get_cursor(view, &cursor, nullptr);
    ASSERT_NE(cursor, nullptr) << "no row under the cursor";
    gtk_tree_view_row_activated(view, cursor, gtk_tree_view_get_column(view, 0));
    gtk_tree_path_free(cursor);
  }
  // Returns an empty string when no row is selected. It relies on the list allowing a single
  // selection, which gtk_tree_selection_get_selected requires.
  std::string SelectedRow(const char* viewId) {
    GtkTreeModel* model = nullptr;
    GtkTreeIter row;
    if (!gtk_tree_selection_get_selected(gtk_tree_view_get_selection(Get<GtkTreeView>(viewId)), &model, &row)) {
      return "";
    }
    gchar* text = nullptr;
    gtk_tree_model_get(model, &row, 0, &text, -1);
    std::string result = text;
    g_free(text);
    return result;
  }
  std::string AffixText() { return TextViewText("affixesDialogTextView"); }
  // Replaces the whole text rather than adding to it, and so discards what the dialog offered.
  void TypeAffixes(const std::string& text) {
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(Get<GtkTextView>("affixesDialogTextView")), text.c_str(), -1);
  }
  // Return delivered to a text view as the keyboard would deliver it; true when consumed.
  bool PressReturn(const char* textViewId = "affixesDialogTextView") {
    GtkWidget* view = GTK_WIDGET(Get<GtkTextView>(textViewId));
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    // gdk_event_free releases the event's window, so the event needs a reference of its own;
    // otherwise it would drop the one the view relies on. The view must be realised by then, or it
    // has no window.
    event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(view)));
    event->key.keyval = GDK_KEY_Return;
    event->key.time = GDK_CURRENT_TIME;
    // An event made by hand names no device, while a real key press carries the keyboard of its
    // seat.
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
    const bool consumed = gtk_widget_event(view, event);
    gdk_event_free(event);
    return consumed;
  }

  // As a member it exists before SetUp starts the program, so the preferences go to this temporary
  // home and ReadConfig can read them back.
  testing::TemporaryHome home;
};

TEST_F(WordDiscoveryOptionsTest, EachRadioOptionMarksTheWorkAndSavesItsKeyAtOnce) {
  struct Case {
    const char* other;
    const char* first;
    const char* key;
  };
  // The button called other is off at the start, so activating it is a real change; the one called
  // first then switches the option back.
  for (const Case& option : {Case{"countWordOnlyOnceRadioButton", "countWordEachTimeRadioButton", "countallwords"},
                             Case{"affixesSeparateWordsRadioButton", "affixesExcludedRadioButton", "excludeaffixes"}}) {
    SCOPED_TRACE(option.key);
    // The flags left by the first option would otherwise satisfy the checks of the second.
    program.ClearChangeFlags();
    Activate(option.other);
    EXPECT_TRUE(Analysis().dataChanged);
    EXPECT_TRUE(Analysis().teachingOrderChanged);
    // The file is read while the program still runs, which shows that saving does not wait for the
    // exit. The newline in the search makes the whole value match.
    EXPECT_NE(home.ReadConfig().find(std::string(option.key) + " = 0\n"), std::string::npos);
    Activate(option.first);
    EXPECT_NE(home.ReadConfig().find(std::string(option.key) + " = 1\n"), std::string::npos);
  }
}

TEST_F(WordDiscoveryOptionsTest, DiacriticOptionReclassifiesCharactersAndKeepsTheWords) {
  // The last letter of the first word is an "e" followed by a combining acute, which counts as one
  // character until the option is switched on.
  LoadText("cafe" + kAcute + " ok");
  const std::vector<std::string> words = Words();
  ASSERT_TRUE(Analysis().words.contains("cafe" + kAcute));

  Activate("separateDiacriticsCheckButton");
  EXPECT_TRUE(Analysis().separateCombDiacritics);
  EXPECT_TRUE(Analysis().dataChanged);
  EXPECT_TRUE(Analysis().teachingOrderChanged);
  // A reference to the list itself, so the checks after the option is switched off see the new
  // contents without fetching it again.
  const auto& forming = Analysis().wordFormChars;
  EXPECT_NE(std::find(forming.begin(), forming.end(), kAcute), forming.end());
  EXPECT_EQ(std::find(forming.begin(), forming.end(), "e" + kAcute), forming.end());
  // The mark becomes a character of its own but still forms words, so no word is cut by it.
  EXPECT_EQ(Words(), words);
  EXPECT_NE(home.ReadConfig().find("separatecombdia = 1\n"), std::string::npos);

  // Activate can only switch a button on.
  gtk_toggle_button_set_active(Get<GtkToggleButton>("separateDiacriticsCheckButton"), FALSE);
  EXPECT_FALSE(Analysis().separateCombDiacritics);
  EXPECT_NE(std::find(forming.begin(), forming.end(), "e" + kAcute), forming.end());
  EXPECT_NE(home.ReadConfig().find("separatecombdia = 0\n"), std::string::npos);
}

TEST_F(WordDiscoveryOptionsTest, MovingAMarkToTheBreakingListRecountsTheWords) {
  // Set before loading, so that the mark gets an entry of its own in the word-forming list and can
  // be moved without its letter.
  Analysis().separateCombDiacritics = true;
  LoadText("ab" + kAcute + "a, ba");
  // One word divided by hand is enough to bring up the question, whose text then counts 1 word.
  Analysis().words.at("ba").manual = true;

  DialogWatch reprocessing("Reprocessing texts");
  std::vector<std::string> shownBreaks, shownForms;
  std::string selected, question;
  // The answer is only registered here; it runs when the click below opens the dialog. The
  // captured variables are filled by the time Click returns.
  AnswerDialog("Word-Breaking Characters", [&](Gtk::Dialog& dialog) {
    shownBreaks = BreakRows();
    DoubleClick("wordFormTreeView", "wordFormListStore", kCircledAcute);
    shownForms = FormRows();
    selected = SelectedRow("wordBreakTreeView");
    // The hand-divided word is lost only once the user says so.
    AnswerDialog("Hand-made word divisions", [&](Gtk::Dialog& asked) {
      question = gtk_label_get_text(Get<GtkLabel>("simpleYNQuestionLabel"));
      asked.response(kOk);
    });
    // The question follows the OK, so its answer had to be registered before this response.
    dialog.response(kOk);
  });
  Click("wordBreakingCharsButton");
  EXPECT_EQ(question, "Reprocessing the texts discards the 1 words you divided or excluded by hand. Continue?");

  EXPECT_EQ(shownBreaks, std::vector<std::string>{","});  // never the space nor the no-break space
  EXPECT_EQ(std::find(shownForms.begin(), shownForms.end(), kCircledAcute), shownForms.end());
  EXPECT_EQ(selected, kCircledAcute);
  EXPECT_EQ(reprocessing.Seen(), 1);
  const auto& breaking = Analysis().wordBreakChars;
  // The space, the no-break space, the comma and the moved mark make at least four. The first two
  // lead the stored list although the dialog did not show them.
  ASSERT_GE(breaking.size(), 4U);
  EXPECT_EQ(std::vector<std::string>(breaking.begin(), breaking.begin() + 2),
            (std::vector<std::string>{" ", "\u00A0"}));
  EXPECT_NE(std::find(breaking.begin(), breaking.end(), kAcute), breaking.end());  // stored without the circle
  // The text was read as two words before the move. With the mark breaking words, the first falls
  // into "ab" and "a", while "ba" stays.
  EXPECT_EQ(Words(), (std::vector<std::string>{"ab", "a", "ba"}));
  // Reprocessing builds the word anew, which is the loss that the question warned of.
  EXPECT_FALSE(Analysis().words.at("ba").manual);
  EXPECT_TRUE(Analysis().dataChanged);
}

// No to the question keeps every word as the user made it, and the lists as they were.
TEST_F(WordDiscoveryOptionsTest, NoBeforeReprocessingKeepsTheHandMadeWordsAndTheLists) {
  LoadText("ab-ba cd");
  // An excluded word counts as hand-made just as a divided one does, and brings up the same
  // question.
  Analysis().words.at("cd").exclude = true;
  Analysis().words.at("cd").markupForm = "<span foreground=\"gray\">cd</span>";
  const std::vector<std::string> breaksBefore = Analysis().wordBreakChars;
  const std::vector<std::string> formsBefore = Analysis().wordFormChars;
  DialogWatch reprocessing("Reprocessing texts");
  int asked = 0;
  AnswerDialog("Word-Breaking Characters", [&](Gtk::Dialog& dialog) {
    // With the hyphen forming words, "ab-ba" would become one word, so a reprocessing that ran in
    // spite of the answer would show in the word list.
    DoubleClick("wordBreakTreeView", "wordBreakListStore", "-");
    AnswerDialog("Hand-made word divisions", [&](Gtk::Dialog& question) {
      ++asked;
      // Closing the question's window, rather than pressing a button, has to count as No.
      question.response(GTK_RESPONSE_DELETE_EVENT);
    });
    dialog.response(kOk);
  });
  Click("wordBreakingCharsButton");

  // Exactly one: the question appears, and a refusal does not bring it up again.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(reprocessing.Seen(), 0);
  EXPECT_TRUE(Analysis().words.at("cd").exclude);
  EXPECT_EQ(Words(), (std::vector<std::string>{"ab", "ba", "cd"}));
  EXPECT_EQ(Analysis().wordBreakChars, breaksBefore);
  EXPECT_EQ(Analysis().wordFormChars, formsBefore);
  EXPECT_FALSE(Analysis().dataChanged);
}

TEST_F(WordDiscoveryOptionsTest, WordBreakDialogWithoutARealChangeReportsNothing) {
  LoadText("b, a. c");
  const std::vector<std::string> breaksBefore = Analysis().wordBreakChars;
  const std::vector<std::string> formsBefore = Analysis().wordFormChars;
  DialogWatch reprocessing("Reprocessing texts");

  // Moving an entry over and back again, then OK: the lists come back sorted, but unchanged.
  AnswerDialog("Word-Breaking Characters", [&](Gtk::Dialog& dialog) {
    // The comma ends in the list it started from, so the two moves cancel out.
    DoubleClick("wordBreakTreeView", "wordBreakListStore", ",");
    DoubleClick("wordFormTreeView", "wordFormListStore", ",");
    dialog.response(kOk);
  });
  Click("wordBreakingCharsButton");
  EXPECT_EQ(reprocessing.Seen(), 0);
  EXPECT_FALSE(Analysis().dataChanged);
  // The text has "b" before "a", yet the list is now in alphabetical order. The comparison that
  // decides on reprocessing must therefore ignore order, or this OK would count as a change.
  EXPECT_EQ(Analysis().wordFormChars, (std::vector<std::string>{"a", "b", "c"}));

  // A move then Cancel leaves both lists as they were, in their old order.
  Analysis().wordBreakChars = breaksBefore;
  // The confirmed dialog above sorted the lists. Putting the earlier order back lets the checks
  // below notice a Cancel that sorts them.
  Analysis().wordFormChars = formsBefore;
  AnswerDialog("Word-Breaking Characters", [&](Gtk::Dialog& dialog) {
    DoubleClick("wordFormTreeView", "wordFormListStore", "a");
    dialog.response(Gtk::RESPONSE_CANCEL);
  });
  Click("wordBreakingCharsButton");
  EXPECT_EQ(reprocessing.Seen(), 0);
  EXPECT_EQ(Analysis().wordBreakChars, breaksBefore);
  EXPECT_EQ(Analysis().wordFormChars, formsBefore);
  EXPECT_FALSE(Analysis().dataChanged);
}

TEST_F(WordDiscoveryOptionsTest, RefusedAffixListComesBackAsTypedAndReturnConfirmsTheCorrection) {
  LoadText("reworking ring");
  DialogWatch reprocessing("Reprocessing texts");
  // Both start with the opposite of the expected result, so the checks fail if the dialog answers
  // do not run.
  bool returnConsumed = false, letterConsumed = true;
  std::string textAfterRefusal;
  AnswerDialog("Affixes", [&](Gtk::Dialog& dialog) {
    // "a-b" has its hyphen in the middle and is neither a prefix nor a suffix, which makes the
    // whole list refused, the valid "RE-" included.
    TypeAffixes("  RE- a-b ");
    dialog.response(kOk);
  });
  AnswerDialog("Error", [&](Gtk::Dialog& error) {
    // The dialog opens a second time after the error, and needs a second answer, registered before
    // the error is closed.
    AnswerDialog("Affixes", [&](Gtk::Dialog& dialog) {
      textAfterRefusal = AffixText();
      TypeAffixes("RE- -ing");
      // A bare event with just a type and a key, handed straight to the handler. A letter must
      // come back unconsumed, or it could not be typed into the text.
      GdkEventKey letter{};
      letter.type = GDK_KEY_PRESS;
      letter.keyval = GDK_KEY_x;
      letterConsumed = program.Window().TheAffixesDialog().on_keyPress(&letter);
      bool responded = false;
      // Records whether Return by itself confirmed the dialog, apart from whether the key was
      // consumed.
      auto response = dialog.signal_response().connect([&](int) { responded = true; });
      returnConsumed = PressReturn();
      // The connection captures a variable of this block, so it must be gone before the block
      // ends.
      response.disconnect();
      if (!responded) dialog.response(Gtk::RESPONSE_CANCEL);  // so that a failing test still ends
    });
    error.response(Gtk::RESPONSE_OK);
  });
  Click("editAffixesButton");

  // The spaces and the capitals are still there: the dialog gives back the typed text, not a
  // cleaned-up list.
  EXPECT_EQ(textAfterRefusal, "  RE- a-b ");
  EXPECT_FALSE(letterConsumed);
  EXPECT_TRUE(returnConsumed);
  EXPECT_FALSE(gtk_widget_get_visible(GTK_WIDGET(Get<GtkDialog>("affixesDialog"))));
  // One reprocessing for the two rounds, since the refused list did not start any.
  EXPECT_EQ(reprocessing.Seen(), 1);
  // The capitals typed in "RE-" are lowered when the list is accepted.
  EXPECT_EQ(Analysis().affixes, (std::vector<std::string>{"re-", "-ing"}));
  // Both affixes come off "reworking" and leave "work"; "ring" loses just its suffix and keeps the
  // single letter "r".
  EXPECT_EQ(Analysis().words.at("reworking").affixForm, "re- work -ing");
  EXPECT_EQ(Analysis().words.at("ring").affixForm, "r -ing");
  EXPECT_STREQ(gtk_label_get_text(Get<GtkLabel>("affixList")), "re- -ing");
  EXPECT_TRUE(
      gtk_style_context_has_class(gtk_widget_get_style_context(GTK_WIDGET(Get<GtkLabel>("affixList"))), "vernacular"));
  EXPECT_TRUE(Analysis().dataChanged);
}

TEST_F(WordDiscoveryOptionsTest, CancelAfterARefusedAffixListKeepsTheOldList) {
  LoadText("reworking");
  // Set directly, without the dialog, so dataChanged stays false and the last check speaks for the
  // dialog alone.
  Analysis().affixes = {"re-"};
  DialogWatch reprocessing("Reprocessing texts");
  std::string offered;
  AnswerDialog("Affixes", [&](Gtk::Dialog& dialog) {
    offered = AffixText();
    // Each affix is valid by itself; the list is refused because the same one stands in it twice.
    TypeAffixes("re- re-");
    dialog.response(kOk);
  });
  AnswerDialog("Error", [&](Gtk::Dialog& error) {
    // Cancel in the reopened dialog drops the refused text as well, so the list from before the
    // first dialog remains.
    AnswerDialog("Affixes", [&](Gtk::Dialog& dialog) { dialog.response(Gtk::RESPONSE_CANCEL); });
    error.response(Gtk::RESPONSE_OK);
  });
  Click("editAffixesButton");

  EXPECT_EQ(offered, "re-");
  EXPECT_EQ(Analysis().affixes, std::vector<std::string>{"re-"});
  EXPECT_EQ(reprocessing.Seen(), 0);
  EXPECT_FALSE(Analysis().dataChanged);
}

TEST_F(WordDiscoveryOptionsTest, AnEmptyTextConfirmsAnEmptyListAndTheLabelSaysSo) {
  LoadText("reworking");
  Analysis().affixes = {"re-"};
  // Applies the prefix to the loaded word beforehand, so that the undivided form checked at the
  // end has to come from the reprocessing.
  Analysis().ProcessAffixes();
  program.Window().UpdateAffixList();
  DialogWatch reprocessing("Reprocessing texts");
  AnswerDialog("Affixes", [&](Gtk::Dialog& dialog) {
    // Spaces and a line break hold no affix. This counts as an empty list, not as a refused one,
    // so no error dialog is expected.
    TypeAffixes(" \n ");
    dialog.response(kOk);
  });
  Click("editAffixesButton");

  EXPECT_TRUE(Analysis().affixes.empty());
  EXPECT_EQ(reprocessing.Seen(), 1);
  EXPECT_EQ(Analysis().words.at("reworking").affixForm, "reworking");
  GtkWidget* label = GTK_WIDGET(Get<GtkLabel>("affixList"));
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(label)), "empty");
  // The word "empty" belongs to the interface and not to the language studied, so it must lose the
  // vernacular font that a real list has.
  EXPECT_FALSE(gtk_style_context_has_class(gtk_widget_get_style_context(label), "vernacular"));
}

TEST_F(WordDiscoveryOptionsTest, RefusedDigraphListComesBackAsTypedAndEnterConfirmsItInTypedOrder) {
  Analysis().digraphs = {"ng"};
  std::string offered, textAfterRefusal, refusal;
  bool returnConsumed = false;
  AnswerDialog("Digraphs", [&](Gtk::Dialog& dialog) {
    offered = TextViewText("digraphsDialogTextView");
    // "ch" is valid, but "c" and "h" have one character each, and a digraph needs at least two.
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(Get<GtkTextView>("digraphsDialogTextView")), "ch c h", -1);
    dialog.response(kOk);
  });
  AnswerDialog("Error", [&](Gtk::Dialog& error) {
    refusal = gtk_label_get_text(Get<GtkLabel>("simpleMessageLabel"));
    AnswerDialog("Digraphs", [&](Gtk::Dialog& dialog) {
      textAfterRefusal = TextViewText("digraphsDialogTextView");
      gtk_text_buffer_set_text(gtk_text_view_get_buffer(Get<GtkTextView>("digraphsDialogTextView")), " NGW ng ", -1);
      bool responded = false;
      auto response = dialog.signal_response().connect([&](int) { responded = true; });
      // The second text view goes through the same key path as the affix dialog, so Return has to
      // confirm here too instead of adding a line.
      returnConsumed = PressReturn("digraphsDialogTextView");
      response.disconnect();
      if (!responded) dialog.response(Gtk::RESPONSE_CANCEL);  // so that a failing test still ends
    });
    error.response(Gtk::RESPONSE_OK);
  });
  Click("digraphsButton");

  EXPECT_EQ(offered, "ng");
  EXPECT_EQ(refusal,
            "All digraphs must have at least two characters,\nmust be separated by spaces, and must be unique.\n\n"
            "Please try again.");
  EXPECT_EQ(textAfterRefusal, "ch c h");
  EXPECT_TRUE(returnConsumed);
  EXPECT_FALSE(gtk_widget_get_visible(GTK_WIDGET(Get<GtkDialog>("digraphsDialog"))));
  // Lowered to small letters and without the outer spaces, but in typed order: an alphabetical
  // sort would put "ng" before "ngw".
  EXPECT_EQ(Analysis().digraphs, (std::vector<std::string>{"ngw", "ng"}));
  EXPECT_TRUE(Analysis().dataChanged);
  EXPECT_TRUE(Analysis().teachingOrderChanged);
}

TEST_F(WordDiscoveryOptionsTest, DigraphsDialogChangesNothingWhenCancelledOrConfirmedUntouched) {
  Analysis().digraphs = {"ngw", "ng"};
  // Two rounds on the same list: Cancel after the text was emptied, then OK on the untouched text.
  // The first must leave the list whole for the second to start from.
  for (const int answer : {static_cast<int>(Gtk::RESPONSE_CANCEL), kOk}) {
    AnswerDialog("Digraphs", [&](Gtk::Dialog& dialog) {
      if (answer == Gtk::RESPONSE_CANCEL) {
        gtk_text_buffer_set_text(gtk_text_view_get_buffer(Get<GtkTextView>("digraphsDialogTextView")), "", -1);
      }
      dialog.response(answer);
    });
    Click("digraphsButton");
    // Still in the order given, so an OK without an edit does not rearrange the list either.
    EXPECT_EQ(Analysis().digraphs, (std::vector<std::string>{"ngw", "ng"})) << answer;
    EXPECT_FALSE(Analysis().dataChanged) << answer;
    EXPECT_FALSE(Analysis().teachingOrderChanged) << answer;
  }
}

// An access key that two controls share only moves the focus between them, so each control of the
// page, its tabs and the menu bar need keys of their own, and so does each control of every dialog,
// in each built-in language.
TEST_F(WordDiscoveryOptionsTest, EveryAccessKeyOfThePageAndOfEachDialogReachesOneControlInEachLanguage) {
  // Every language item of the Configure menu: the built-in two and the listed ones.
  GList* items = gtk_container_get_children(GTK_CONTAINER(Get<GtkMenu>("configureMenu")));
  std::vector<GtkMenuItem*> languages;
  // The first two entries of the menu are not languages, so the walk starts at the third.
  for (GList* item = g_list_nth(items, 2); item != nullptr; item = item->next) {
    languages.push_back(GTK_MENU_ITEM(item->data));
  }
  // Frees the list but not the menu items, which belong to the menu and stay valid for the loop
  // below.
  g_list_free(items);
  // Guards against an empty or shortened language list, with which the loop would pass without
  // checking much.
  EXPECT_GE(languages.size(), 7u);
  for (GtkMenuItem* item : languages) {
    gtk_menu_item_activate(item);
    // The dialogs are first built in the first listed language, then switched with the rest.
    program.Builder().BuildAll();
    Flush();
    const std::string language = gtk_menu_item_get_label(item);
    const std::multimap<guint, std::string> keys = testing::ShownAccessKeys(GTK_WIDGET(Get<GtkWindow>("mainWindow")));
    // If the search found hardly any keys, there would be nothing to share and the next check
    // would pass for no reason.
    EXPECT_GT(keys.size(), 10u) << language;
    EXPECT_EQ(testing::SharedAccessKeys(keys), "") << language << " main window";
    // The builder returns a list that the caller frees; the objects in it remain the builder's.
    GSList* objects = gtk_builder_get_objects(program.Builder().gobj());
    for (GSList* object = objects; object != nullptr; object = object->next) {
      if (!GTK_IS_DIALOG(object->data)) continue;
      GtkWidget* dialog = GTK_WIDGET(object->data);
      const std::string id = gtk_buildable_get_name(GTK_BUILDABLE(dialog));
      // The search covers shown controls, so the dialog is shown without being run. This also
      // shows controls that are normally hidden, and their keys must differ too.
      gtk_widget_show_all(dialog);
      Flush();
      EXPECT_EQ(testing::SharedAccessKeys(testing::ShownAccessKeys(dialog)), "") << language << " " << id;
      // Hidden again before the next one, so that the dialogs do not pile up over the languages.
      gtk_widget_hide(dialog);
    }
    g_slist_free(objects);
  }
}

// The label shows the lines that the affix list is broken into, and no others.
TEST_F(WordDiscoveryOptionsTest, AffixLabelShowsTheListOnTheLinesItIsBrokenInto) {
  // Wide letters, so that a line of the list is wider than forty average characters.
  Analysis().affixes = {"mmmmw-", "mmmmx-", "mmmmy-", "mmmmz-", "-mmmmw", "-mmmmx", "-mmmmy", "-mmmmz"};
  program.Window().UpdateAffixList();
  Flush();
  GtkLabel* label = Get<GtkLabel>("affixList");
  // Five affixes fit on the first line and the remaining three follow after a line break that is
  // part of the label's text.
  EXPECT_STREQ(gtk_label_get_text(label), "mmmmw- mmmmx- mmmmy- mmmmz- -mmmmw\n-mmmmx -mmmmy -mmmmz");
  // One line break makes two lines. A third would mean that the label wrapped the text again at a
  // width of its own.
  EXPECT_EQ(pango_layout_get_line_count(gtk_label_get_layout(label)), 2);
}

// Enter moves the entry under the cursor, and the cursor then stands on the entry that followed it,
// so that Enter after Enter moves entry after entry.
TEST_F(WordDiscoveryOptionsTest, EnterMovesEntryAfterEntryOfAWordBreakList) {
  // Three letters, so that one is left over after two moves and both lists have something to show.
  LoadText("abc");
  const std::vector<std::string> breaksBefore = Analysis().wordBreakChars;
  const std::vector<std::string> formsBefore = Analysis().wordFormChars;
  std::vector<std::string> shownBreaks, shownForms;
  AnswerDialog("Word-Breaking Characters", [&](Gtk::Dialog& dialog) {
    GtkTreeView* forming = Get<GtkTreeView>("wordFormTreeView");
    gtk_widget_grab_focus(GTK_WIDGET(forming));
    GtkTreePath* first = gtk_tree_path_new_first();
    // Puts the cursor on "a" without starting an edit. The view keeps its own copy of the path,
    // which can be freed at once.
    gtk_tree_view_set_cursor(forming, first, nullptr, FALSE);
    gtk_tree_path_free(first);
    ActivateCursorRow(forming);
    // The same call as before, with no new cursor set: it moves "b" only if the cursor went on to
    // the following entry when "a" left the list.
    ActivateCursorRow(forming);
    // Read before the response, because the moves exist in the dialog's lists alone until they are
    // confirmed.
    shownBreaks = BreakRows();
    shownForms = FormRows();
    dialog.response(GTK_RESPONSE_CANCEL);
  });
  Click("wordBreakingCharsButton");

  EXPECT_EQ(shownBreaks, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(shownForms, std::vector<std::string>{"c"});
  // Cancelled: the moves are forgotten.
  EXPECT_EQ(Analysis().wordBreakChars, breaksBefore);
  EXPECT_EQ(Analysis().wordFormChars, formsBefore);
  EXPECT_FALSE(Analysis().dataChanged);
}

}  // namespace
}  // namespace boravin
