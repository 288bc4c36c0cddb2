// Add Texts, the SFM dialog and Add Lexicon in a real window, every dialog answered on screen.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/filechooser.h>
#include <gtkmm/treeview.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/tests/gui_test_support.h"
#include "base/tests/temporary_folder.h"
#include "app/ui/boravin.h"

namespace boravin {
namespace {

using testing::AnswerDialog;
using testing::ChooseFiles;
using testing::FindChild;
using testing::Flush;

constexpr const char* kTextsChooser = "Choose text(s) to open...";
constexpr const char* kLexiconChooser = "Add lexicon file...";
constexpr const char* kSfmDialog = "SFM Text";
constexpr const char* kMarkerDialog = "Choose SFM marker";
constexpr const char* kNoData = "No meaningful lexicon data could be extracted from the file chosen.";

// What a choice dialog offered, and what it was answered with.
struct Choice {
  std::string label;
  std::string fileLine;  // the line under the question
  std::vector<std::string> items;
  int activeAtStart = -1;
};

class InputCommandsTest : public testing::ProgramWindowTest {
 protected:
  void SetUp() override { StartProgram(); }

  WordAnalysis& State() { return program.Window().Analysis(); }
  std::vector<std::string> FileRows() {
    std::vector<std::string> rows;
    GtkTreeModel* files = GTK_TREE_MODEL(Get<GtkListStore>("fileListStore"));
    GtkTreeIter row;
    for (bool more = gtk_tree_model_get_iter_first(files, &row); more; more = gtk_tree_model_iter_next(files, &row)) {
      gchar* name = nullptr;
      gtk_tree_model_get(files, &row, 0, &name, -1);
      rows.emplace_back(name);
      g_free(name);
    }
    return rows;
  }
  int64_t Count(const std::string& word) {
    const WordRecord* record = State().words.find(word);
    return record == nullptr ? 0 : record->count;
  }

  // Answers the next choice dialog with this title by choosing the item (OK), or cancels (absent);
  // then arms the answer to the question that follows, if any.
  void AnswerChoice(const char* title, std::optional<int> item, Choice& seen, std::function<void()> next = {}) {
    AnswerDialog(title, [item, &seen, next](Gtk::Dialog& dialog) {
      auto* list = FindChild<Gtk::ComboBoxText>(*dialog.get_content_area());
      auto* label = FindChild<Gtk::Label>(*dialog.get_content_area());
      ASSERT_NE(list, nullptr);
      ASSERT_NE(label, nullptr);
      seen.label = label->get_text();
      std::vector<Gtk::Widget*> rows = dynamic_cast<Gtk::Box&>(*label->get_parent()).get_children();
      if (rows.size() > 2) seen.fileLine = dynamic_cast<Gtk::Label&>(*rows[1]).get_text();
      seen.activeAtStart = list->get_active_row_number();
      GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(list->gobj()));
      GtkTreeIter row;
      for (bool more = gtk_tree_model_get_iter_first(model, &row); more; more = gtk_tree_model_iter_next(model, &row)) {
        gchar* text = nullptr;
        gtk_tree_model_get(model, &row, 0, &text, -1);
        seen.items.emplace_back(text);
        g_free(text);
      }
      if (next) next();
      if (!item) {
        dialog.response(Gtk::RESPONSE_CANCEL);
        return;
      }
      // OK has the focus, so Enter confirms the choice at once.
      auto* ok = dynamic_cast<Gtk::Button*>(dialog.get_widget_for_response(Gtk::RESPONSE_OK));
      ASSERT_NE(ok, nullptr);
      EXPECT_EQ(dialog.get_focus(), ok);
      list->set_active(*item);
      // Clicked rather than activated: activating shows the press for a moment before answering.
      ok->clicked();
    });
  }
  // Notes the text of the next message with this title and answers it.
  void AnswerMessage(const char* title, std::string& text) {
    AnswerDialog(title, [this, &text](Gtk::Dialog& dialog) {
      text = gtk_label_get_text(Get<GtkLabel>("simpleMessageLabel"));
      dialog.response(Gtk::RESPONSE_OK);
    });
  }

  TemporaryFolder folder;
};

TEST_F(InputCommandsTest, AddTextsLoadsEveryChosenFileAndRefreshesTheListsAndStatus) {
  const auto first = folder.Write("one.txt", "Ngala ngala tuka\n");
  const auto second = folder.Write("two.sfm", "NGALA mona\n");
  std::vector<std::string> filters;
  bool multiple = false;
  AnswerDialog(kTextsChooser, [&](Gtk::Dialog& dialog) {
    auto& chooser = dynamic_cast<Gtk::FileChooser&>(dialog);
    for (const auto& filter : chooser.list_filters()) filters.push_back(filter->get_name());
    multiple = chooser.get_select_multiple();
    EXPECT_EQ(chooser.get_action(), Gtk::FILE_CHOOSER_ACTION_OPEN);
    EXPECT_EQ(dialog.get_transient_for(), &program.Window().Window());
    // Not accepted here: the files are chosen by the next answer.
  });
  ChooseFiles(kTextsChooser, {first, second});
  Click("addTextsButton");

  EXPECT_EQ(filters, (std::vector<std::string>{"Text files", "All files"}));
  EXPECT_TRUE(multiple);
  ASSERT_EQ(State().fileNames.size(), 2u);
  EXPECT_EQ(FileRows().size(), 2u);
  EXPECT_EQ(Count("ngala"), 3);
  EXPECT_EQ(Count("tuka"), 1);
  EXPECT_TRUE(State().dataChanged);
  EXPECT_EQ(StatusText(), "Texts: 2  Unique words: 3");
  // The window takes commands again once the load is over.
  EXPECT_TRUE(gtk_widget_is_sensitive(Get<GtkWidget>("mainNB")));
  EXPECT_TRUE(gtk_widget_is_sensitive(Get<GtkWidget>("mainMenuBar")));
}

TEST_F(InputCommandsTest, AFileThatCannotBeReadIsReportedAndTheOthersStillLoad) {
  const auto broken = folder.Write("a-broken.txt", "caf\xE9\n");  // Latin-1, not UTF-8
  const auto good = folder.Write("b-good.txt", "mona\n");
  std::string message;
  std::string statusDuringMessage;
  bool pageTakesCommands = true;
  ChooseFiles(kTextsChooser, {broken, good});
  AnswerDialog("File error", [&](Gtk::Dialog& dialog) {
    message = gtk_label_get_text(Get<GtkLabel>("simpleMessageLabel"));
    // The status bar names the file the message is about, and the load is still under way.
    statusDuringMessage = StatusText();
    pageTakesCommands = gtk_widget_is_sensitive(Get<GtkWidget>("mainNB"));
    dialog.response(Gtk::RESPONSE_OK);
  });
  Click("addTextsButton");

  EXPECT_EQ(message, "Error. File could not be read.\na-broken.txt: it is not UTF-8 text");
  EXPECT_EQ(statusDuringMessage, "Reading a-broken.txt (1 of 2)...");
  EXPECT_FALSE(pageTakesCommands);
  EXPECT_EQ(State().fileNames, (std::vector<std::string>{good.string()}));
  EXPECT_EQ(FileRows(), (std::vector<std::string>{"b-good.txt"}));
  EXPECT_EQ(StatusText(), "Texts: 1  Unique words: 1");
}

// What a chooser's filter lets through, asked as the chooser asks it for each file it lists.
bool FilterAdmits(GtkFileFilter* filter, const char* name) {
  GtkFileFilterInfo info{};
  info.contains = static_cast<GtkFileFilterFlags>(GTK_FILE_FILTER_DISPLAY_NAME | GTK_FILE_FILTER_FILENAME);
  info.display_name = name;
  info.filename = name;
  return gtk_file_filter_filter(filter, &info);
}

// A Bible's books end in ".SFM" or ".usfm": "Text files" lists them in any letter case, and
// nothing that is not text; the lexicon chooser's LIFT filter is as tolerant of capitals.
TEST_F(InputCommandsTest, TheChoosersFiltersListTheirEndingsInAnyCase) {
  struct Expected {
    const char* name;
    bool admitted;
  };
  const std::vector<Expected> texts = {{"37HAGwolKYG.SFM", true}, {"01GEN.usfm", true}, {"notes.TXT", true},
                                       {"book.ptx", true},        {"cover.png", false}, {"words.lift", false}};
  const std::vector<Expected> lexicons = {{"words.LIFT", true}, {"words.lift", true}, {"words.db", false}};
  for (const auto& [button, title, firstFilter, expected] :
       {std::tuple{"addTextsButton", kTextsChooser, "Text files", &texts},
        std::tuple{"addLexiconButton", kLexiconChooser, "LIFT files", &lexicons}}) {
    AnswerDialog(title, [&, firstFilter = std::string(firstFilter), expected](Gtk::Dialog& dialog) {
      GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog.gobj());
      GtkFileFilter* filter = gtk_file_chooser_get_filter(chooser);
      ASSERT_NE(filter, nullptr);
      EXPECT_EQ(gtk_file_filter_get_name(filter), firstFilter);
      for (const Expected& file : *expected) EXPECT_EQ(FilterAdmits(filter, file.name), file.admitted) << file.name;
      dialog.response(Gtk::RESPONSE_CANCEL);
    });
    Click(button);
  }
}

TEST_F(InputCommandsTest, CancellingEitherChooserChangesNothing) {
  for (const auto& [button, title] :
       {std::pair{"addTextsButton", kTextsChooser}, {"addLexiconButton", kLexiconChooser}}) {
    AnswerDialog(title, [this](Gtk::Dialog& dialog) {
      // A chooser stays above the window it serves.
      EXPECT_EQ(dialog.get_transient_for(), &program.Window().Window());
      dialog.response(Gtk::RESPONSE_CANCEL);
    });
    Click(button);
    EXPECT_EQ(State().GetNumFiles(), 0) << button;
    EXPECT_TRUE(FileRows().empty()) << button;
    EXPECT_FALSE(State().dataChanged) << button;
    EXPECT_EQ(StatusText(), "Texts: 0  Unique words: 0") << button;
  }
}

// Five marker lines make an SFM text; "lx" presets keeping only the lx, pdv and xv fields.
constexpr const char* kDictionaryText =
    "\\lx tuka\n\\ge bird\n\\lx mona\nlong continuation\n\\xv ngala tuka\n\\ge a bird\n";

TEST_F(InputCommandsTest, SfmDialogShowsThePresetsAndItsAnswerDecidesTheLines) {
  const auto text = folder.Write("dict.sfm", kDictionaryText);
  std::string preview;
  bool remove = false, process = false;
  std::string processEntry;
  bool vernacularPreview = false;
  ChooseFiles(kTextsChooser, {text});
  AnswerDialog(kSfmDialog, [&](Gtk::Dialog&) {
    preview = TextViewText("configureSFMTextView");
    remove = gtk_toggle_button_get_active(Get<GtkToggleButton>("configureSFMRemoveButton"));
    process = gtk_toggle_button_get_active(Get<GtkToggleButton>("configureSFMProcessButton"));
    processEntry = gtk_entry_get_text(Get<GtkEntry>("configureSFMProcessEntry"));
    vernacularPreview =
        gtk_style_context_has_class(gtk_widget_get_style_context(Get<GtkWidget>("configureSFMTextView")), "vernacular");
    // The user keeps only the lx lines, typed with a backslash, and confirms with Enter.
    gtk_entry_set_text(Get<GtkEntry>("configureSFMProcessEntry"), "\\lx");
    gtk_widget_grab_focus(Get<GtkWidget>("configureSFMProcessEntry"));
    gtk_widget_activate(Get<GtkWidget>("configureSFMProcessEntry"));
  });
  Click("addTextsButton");

  EXPECT_EQ(preview, "\\lx tuka\n\\ge bird\n\\lx mona\nlong continuation\n\\xv ngala tuka\n\\ge a bird");
  EXPECT_TRUE(remove);
  EXPECT_TRUE(process);
  EXPECT_EQ(processEntry, "lx pdv xv");
  EXPECT_TRUE(vernacularPreview);
  ASSERT_EQ(State().fileLines.size(), 1u);
  EXPECT_EQ(State().fileLines[0], (std::vector<std::string>{"tuka", "mona long continuation"}));
  EXPECT_TRUE(State().sfmProcessSFMs);
  EXPECT_EQ(State().sfmOnlyLines, "lx");
  EXPECT_EQ(State().sfmIgnoreLines, "");
}

TEST_F(InputCommandsTest, ClosingTheSfmDialogLoadsWithWhatItShowsAndTheControlsCarryOver) {
  // No preset marker: the controls keep their state from one file to the next.
  const auto first = folder.Write("a.sfm", "\\v 1 tuka\n\\v 2 mona\n\\s title\n\\v 3 ngala\n\\v 4 bele\n");
  const auto second = folder.Write("b.sfm", "\\v 5 kolo\n\\v 6 sapa\n\\s head\n\\v 7 wini\n\\v 8 dulo\n");
  ChooseFiles(kTextsChooser, {first, second});
  AnswerDialog(kSfmDialog, [&](Gtk::Dialog& dialog) {
    gtk_entry_set_text(Get<GtkEntry>("configureSFMIgnoreEntry"), "s");
    // Closed with the window's close button, which is no Cancel of the load. The second file's
    // dialog is answered once this one is gone.
    AnswerDialog(kSfmDialog, [this](Gtk::Dialog& next) {
      EXPECT_STREQ(gtk_entry_get_text(Get<GtkEntry>("configureSFMIgnoreEntry")), "s");
      EXPECT_TRUE(gtk_toggle_button_get_active(Get<GtkToggleButton>("configureSFMIgnoreButton")));
      gtk_toggle_button_set_active(Get<GtkToggleButton>("configureSFMKeepButton"), TRUE);
      next.response(Gtk::RESPONSE_DELETE_EVENT);
    });
    dialog.response(Gtk::RESPONSE_DELETE_EVENT);
  });
  Click("addTextsButton");

  ASSERT_EQ(State().fileLines.size(), 2u);
  EXPECT_EQ(State().fileLines[0], (std::vector<std::string>{"1 tuka", "2 mona", "3 ngala", "4 bele"}));
  // Markers left in: the lines stay whole.
  EXPECT_EQ(State().fileLines[1].front(), "\\v 5 kolo");
  EXPECT_EQ(State().sfmIgnoreLines, "s");
  EXPECT_FALSE(State().sfmProcessSFMs);
}

// Three books of one Bible, answered once: the dialog names the file and its place, and with its
// check box on the other books are read the same way without a question.
TEST_F(InputCommandsTest, OneSfmAnswerServesTheRemainingBooksOfTheBatch) {
  std::vector<std::filesystem::path> books;
  for (const char* name : {"31OBAwolKYG.SFM", "32JONwolKYG.SFM", "33MICwolKYG.SFM"}) {
    books.push_back(folder.Write(name, "\\id X\n\\h Book\n\\c 1\n\\v 1 tuka\n\\v 2 mona\n"));
  }
  std::vector<std::string> named;
  bool boxShown = false;
  ChooseFiles(kTextsChooser, books);
  AnswerDialog(kSfmDialog, [&](Gtk::Dialog& dialog) {
    named.emplace_back(gtk_label_get_text(Get<GtkLabel>("sfmFileLabel")));
    auto* box = Get<GtkToggleButton>("sfmUseForBatchCheckButton");
    boxShown = gtk_widget_get_visible(GTK_WIDGET(box));
    EXPECT_FALSE(gtk_toggle_button_get_active(box));  // off by default
    gtk_entry_set_text(Get<GtkEntry>("configureSFMIgnoreEntry"), "id h c");
    gtk_toggle_button_set_active(box, TRUE);
    dialog.response(1);
  });
  int shown = 0;
  const gulong counting = g_signal_connect_swapped(Get<GObject>("configureSFMDialog"), "show",
                                                   G_CALLBACK(+[](int* count) { ++*count; }), &shown);
  Click("addTextsButton");
  g_signal_handler_disconnect(Get<GObject>("configureSFMDialog"), counting);

  EXPECT_EQ(named, std::vector<std::string>{"File 1 of 3: 31OBAwolKYG.SFM"});
  EXPECT_TRUE(boxShown);
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(State().fileLines.size(), 3u);
  for (const auto& lines : State().fileLines) EXPECT_EQ(lines, (std::vector<std::string>{"1 tuka", "2 mona"}));
  EXPECT_EQ(FileRows(), (std::vector<std::string>{"31OBAwolKYG.SFM", "32JONwolKYG.SFM", "33MICwolKYG.SFM"}));
}

// Two writing systems, the second one holding the lexemes the user wants.
constexpr const char* kTwoSystemsLift =
    "<lift><entry><lexical-unit><form lang='xb'><text>Bee</text></form><form lang='xa'><text>Ant</text></form>"
    "</lexical-unit><sense><grammatical-info value='n'/></sense></entry></lift>";

TEST_F(InputCommandsTest, LiftWithSeveralWritingSystemsAsksWhichOne) {
  const auto lift = folder.Write("words.LIFT", kTwoSystemsLift);
  Choice seen;
  ChooseFiles(kLexiconChooser, {lift});
  AnswerChoice("Choose writing system", 1, seen);
  Click("addLexiconButton");

  EXPECT_EQ(seen.label, "Select the writing system to use:");
  EXPECT_EQ(seen.fileLine, "File: words.LIFT");
  // Tags that ICU has no names for are offered as they are.
  EXPECT_EQ(seen.items, (std::vector<std::string>{"xa", "xb"}));
  EXPECT_EQ(seen.activeAtStart, 0);
  EXPECT_EQ(State().fileLines, (std::vector<std::vector<std::string>>{{"Bee"}}));
  EXPECT_EQ(Count("bee"), 1);
  EXPECT_EQ(FileRows(), (std::vector<std::string>{"words.LIFT"}));
  EXPECT_TRUE(State().dataChanged);
  EXPECT_EQ(StatusText(), "Texts: 1  Unique words: 1");
}

TEST_F(InputCommandsTest, CancellingTheWritingSystemEndsWithTheNoDataMessage) {
  const auto lift = folder.Write("words.lift", kTwoSystemsLift);
  Choice seen;
  std::string message;
  std::vector<std::string> filters;
  AnswerDialog(kLexiconChooser, [&](Gtk::Dialog& dialog) {
    for (const auto& filter : dynamic_cast<Gtk::FileChooser&>(dialog).list_filters())
      filters.push_back(filter->get_name());
  });
  ChooseFiles(kLexiconChooser, {lift});
  AnswerChoice("Choose writing system", std::nullopt, seen);
  AnswerMessage("No lexicon data loaded", message);
  Click("addLexiconButton");

  ASSERT_EQ(filters.size(), 2u);
  EXPECT_EQ(filters[0], "LIFT files");
  EXPECT_EQ(message, kNoData);
  EXPECT_EQ(State().GetNumFiles(), 0);
  EXPECT_TRUE(FileRows().empty());
  EXPECT_FALSE(State().dataChanged);
}

// Two lexeme markers and two part-of-speech markers: both questions are asked.
constexpr const char* kTwoMarkerDictionary =
    "\\lx tuka\n\\lx_xyz Tukax\n\\ps n\n\\psx nn\n\n\\lx mona\n\\lx_xyz monax\n\\ps v\n";

TEST_F(InputCommandsTest, SfmDictionaryAsksForBothMarkersAndCancellingThePartOfSpeechKeepsTheLexemes) {
  const auto dictionary = folder.Write("dict.db", kTwoMarkerDictionary);
  Choice lexeme, pos;
  ChooseFiles(kLexiconChooser, {dictionary});
  // Both questions have the same title: the second is answered once the first has gone.
  AnswerChoice(kMarkerDialog, 1, lexeme, [&] { AnswerChoice(kMarkerDialog, std::nullopt, pos); });
  Click("addLexiconButton");

  // Each marker is offered with its first value in the file, and the file is named.
  EXPECT_EQ(lexeme.label, "Select the lexeme marker to use:");
  EXPECT_EQ(lexeme.fileLine, "File: dict.db");
  EXPECT_EQ(lexeme.items, (std::vector<std::string>{"\\lx \u2014 tuka", "\\lx_xyz \u2014 Tukax"}));
  EXPECT_EQ(pos.label, "Select the part of speech marker to use:");
  EXPECT_EQ(pos.items, (std::vector<std::string>{"\\ps \u2014 n", "\\psx \u2014 nn"}));
  EXPECT_EQ(State().fileLines, (std::vector<std::vector<std::string>>{{"Tukax", "monax"}}));
  EXPECT_EQ(Count("tukax"), 1);
  EXPECT_TRUE(State().pos_tags.empty());
  EXPECT_EQ(FileRows(), (std::vector<std::string>{"dict.db"}));
  EXPECT_EQ(StatusText(), "Texts: 1  Unique words: 2");
}

TEST_F(InputCommandsTest, ChoosingThePartOfSpeechMarkerKeepsItsValues) {
  const auto dictionary = folder.Write("dict.db", kTwoMarkerDictionary);
  Choice lexeme, pos;
  ChooseFiles(kLexiconChooser, {dictionary});
  AnswerChoice(kMarkerDialog, 0, lexeme, [&] { AnswerChoice(kMarkerDialog, 0, pos); });
  Click("addLexiconButton");

  EXPECT_EQ(State().fileLines, (std::vector<std::vector<std::string>>{{"tuka", "mona"}}));
  EXPECT_EQ(State().pos_tags, (std::set<std::string>{"n", "v"}));
}

TEST_F(InputCommandsTest, CancellingTheLexemeMarkerEndsWithTheNoDataMessage) {
  const auto dictionary = folder.Write("dict.db", kTwoMarkerDictionary);
  Choice lexeme;
  std::string message;
  ChooseFiles(kLexiconChooser, {dictionary});
  AnswerChoice(kMarkerDialog, std::nullopt, lexeme);
  AnswerMessage("No lexicon data loaded", message);
  Click("addLexiconButton");

  EXPECT_EQ(message, kNoData);
  EXPECT_EQ(State().GetNumFiles(), 0);
  EXPECT_FALSE(State().dataChanged);
}

}  // namespace
}  // namespace boravin
