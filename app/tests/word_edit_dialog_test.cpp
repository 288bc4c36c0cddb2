// The word edit in a real window: a double-click on a word opens its dialog with the concordance,
// refused divisions bring the dialog back, and an exclusion or a division is stored and shown.
#include "analysis/ui/word_edit_dialog.h"

#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/core/word_division.h"
#include "app/tests/gui_test_support.h"
#include "app/ui/boravin.h"

namespace boravin {
namespace {

using testing::AnswerDialog;
using testing::Flush;

// The window title by which AnswerDialog picks out the word edit dialog, as opposed to the
// messages and questions that come after it.
constexpr const char* kTitle = "Edit Word";
// The answer that declines the significant-change question. The last refused attempt uses it and
// expects the edit dialog back with no further message.
constexpr int kNoResponse = 2;

// One line of the concordance, split around the word. The defaulted comparison lets a test check
// the whole list, order included, in one expectation.
struct ConcordanceRow {
  std::string before, occurrence, after;
  bool operator==(const ConcordanceRow&) const = default;
};

// What the word list store shows for one word.
struct WordRow {
  // Column 0 of the store. It carries a leading zero-width space that the record's own markupForm
  // lacks.
  std::string markup;
  int count = 0;
};

// Drives the real dialog from answers prepared in advance. Activate blocks until the edit is over,
// so each test must register its AnswerDialog handler before it opens the dialog. Expectations
// inside a handler see the open dialog, and those after Activate see what was stored.
class WordEditDialogTest : public testing::ProgramWindowTest {
 protected:
  void SetUp() override {
    testing::StartToolkitInProgramFolder();
    // The interface must exist first: BuildMainWindow uses the builder, the handler and the
    // message dialogs that BuildInterface creates.
    program.BuildInterface();
    program.BuildMainWindow();
    WordAnalysis& analysis = Analysis();
    // The tests depend on this text. "dog" occurs three times, once as "Dog" and once beside a
    // tab, while "hotdog" contains it without being an occurrence. Changing a line changes the
    // counts and concordance rows expected below.
    const std::vector<std::string> lines = {"the big dog ran far away", "Dog\tdog hotdog", "reworking is far"};
    analysis.fileNames = {"stories.txt"};
    analysis.fileLines = {lines};
    analysis.FindWords(lines);
    // The words must be found and their affixes processed before the list is filled, because the
    // tests look up list rows and compare their markup.
    analysis.ProcessAffixes();
    program.Window().UpdateWordList();
    // Cleared after the preparation, so that a flag found set later in a test comes from the edit
    // itself.
    program.ClearChangeFlags();
    Flush();
    // A dialog that no answer ends would hang the test: it fails instead.
    watchdog_ = Glib::signal_timeout().connect_seconds(
        [this] {
          ADD_FAILURE() << "the word edit dialog did not end";
          program.Window().TheWordEditDialog().Dialog().response(GTK_RESPONSE_CANCEL);
          // Returning false removes the timer, so the failure is reported once and not every ten
          // seconds.
          return false;
        },
        10);
  }
  // The timer's callback captures this fixture, so it must not fire once the test is over.
  void TearDown() override { watchdog_.disconnect(); }

  GtkTextView* DivisionField() { return Get<GtkTextView>("divideWordTextView"); }
  void Type(const std::string& text) {
    // A length of -1 makes GTK read up to the terminating zero. The call replaces the whole text
    // and leaves the cursor at the end, where later key presses insert.
    gtk_text_buffer_set_text(Get<GtkTextBuffer>("divideWordTextBuffer"), text.c_str(), -1);
  }
  std::string Field() { return TextViewText("divideWordTextView"); }
  std::string LabelText(const char* id) { return gtk_label_get_text(Get<GtkLabel>(id)); }
  void TickExclusion(bool ticked) {
    gtk_toggle_button_set_active(Get<GtkToggleButton>("excludeWordCheckButton"), ticked);
  }
  // Sends a key straight to the division field, whatever widget has the focus. The field needs its
  // GDK window, so call this while the dialog is open.
  void PressKey(guint keyval) {
    GtkWidget* field = GTK_WIDGET(DivisionField());
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    // Freeing the event releases its window, so the event must hold a reference of its own.
    // Without it, gdk_event_free would drop a reference that belongs to the field.
    event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(field)));
    event->key.keyval = keyval;
    // GTK expects a key event to name its device and warns about one that has none.
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
    gtk_widget_event(field, event);
    gdk_event_free(event);
  }
  // A message or question the program must show, and the answer to it.
  struct Reply {
    std::string title, text;
    int response;
  };
  // One confirmed division and what it draws before the dialog comes back.
  struct Attempt {
    std::string typed;
    std::vector<Reply> replies;
  };
  using Attempts = std::shared_ptr<const std::vector<Attempt>>;

  // Answers the dialog with each attempt in turn, each time checking that the field shows the stored
  // form again, and cancels it after the last.
  void PlayAttempts(Attempts attempts, size_t next, std::string stored) {
    // The handler runs after this method has returned, so it captures copies. The shared pointer
    // keeps the list of attempts alive through the whole chain of handlers.
    AnswerDialog(kTitle, [this, attempts, next, stored](Gtk::Dialog& dialog) {
      ++runs_;
      EXPECT_EQ(Field(), stored);
      // One opening more than there are attempts: the last one checks the stored form once more,
      // then ends the edit.
      if (next == attempts->size()) {
        dialog.response(GTK_RESPONSE_CANCEL);
        return;
      }
      Type((*attempts)[next].typed);
      dialog.response(WordEditDialog::kOkResponse);
      // Registers the answer to whatever the program shows next, before this handler gives control
      // back.
      PlayReplies(attempts, next, 0, stored);
    });
  }
  void PlayReplies(Attempts attempts, size_t attempt, size_t reply, std::string stored) {
    const std::vector<Reply>& replies = (*attempts)[attempt].replies;
    // All replies of this attempt are given, so the edit dialog should return. For "- -", replies
    // 0 and 1 are answered, index 2 equals the size, and PlayAttempts goes on with the next
    // attempt. An attempt without replies would pass straight through here.
    if (reply == replies.size()) return PlayAttempts(attempts, attempt + 1, stored);
    AnswerDialog(replies[reply].title, [this, attempts, attempt, reply, stored](Gtk::Dialog& dialog) {
      const Reply& expected = (*attempts)[attempt].replies[reply];
      // Questions and messages are separate dialogs with separate labels, so comparing the GTK
      // objects tells which label holds the text.
      const bool question = dialog.gobj() == program.Question().Dialog().gobj();
      EXPECT_EQ(LabelText(question ? "simpleYNQuestionLabel" : "simpleMessageLabel"), expected.text);
      dialog.response(expected.response);
      PlayReplies(attempts, attempt, reply + 1, stored);
    });
  }

  // Double-clicks the word's row, as the user would; returns when the edit is over.
  void Activate(const std::string& word) {
    GtkTreeView* view = Get<GtkTreeView>("wordListTreeView");
    GtkTreeModel* model = gtk_tree_view_get_model(view);
    GtkTreeIter row;
    for (bool more = gtk_tree_model_get_iter_first(model, &row); more; more = gtk_tree_model_iter_next(model, &row)) {
      gchar* shown = nullptr;
      // Column 2 holds the plain word, without markup. The string is a copy that must be freed, so
      // the comparison is made before g_free.
      gtk_tree_model_get(model, &row, 2, &shown, -1);
      const bool found = word == shown;
      g_free(shown);
      if (!found) continue;
      GtkTreePath* path = gtk_tree_model_get_path(model, &row);
      // Emits the signal that a double-click on a row emits. The handler runs inside this call,
      // which is why Activate returns after the edit.
      gtk_tree_view_row_activated(view, path, gtk_tree_view_get_column(view, 0));
      gtk_tree_path_free(path);
      return;
    }
    // FAIL returns from the function, which works here because Activate returns nothing.
    FAIL() << "no row for " << word;
  }
  // The word's row as the word list shows it.
  WordRow ListRow(const std::string& word) {
    // Reads the model again on each call, so a result taken before an edit is a copy that can be
    // compared with one taken after it.
    GtkTreeModel* store = gtk_tree_view_get_model(Get<GtkTreeView>("wordListTreeView"));
    GtkTreeIter row;
    for (bool more = gtk_tree_model_get_iter_first(store, &row); more; more = gtk_tree_model_iter_next(store, &row)) {
      gchar* markup = nullptr;
      gchar* shown = nullptr;
      WordRow result;
      gtk_tree_model_get(store, &row, 0, &markup, 1, &result.count, 2, &shown, -1);
      result.markup = markup;
      const bool found = word == shown;
      g_free(markup);
      g_free(shown);
      if (found) return result;
    }
    // FAIL cannot be used in a function that returns a value, so the failure is recorded and an
    // empty row handed back.
    ADD_FAILURE() << "no list row for " << word;
    return {};
  }
  // Reads the store, not the dialog, so it also works once the dialog has ended, as the label test
  // does.
  std::vector<ConcordanceRow> ConcordanceRows() {
    GtkTreeModel* store = Get<GtkTreeModel>("concordanceListStore");
    std::vector<ConcordanceRow> rows;
    GtkTreeIter row;
    for (bool more = gtk_tree_model_get_iter_first(store, &row); more; more = gtk_tree_model_iter_next(store, &row)) {
      gchar* fields[3] = {};
      gtk_tree_model_get(store, &row, 0, &fields[0], 1, &fields[1], 2, &fields[2], -1);
      rows.push_back({fields[0], fields[1], fields[2]});
      for (gchar* field : fields) g_free(field);
    }
    return rows;
  }
  // Checks that an edit left no trace: record, list markup, both change flags and the hidden
  // dialog. The flags prove something because SetUp cleared them.
  void ExpectUntouched(const std::string& word, const WordRecord& before, const WordRow& rowBefore) {
    EXPECT_EQ(Analysis().words.at(word), before);
    EXPECT_EQ(ListRow(word).markup, rowBefore.markup);
    EXPECT_FALSE(Analysis().dataChanged);
    EXPECT_FALSE(Analysis().teachingOrderChanged);
    EXPECT_FALSE(program.Window().TheWordEditDialog().Dialog().get_visible());
  }

  int runs_ = 0;  // how often the edit dialog was answered
  sigc::connection watchdog_;
};

TEST_F(WordEditDialogTest, DoubleClickShowsTheWordAndItsConcordanceAndCancelChangesNothing) {
  // Copied, since a reference into the word map would follow the change it is meant to detect.
  const WordRecord before = Analysis().words.at("dog");
  const WordRow rowBefore = ListRow("dog");
  AnswerDialog(kTitle, [this](Gtk::Dialog& dialog) {
    EXPECT_EQ(LabelText("wordEditDialogLabel"), "Indicate how you want to analyze the word: 'dog'");
    // The count matches the three rows below. Context is shortened at a word boundary and keeps
    // the space there: the first row leaves out "the" and "away", and the second stops before
    // "hotdog".
    EXPECT_EQ(LabelText("wordConcordanceLabel"), "Concordance of the word: dog (3 occurrences)");
    // The whole-word test skips "hotdog"; capitals are listed as they stand; a tab becomes a space.
    EXPECT_EQ(ConcordanceRows(), (std::vector<ConcordanceRow>{
                                     {"big ", "dog", " ran far "}, {"", "Dog", " dog "}, {"Dog ", "dog", " hotdog"}}));
    EXPECT_EQ(Field(), "dog");
    EXPECT_TRUE(gtk_style_context_has_class(gtk_widget_get_style_context(GTK_WIDGET(DivisionField())), "vernacular"));
    // g_object_get hands out a copy of the description, which the test must free.
    PangoFontDescription* font = nullptr;
    g_object_get(Get<GObject>("wordConcordWordCellRenderer"), "font-desc", &font, nullptr);
    EXPECT_TRUE(pango_font_description_equal(font, program.Window().Renderer().VernFontDesc().gobj()));
    pango_font_description_free(font);
    // Whatever was ticked or typed, Cancel drops it.
    TickExclusion(true);
    // Differs from the stored "dog", so a Cancel that stored it would be caught by
    // ExpectUntouched.
    Type("do -g");
    dialog.response(GTK_RESPONSE_CANCEL);
  });
  Activate("dog");
  ExpectUntouched("dog", before, rowBefore);
}

TEST_F(WordEditDialogTest, RefusedDivisionsBringTheDialogBackFromTheStoredRecord) {
  const WordRecord before = Analysis().words.at("hotdog");
  const WordRow rowBefore = ListRow("hotdog");
  const std::string invalid = InvalidDivisionText();
  // Sets up the first answer alone; each handler then registers the next one while Activate is
  // running.
  PlayAttempts(
      std::make_shared<const std::vector<Attempt>>(std::vector<Attempt>{
          {" \t ", {{"Error", EmptyDivisionText(), GTK_RESPONSE_OK}}},
          // A lone hyphen draws the question first, then is refused all the same.
          {"- -",
           {{"Significant Change", SignificantChangeText({"-", "-"}, "hotdog"), SimpleYNQuestion::kYesResponse},
            {"Invalid entry", invalid, GTK_RESPONSE_OK}}},
          // Half the letters in common is similar enough to ask nothing.
          {"-dog hot", {{"Invalid entry", invalid, GTK_RESPONSE_OK}}},
          {"xyz", {{"Significant Change", SignificantChangeText({"xyz"}, "hotdog"), kNoResponse}}},
      }),
      0, "hotdog");
  Activate("hotdog");
  // Four refused attempts and the final Cancel.
  EXPECT_EQ(runs_, 5);
  ExpectUntouched("hotdog", before, rowBefore);
}

TEST_F(WordEditDialogTest, ReturnConfirmsADivisionThatIsStoredAndShownInTheRow) {
  // Kept to show that dividing a word does not alter its number of occurrences.
  const int count = ListRow("reworking").count;
  AnswerDialog(kTitle, [this](Gtk::Dialog&) {
    // Typed partly in capitals: the field keeps them, as checked below, while the stored form is
    // in lower case.
    Type("RE- work");
    PressKey(GDK_KEY_space);
    PressKey(GDK_KEY_minus);
    gtk_text_buffer_insert_at_cursor(Get<GtkTextBuffer>("divideWordTextBuffer"), "ING", -1);
    EXPECT_EQ(Field(), "RE- work -ING");
    // No response is sent here, so the Return key alone has to confirm the dialog. If it did not,
    // the watchdog would end the test.
    PressKey(GDK_KEY_Return);
  });
  Activate("reworking");
  const std::vector<std::string> morphemes = {"re-", "work", "-ing"};
  const WordRecord& record = Analysis().words.at("reworking");
  EXPECT_EQ(record.affixForm, "re- work -ing");
  EXPECT_TRUE(record.manual);
  EXPECT_FALSE(record.exclude);
  EXPECT_EQ(record.markupForm, DivisionMarkup(morphemes, ""));
  // The hyphens are gone from the shown word. They decide which parts are affixes, in gray, and
  // which is the root, in bold.
  EXPECT_EQ(ListRow("reworking").markup,
            "\u200B<span foreground=\"gray\">re</span><b>work</b><span foreground=\"gray\">ing</span>");
  EXPECT_EQ(ListRow("reworking").count, count);
  EXPECT_TRUE(Analysis().dataChanged);
  EXPECT_TRUE(Analysis().teachingOrderChanged);
  EXPECT_FALSE(program.Window().TheWordEditDialog().Dialog().get_visible());
}

// A zero-width joiner stands on both sides of each boundary, so "re" ends with one and "work" has
// one at either end. It asks for joined letter shapes although the parts lie in separate spans.
TEST_F(WordEditDialogTest, ACursiveVernacularFontPutsJoinersAtTheDivisionsBoundaries) {
  program.Window().Renderer().SetFont("Scheherazade New 16");
  program.Window().ApplyNewFont();
  AnswerDialog(kTitle, [this](Gtk::Dialog& dialog) {
    Type("re- work -ing");
    dialog.response(WordEditDialog::kOkResponse);
  });
  Activate("reworking");
  EXPECT_EQ(ListRow("reworking").markup,
            "\u200B<span foreground=\"gray\">re\u200D</span><b>\u200Dwork\u200D</b>"
            "<span foreground=\"gray\">\u200Ding</span>");
}

TEST_F(WordEditDialogTest, ConcordanceRowsFollowTheVernacularFontSize) {
  auto rowHeight = [this] {
    int height = 0;
    // Capturing height by reference is sound because Activate does not return before the handler
    // has filled it.
    AnswerDialog(kTitle, [this, &height](Gtk::Dialog& dialog) {
      Flush();
      GtkTreePath* first = gtk_tree_path_new_first();
      GdkRectangle area;
      // Without a column GTK still fills in the row's vertical position and height, and the height
      // is what is needed here.
      gtk_tree_view_get_background_area(Get<GtkTreeView>("wordConcordanceTreeView"), first, nullptr, &area);
      gtk_tree_path_free(first);
      height = area.height;
      dialog.response(GTK_RESPONSE_CANCEL);
    });
    Activate("dog");
    return height;
  };
  program.Window().Renderer().SetFont("Serif 8");
  program.Window().ApplyNewFont();
  const int small = rowHeight();
  program.Window().Renderer().SetFont("Serif 30");
  program.Window().ApplyNewFont();
  // The lambda opens the dialog again under the large font. The margin of 20 pixels keeps a small
  // difference in rounding or padding from passing as growth.
  EXPECT_GT(rowHeight(), small + 20);
}

TEST_F(WordEditDialogTest, ExclusionGraysTheWordAndADivisionBringsItBack) {
  // Set beforehand so that the expected record below also shows that excluding a word keeps this
  // mark.
  Analysis().words.at("dog").manual = true;
  AnswerDialog(kTitle, [this](Gtk::Dialog& dialog) {
    TickExclusion(true);
    EXPECT_FALSE(gtk_text_view_get_editable(DivisionField()));
    EXPECT_FALSE(gtk_text_view_get_cursor_visible(DivisionField()));
    // GTK keeps the opacity in steps of 1/255.
    EXPECT_NEAR(gtk_widget_get_opacity(GTK_WIDGET(DivisionField())), 0.5, 0.01);
    dialog.response(WordEditDialog::kOkResponse);
  });
  Activate("dog");
  // The values are the count, manual, exclude, the affix form and the markup. The affix form stays
  // "dog": exclusion changes the markup, not the division.
  EXPECT_EQ(Analysis().words.at("dog"), (WordRecord{3, true, true, "dog", "<span foreground=\"gray\">dog</span>"}));
  EXPECT_EQ(ListRow("dog").markup, "\u200B<span foreground=\"gray\">dog</span>");
  EXPECT_TRUE(Analysis().dataChanged);
  EXPECT_TRUE(Analysis().teachingOrderChanged);

  // The next opening shows the box ticked and the field closed; unticking opens it again.
  AnswerDialog(kTitle, [this](Gtk::Dialog& dialog) {
    EXPECT_TRUE(gtk_toggle_button_get_active(Get<GtkToggleButton>("excludeWordCheckButton")));
    EXPECT_FALSE(gtk_text_view_get_editable(DivisionField()));
    TickExclusion(false);
    EXPECT_TRUE(gtk_text_view_get_editable(DivisionField()));
    EXPECT_TRUE(gtk_text_view_get_cursor_visible(DivisionField()));
    EXPECT_DOUBLE_EQ(gtk_widget_get_opacity(GTK_WIDGET(DivisionField())), 1.0);
    // The field still holds "dog", so confirming stores the undivided word: exclude goes back to
    // false and the markup from gray to bold.
    dialog.response(WordEditDialog::kOkResponse);
  });
  Activate("dog");
  EXPECT_EQ(Analysis().words.at("dog"), (WordRecord{3, true, false, "dog", "<b>dog</b>"}));
  EXPECT_EQ(ListRow("dog").markup, "\u200B<b>dog</b>");
}

TEST_F(WordEditDialogTest, ConcordanceLabelMarksRightToLeftAndAWordWithoutOccurrencesClearsIt) {
  // This test calls Run directly, which lets it pass words and concordance text that the prepared
  // word list does not contain.
  WordEditDialog& dialog = program.Window().TheWordEditDialog();
  AnswerDialog(kTitle, [](Gtk::Dialog& shown) { shown.response(GTK_RESPONSE_CANCEL); });
  // A word with a markup character must still show: the label is markup.
  EXPECT_FALSE(dialog.Run("a&b", "a&b", false, "x \ta&b\t y\n\ta&b\t", true));
  EXPECT_EQ(LabelText("wordEditDialogLabel"), "Indicate how you want to analyze the word: 'a&b'");
  // The last argument of Run was true, which puts a right-to-left mark after the word. The count
  // is that of the two lines, and the tabs around each occurrence do not reach the rows.
  EXPECT_EQ(LabelText("wordConcordanceLabel"), "Concordance of the word: a&b\u200F (2 occurrences)");
  EXPECT_EQ(ConcordanceRows(), (std::vector<ConcordanceRow>{{"x ", "a&b", " y"}, {"", "a&b", ""}}));

  AnswerDialog(kTitle, [](Gtk::Dialog& shown) { shown.response(GTK_RESPONSE_CANCEL); });
  // An empty concordance must also remove the rows and label left by the previous run.
  EXPECT_FALSE(dialog.Run("zu", "zu", false, "", false));
  EXPECT_TRUE(ConcordanceRows().empty());
  EXPECT_EQ(LabelText("wordConcordanceLabel"), "");
  dialog.Hide();
}

}  // namespace
}  // namespace boravin
