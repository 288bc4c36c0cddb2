// New, Open, Save, Save As, the exports, the command-line project and recovery in a real window,
// every chooser and message answered on screen.
#include "project/core/project_commands.h"

#include <giomm/file.h>
#include <gtest/gtest.h>
#include <gdk/gdk.h>
#include <gtk/gtk.h>
#include <gtkmm/filechooser.h>
#include <gtkmm/filechooserwidget.h>
#include <gtkmm/recentmanager.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "analysis/core/sfm_text.h"
#include "app/tests/gui_test_support.h"
#include "app/tests/option_test_support.h"
#include "app/ui/boravin.h"
#include "base/core/user_messages.h"
#include "base/tests/temporary_folder.h"
#include "project/core/project_codec.h"
#include "project/core/recovery_copies.h"
#include "teaching/core/sight_word_lessons.h"
#include "teaching/core/teaching_order.h"

namespace boravin {
namespace {

using testing::AnswerDialog;
using testing::Flush;

// Drives the project commands in the running window: a test prepares a state, queues the answers
// to the choosers and messages it expects, calls the command, and then compares the widgets, the
// analysis state and the files on disk. The answers must be queued before the command is called,
// because it returns only after its dialogs are closed; when one dialog leads to another, the next
// answer is queued from within the previous one. AddStory puts unsaved work into the window's own
// state, while WriteProject builds a project file from a separate state.
constexpr const char* kOpenChooser = "Choose project to open...";
constexpr const char* kSaveAsChooser = "Save project as...";
constexpr const char* kConfirmClear = "Confirm clear data";
// Holds three different words on two lines: tuka twice, mona twice and ŋala once. The word counts
// of 3 and the exported line for tuka with 2 rest on this text. The literal is split after \x8b
// because a hex escape takes in every hex digit that follows, so the first letter of "ala" would
// become part of it.
constexpr const char* kStoryText =
    "tuka mona\nmona \xc5\x8b"
    "ala tuka\n";

// Takes the place of the dialog that AddWordsFromFile is given: Run returns at once and changes
// nothing, so a text is loaded without a window waiting for an answer.
class KeepShownSfmDialog : public SfmDialog {
 public:
  void Run(const std::string&) override {}
};

class ProjectCommandsTest : public testing::ProgramWindowTest {
 protected:
  // HOME already points at the temporary folder here, because the member home is constructed
  // before SetUp runs. The preferences read at the start are therefore this test's own.
  void SetUp() override { StartProgramWithPreferences(); }

  WordAnalysis& State() { return program.Window().Analysis(); }
  ProjectWindowCommands& Projects() { return program.Projects(); }

  // A text loaded as Add Texts loads it, shown in the lists, as unsaved work.
  void AddStory(const std::string& name = "story.txt") {
    const std::filesystem::path text = folder.Write(name, kStoryText);
    KeepShownSfmDialog sfm;
    SilentMessages messages;
    // A failed assertion leaves AddStory only, not the test that called it, so that test goes on
    // without the story.
    ASSERT_TRUE(State().AddWordsFromFile(text.string(), sfm, messages));
    program.Window().UpdateFileList(false);
    program.Window().UpdateWordList();
    // Raised by hand, so that the story counts as unsaved work whatever the loading did; the tests
    // of the title, the questions and the recovery copies depend on it.
    State().dataChanged = true;
  }
  // A project file written by the core from a state of its own.
  std::filesystem::path WriteProject(const std::string& name, const std::function<void(WordAnalysis&)>& shape,
                                     ProjectOptions options = {"Charis SIL 14", true, true}) {
    // A local state and, below, a local location keep the window's analysis and its current
    // project untouched while the file is written.
    WordAnalysis state;
    KeepShownSfmDialog sfm;
    SilentMessages messages;
    // The source text is named after the project: good.bvdata gets source-good.bvdata.txt, which
    // is the row the file list has to show once the project is opened.
    state.AddWordsFromFile(folder.Write("source-" + name + ".txt", kStoryText).string(), sfm, messages);
    shape(state);
    ProjectLocation location(folder.path().string());
    // SaveProject is given no path of its own; it finds its target in the location, so the name
    // has to be remembered first.
    location.Remember((folder.path() / name).string());
    SaveProject(state, options, location);
    return folder.path() / name;
  }

  // Reads column 0 of a store from top to bottom. gtk_tree_model_get hands out a copy of each
  // string, which is freed once the vector has its own. The column must hold text in every row,
  // since a std::string cannot be built from a null pointer.
  std::vector<std::string> Rows(const char* storeId) {
    std::vector<std::string> rows;
    GtkTreeModel* model = GTK_TREE_MODEL(Get<GtkListStore>(storeId));
    GtkTreeIter row;
    for (bool more = gtk_tree_model_get_iter_first(model, &row); more; more = gtk_tree_model_iter_next(model, &row)) {
      gchar* text = nullptr;
      gtk_tree_model_get(model, &row, 0, &text, -1);
      rows.emplace_back(text);
      g_free(text);
    }
    return rows;
  }
  // Gives the words in the order in which the state holds them, not as the visible list sorts
  // them. For the story that is tuka, mona, ŋala, the order of their first appearance.
  std::vector<std::string> WordListWords() {
    std::vector<std::string> words;
    for (const auto& [word, record] : State().words) words.push_back(word);
    return words;
  }
  bool Sensitive(const char* id) { return gtk_widget_get_sensitive(Get<GtkWidget>(id)); }
  bool Active(const char* id) { return gtk_toggle_button_get_active(Get<GtkToggleButton>(id)); }
  std::string WindowTitle() { return gtk_window_get_title(Get<GtkWindow>("mainWindow")); }
  // The title follows the change flag by a look a few times a second.
  std::string TitleAfterALook() {
    testing::MainLoopEndsWithin(400);
    return WindowTitle();
  }

  // Answers the chooser with this title by choosing the path (OK), noting what it offered; `next`
  // runs just before the answer.
  struct Offered {
    std::string folder;
    std::string name;
    std::vector<std::string> filters;
    // The response of the button that Enter would press, or 0 when the dialog has no default
    // button. GTK's own response numbers are negative, so 0 cannot be mistaken for one of them.
    int defaultResponse = 0;
  };
  void Choose(const char* title, const std::filesystem::path& path, Offered* offered = nullptr,
              std::function<void()> next = {}) {
    // The path is copied, but offered is kept as a pointer and filled later, while the command is
    // running, so the caller's Offered has to live until the command has returned.
    AnswerDialog(title, [path, offered, next](Gtk::Dialog& dialog) {
      auto& chooser = dynamic_cast<Gtk::FileChooser&>(dialog);
      if (offered != nullptr) {
        offered->folder = chooser.get_current_folder();
        if (chooser.get_action() == Gtk::FILE_CHOOSER_ACTION_SAVE) offered->name = chooser.get_current_name();
        for (const auto& filter : chooser.list_filters()) offered->filters.push_back(filter->get_name());
        auto* defaultWidget = dialog.get_default_widget();
        offered->defaultResponse = defaultWidget != nullptr ? dialog.get_response_for_widget(*defaultWidget) : 0;
      }
      // A chooser that saves takes a folder and a name, as the file need not exist yet; one that
      // opens has to select a file that is there.
      if (chooser.get_action() == Gtk::FILE_CHOOSER_ACTION_SAVE) {
        chooser.set_current_folder(path.parent_path().string());
        chooser.set_current_name(path.filename().string());
      } else {
        chooser.select_filename(path.string());
      }
      // The chooser changes its folder and selection in the background. The main loop is therefore
      // turned until the chooser reports the wanted path, for at most 5 seconds; an answer given
      // sooner could hand the command another name or none. The sleep of a millisecond keeps the
      // wait from using a whole processor.
      const gint64 deadline = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
      while (chooser.get_filename() != path.string() && g_get_monotonic_time() < deadline) {
        if (!gtk_main_iteration_do(FALSE)) g_usleep(1000);
      }
      // ADD_FAILURE records the failure without leaving the lambda, so the dialog is still
      // answered below and the command returns instead of hanging the run.
      if (chooser.get_filename() != path.string())
        ADD_FAILURE() << "chooser shows \"" << chooser.get_filename() << "\" for \"" << path.string() << "\"";
      // Runs before the response because the command may raise its next dialog before control
      // comes back to the test, and the answer to that dialog has to be waiting by then.
      if (next) next();
      dialog.response(Gtk::RESPONSE_OK);
    });
  }
  // Notes the text of the next message with this title and answers it.
  void AnswerMessage(const char* title, std::string& text, std::function<void()> next = {}) {
    AnswerDialog(title, [this, &text, next](Gtk::Dialog& dialog) {
      text = gtk_label_get_text(Get<GtkLabel>("simpleMessageLabel"));
      if (next) next();
      dialog.response(Gtk::RESPONSE_OK);
    });
  }
  // The question's text is noted only when a string is passed. Yes uses the response number that
  // the question class defines, so the answer follows if that number changes.
  void AnswerQuestion(const char* title, bool yes, std::string* text = nullptr) {
    AnswerDialog(title, [this, yes, text](Gtk::Dialog& dialog) {
      if (text != nullptr) *text = gtk_label_get_text(Get<GtkLabel>("simpleYNQuestionLabel"));
      dialog.response(yes ? SimpleYNQuestion::kYesResponse : Gtk::RESPONSE_NO);
    });
  }

  testing::TemporaryHome home;
  TemporaryFolder folder;
};

TEST_F(ProjectCommandsTest, SaveAsRefusesANameWithoutTheExtensionAndOffersItWithTheExtension) {
  struct Case {
    const char* typed;
    const char* offered;
  };
  // The comparison of the extension minds case: NOTES.BVDATA is refused too, and the extension is
  // added to the name as typed, which gives NOTES.BVDATA.bvdata.
  for (const Case& c : {Case{"notes", "notes.bvdata"}, Case{"NOTES.BVDATA", "NOTES.BVDATA.bvdata"}}) {
    AddStory();
    std::string refusal;
    Offered first, second;
    const std::filesystem::path accepted = folder.path() / c.offered;
    // Three dialogs follow one another inside a single SaveProjectAs: the chooser with the
    // unsuitable name, the refusal, and a second chooser that offers the completed name. Each
    // answer queues the next one before it is given.
    Choose(kSaveAsChooser, folder.path() / c.typed, &first,
           [&] { AnswerMessage("Error", refusal, [&] { Choose(kSaveAsChooser, accepted, &second); }); });
    Projects().SaveProjectAs();
    Flush();
    // Holds in the second round too, when notes.bvdata is already the open project: the chooser
    // offers the general name, not the current one.
    EXPECT_EQ(first.name, "project.bvdata");
    EXPECT_EQ(first.filters, std::vector<std::string>{"Boravin project files"});
    EXPECT_EQ(first.defaultResponse, Gtk::RESPONSE_OK);
    EXPECT_EQ(refusal, "You must use a file name extension of .bvdata for your project.");
    EXPECT_EQ(second.name, c.offered) << c.typed;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / c.typed));
    ASSERT_TRUE(std::filesystem::exists(accepted));
    EXPECT_EQ(WindowTitle(), std::string(c.offered) + " \u2014 Boravin");
    EXPECT_FALSE(State().dataChanged);
    EXPECT_TRUE(Sensitive("saveProjectMenuItem"));
    EXPECT_EQ(Projects().Location().DefaultFolder(), folder.path().string());
  }
}

TEST_F(ProjectCommandsTest, TheTitleMarksUnsavedWorkAndSaveWritesTheNewLessonText) {
  AddStory();
  Choose(kSaveAsChooser, folder.path() / "day.bvdata");
  Projects().SaveProjectAs();
  EXPECT_EQ(TitleAfterALook(), "day.bvdata \u2014 Boravin");
  State().lessonTexts.insert_or_assign(LessonKey(std::string("t")), "tuka");
  // The lesson text above goes straight into the state and passes through no editor that would
  // report a change, so the flag is raised here.
  State().dataChanged = true;
  EXPECT_EQ(TitleAfterALook(), "*day.bvdata \u2014 Boravin");
  program.Handlers().on_saveProjectMenuItem_activate();
  EXPECT_EQ(TitleAfterALook(), "day.bvdata \u2014 Boravin");
  // Decodes the file on disk, so a save that only cleared the flag and the star would not pass.
  const ProjectContents saved = DecodeProject(TemporaryFolder::Read(folder.path() / "day.bvdata"));
  // A lesson without a text gives a null pointer; the assertion ends the test before the next line
  // reads through it.
  ASSERT_NE(saved.state.lessonTexts.find(LessonKey(std::string("t"))), nullptr);
  EXPECT_EQ(*saved.state.lessonTexts.find(LessonKey(std::string("t"))), "tuka");
}

TEST_F(ProjectCommandsTest, SaveWithoutANameShowsInvalidFileNameAndWritesNothing) {
  AddStory();
  std::string text;
  // No project has been opened or named yet, so Save has no target. It reports that as an error
  // and does not turn into Save As; a chooser appearing here would find no answer queued.
  AnswerMessage("Error", text);
  program.Handlers().on_saveProjectMenuItem_activate();
  EXPECT_EQ(text, "Invalid file name.");
  EXPECT_TRUE(State().dataChanged);
}

TEST_F(ProjectCommandsTest, AFailedSaveKeepsTheEarlierFileAndTheWorkUnsaved) {
  AddStory();
  const std::filesystem::path project = WriteProject("kept.bvdata", [](WordAnalysis&) {});
  const std::string before = TemporaryFolder::Read(project);
  ASSERT_TRUE(Projects().LoadProject(project.string()));
  // A second text makes the state differ from the file, so that a write into the earlier file
  // would show in the comparison of bytes at the end.
  AddStory("more.txt");
  // The folder of the file goes away under it: the write cannot even begin.
  const std::filesystem::path moved = folder.path() / "moved";
  std::filesystem::create_directory(moved);
  Projects().Location().Remember((moved / "kept.bvdata").string());
  std::filesystem::remove(moved);
  std::string text;
  AnswerMessage("Error", text);
  program.Handlers().on_saveProjectMenuItem_activate();
  // With 0 as its position, rfind looks only at the start of the text, so this asks for a prefix.
  // The next line then asks for a reason after it, without fixing the wording, which comes from
  // elsewhere.
  EXPECT_EQ(text.rfind("Error writing project: ", 0), 0u) << text;
  EXPECT_GT(text.size(), std::string("Error writing project: ").size());
  EXPECT_TRUE(State().dataChanged);
  EXPECT_EQ(TitleAfterALook(), "*kept.bvdata \u2014 Boravin");
  EXPECT_EQ(TemporaryFolder::Read(project), before);
}

TEST_F(ProjectCommandsTest, OpenShowsTheWholeProjectAndAppliesItsOptionsByTheirControls) {
  const std::filesystem::path project = WriteProject("options.bvdata",
                                                     [](WordAnalysis& state) {
                                                       CalculateTeachingOrder(state, true, true);
                                                       state.separateCombDiacritics = true;
                                                       state.wordBreakChars = {"-"};
                                                       // Stored as false, so that a true value after
                                                       // opening would reveal that setting the controls had
                                                       // marked the loaded order as out of date.
                                                       state.teachingOrderChanged = false;
                                                     },
                                                     {"Charis SIL 14", false, false});
  // With unsaved work, Open would ask its question first, and no answer to one is queued here.
  program.Window().Analysis().dataChanged = false;
  Offered offered;
  Choose(kOpenChooser, project, &offered);
  program.Handlers().on_openProjectMenuItem_activate();
  Flush();
  EXPECT_EQ(offered.filters, std::vector<std::string>{"Boravin project files"});
  // Cancel is the default button when opening, whereas the chooser of Save As has OK as its
  // default.
  EXPECT_EQ(offered.defaultResponse, Gtk::RESPONSE_CANCEL);
  EXPECT_EQ(Rows("fileListStore"), std::vector<std::string>{"source-options.bvdata.txt"});
  EXPECT_EQ(WordListWords(), (std::vector<std::string>{"tuka", "mona",
                                                       "\xc5\x8b"
                                                       "ala"}));
  EXPECT_EQ(program.Window().WordList().ShownCount(), 3u) << "the word list shows the loaded words";
  EXPECT_EQ(WindowTitle(), "options.bvdata \u2014 Boravin");
  // The file was written with both options false, so each pair of radio buttons has to show its
  // other choice: affixes as separate words, and each word counted once.
  EXPECT_TRUE(Active("affixesSeparateWordsRadioButton"));
  EXPECT_TRUE(Active("countWordOnlyOnceRadioButton"));
  EXPECT_TRUE(Active("separateDiacriticsCheckButton"));
  // The check box wrote the user's default; the loaded lists stayed as the file holds them.
  EXPECT_EQ(State().wordBreakChars, std::vector<std::string>{"-"});
  EXPECT_FALSE(State().teachingOrderChanged);
  EXPECT_FALSE(State().dataChanged);
  EXPECT_TRUE(Sensitive("saveProjectMenuItem"));
  EXPECT_TRUE(Sensitive("saveTeachingOrderMenuItem"));
  EXPECT_EQ(gtk_notebook_get_current_page(Get<GtkNotebook>("mainNB")), 0);
  // Opening a project also writes its options to the user's preferences: the two false options
  // appear as 0 and the separate diacritics as 1.
  const std::string config = home.ReadConfig();
  EXPECT_NE(config.find("excludeaffixes = 0"), std::string::npos) << config;
  EXPECT_NE(config.find("countallwords = 0"), std::string::npos) << config;
  EXPECT_NE(config.find("separatecombdia = 1"), std::string::npos) << config;
  EXPECT_EQ(program.Window().Renderer().FontName(), "Charis SIL 14");
}

TEST_F(ProjectCommandsTest, AProjectWithoutATeachingOrderKeepsSaveTeachingOrderInsensitive) {
  // The empty function calculates no teaching order, so the optional has no value after loading
  // and there is nothing to export.
  const std::filesystem::path project = WriteProject("plain.bvdata", [](WordAnalysis&) {});
  ASSERT_TRUE(Projects().LoadProject(project.string()));
  EXPECT_FALSE(State().teachingOrder.has_value());
  EXPECT_FALSE(Sensitive("saveTeachingOrderMenuItem"));
}

TEST_F(ProjectCommandsTest, OpenAndNewAskAboutUnsavedWorkAndNoChangesNothing) {
  AddStory();
  // Pointers to member functions put Open and New through the same checks. No chooser is queued
  // for Open, because No has to end the command before one appears.
  for (auto command : {&Handler::on_openProjectMenuItem_activate, &Handler::on_newProjectMenuItem_activate}) {
    std::string question;
    AnswerQuestion(kConfirmClear, false, &question);
    (program.Handlers().*command)();
    Flush();
    EXPECT_NE(question.find("There is unsaved data."), std::string::npos);
    EXPECT_EQ(Rows("fileListStore"), std::vector<std::string>{"story.txt"});
    EXPECT_TRUE(State().dataChanged);
  }
}

TEST_F(ProjectCommandsTest, BadProjectFilesAreRefusedAndTheOpenProjectRemains) {
  const std::filesystem::path good = WriteProject("good.bvdata", [](WordAnalysis&) {});
  ASSERT_TRUE(Projects().LoadProject(good.string()));
  const std::string goodBytes = TemporaryFolder::Read(good);
  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
  };
  // Dropping the first character of a good file and putting 4 or a quoted "3" in its place changes
  // the very start and leaves the rest as it was. Contents that are not a project of the known
  // form get the plain message; a file that breaks off or cannot be opened gets the reading error,
  // which is compared by its beginning only.
  const std::vector<Case> cases = {
      {"text.bvdata", "just some words\n", "This file does not contain valid project data."},
      {"v4.bvdata", "4" + goodBytes.substr(1), "This file does not contain valid project data."},
      {"string.bvdata", "\"3\"" + goodBytes.substr(1), "This file does not contain valid project data."},
      {"cut.bvdata", goodBytes.substr(0, goodBytes.size() / 2), "Error reading project: "},
      {"missing.bvdata", "", "Error reading project: "},
  };
  for (const Case& c : cases) {
    const std::filesystem::path path = folder.path() / c.name;
    // Empty bytes mean that no file is written, which makes missing.bvdata the case of a path that
    // does not exist.
    if (!c.bytes.empty()) folder.Write(c.name, c.bytes);
    std::string text;
    AnswerMessage("Error", text);
    EXPECT_FALSE(Projects().LoadProject(path.string())) << c.name;
    EXPECT_EQ(text.rfind(c.message, 0), 0u) << c.name << ": " << text;
    // Title, location and file list still belong to good.bvdata after each refusal, so loading
    // must not touch them before the new file has proved readable.
    EXPECT_EQ(WindowTitle(), "good.bvdata \u2014 Boravin") << c.name;
    EXPECT_EQ(Projects().Location().ProjectName(), "good.bvdata");
    EXPECT_EQ(Rows("fileListStore"), std::vector<std::string>{"source-good.bvdata.txt"});
  }
}

TEST_F(ProjectCommandsTest, AProjectWhoseTextsAreGoneOpensFully) {
  const std::filesystem::path project = WriteProject("moved.bvdata", [](WordAnalysis&) {});
  // The project file carries the words itself. With its source text deleted, the row of the text
  // and the three words still have to come back.
  std::filesystem::remove(folder.path() / "source-moved.bvdata.txt");
  ASSERT_TRUE(Projects().LoadProject(project.string()));
  EXPECT_EQ(Rows("fileListStore"), std::vector<std::string>{"source-moved.bvdata.txt"});
  EXPECT_EQ(State().GetNumWords(), 3);
}

TEST_F(ProjectCommandsTest, NewEmptiesEveryListAndNamesNoProject) {
  const std::filesystem::path project = WriteProject(
      "full.bvdata", [](WordAnalysis& state) { CalculateTeachingOrder(state, true, true); }, {"Sans 20", true, true});
  ASSERT_TRUE(Projects().LoadProject(project.string()));
  gtk_entry_set_text(Get<GtkEntry>("filterTextEntry"), "tu");
  // Filled directly because this project has no lesson text; without it, the empty editor checked
  // below would prove nothing.
  gtk_text_buffer_set_text(Get<GtkTextBuffer>("lessonTextsTextBuffer"), "tuka", -1);
  State().dataChanged = true;
  AnswerQuestion(kConfirmClear, true);
  program.Handlers().on_newProjectMenuItem_activate();
  EXPECT_TRUE(Rows("fileListStore").empty());
  EXPECT_EQ(State().GetNumWords(), 0);
  EXPECT_STREQ(gtk_entry_get_text(Get<GtkEntry>("filterTextEntry")), "");
  EXPECT_EQ(TextViewText("lessonTextsTextView"), "");
  EXPECT_TRUE(Rows("teachingOrderListStore").empty());
  EXPECT_FALSE(Sensitive("saveProjectMenuItem"));
  EXPECT_FALSE(Sensitive("saveTeachingOrderMenuItem"));
  EXPECT_EQ(TitleAfterALook(), "Boravin");
  EXPECT_FALSE(State().dataChanged);
  // The project set the font to Sans 20, so New has to bring back the default font as well as
  // empty the lists.
  EXPECT_EQ(program.Window().Renderer().FontName(), program.Window().Renderer().DefaultFontName());
  EXPECT_EQ(StatusText(), "Texts: 0  Unique words: 0");
  // The folders stay: the next chooser opens where the project was.
  EXPECT_EQ(Projects().Location().ChooserFolder(), folder.path().string());
}

TEST_F(ProjectCommandsTest, ARoundTripThroughTheWindowKeepsEveryPartOfTheWork) {
  AddStory();
  CalculateTeachingOrder(State(), true, true);
  ASSERT_TRUE(InsertSightWordsInTeachingOrder(State(), 1, {"mona", "tuka"}).has_value());
  // One text under a numeric key and one under a letter: both kinds of lesson key have to survive
  // being written and read.
  State().lessonTexts.insert_or_assign(LessonKey(1), "mona tuka");
  State().lessonTexts.insert_or_assign(LessonKey(std::string("a")), "tuka");
  // These are copies, taken before New empties the state that they are compared with after the
  // project is opened again.
  const std::vector<std::string> words = WordListWords();
  const auto order = State().teachingOrder;
  const auto lessonTexts = State().lessonTexts;
  const auto sightWords = State().sightWords;
  Choose(kSaveAsChooser, folder.path() / "round.bvdata");
  program.Handlers().on_saveProjectAsMenuItem_activate();
  program.Handlers().on_newProjectMenuItem_activate();
  // Had New left the words in place, the comparisons after Open would pass without anything being
  // read from the file.
  ASSERT_EQ(State().GetNumWords(), 0);
  Choose(kOpenChooser, folder.path() / "round.bvdata");
  program.Handlers().on_openProjectMenuItem_activate();
  Flush();
  EXPECT_EQ(Rows("fileListStore"), std::vector<std::string>{"story.txt"});
  EXPECT_EQ(WordListWords(), words);
  EXPECT_EQ(State().teachingOrder, order);
  EXPECT_EQ(State().sightWords, sightWords);
  EXPECT_TRUE(State().lessonTexts == lessonTexts);
  EXPECT_FALSE(State().dataChanged);
  EXPECT_EQ(WindowTitle(), "round.bvdata \u2014 Boravin");
}

// Every row of a view's model, each column as its text.
std::vector<std::vector<std::string>> ViewRows(GtkTreeView* view) {
  std::vector<std::vector<std::string>> rows;
  GtkTreeModel* model = gtk_tree_view_get_model(view);
  GtkTreeIter row;
  for (bool more = gtk_tree_model_get_iter_first(model, &row); more; more = gtk_tree_model_iter_next(model, &row)) {
    std::vector<std::string>& cells = rows.emplace_back();
    for (int column = 0; column < gtk_tree_model_get_n_columns(model); ++column) {
      // gtk_tree_model_get_value initialises its target itself and needs it blank, whereas
      // g_value_transform needs a target that already has the wanted type. Both values own their
      // contents and are unset at the end of each cell.
      GValue value = G_VALUE_INIT;
      GValue text = G_VALUE_INIT;
      gtk_tree_model_get_value(model, &row, column, &value);
      g_value_init(&text, G_TYPE_STRING);
      // Numbers and truth values become text where GLib knows a conversion. A cell that is null or
      // has no conversion becomes an empty string, which keeps the columns aligned but hides
      // differences in such a cell.
      if (g_value_transform(&value, &text) && g_value_get_string(&text) != nullptr)
        cells.emplace_back(g_value_get_string(&text));
      else
        cells.emplace_back();
      g_value_unset(&text);
      g_value_unset(&value);
    }
  }
  return rows;
}

// The whole work done through the window comes back through the window: the lists, the lesson
// moved by Alt+Down, the sight-word lesson and the text typed in the editor.
TEST_F(ProjectCommandsTest, WorkDoneInTheWindowComesBackWhenTheProjectIsOpened) {
  // Choose waits until the chooser reports exactly this path, so links and dots in the corpus
  // folder are resolved beforehand; otherwise the two spellings might never match.
  const std::filesystem::path text =
      std::filesystem::canonical(std::filesystem::path(BORAVIN_CORPUS_DIR) / "text/udhr/udhr_bam.txt");
  Choose("Choose text(s) to open...", text);
  gtk_button_clicked(Get<GtkButton>("addTextsButton"));
  ASSERT_EQ(State().fileNames.size(), 1u);
  GtkNotebook* notebook = Get<GtkNotebook>("mainNB");
  // Nothing has calculated a teaching order yet: turning to this page has to do it, as the
  // assertion on the order below demands.
  gtk_notebook_set_current_page(notebook, 1);
  Flush();
  ASSERT_TRUE(State().teachingOrder.has_value());
  GtkTreeView* order = Get<GtkTreeView>("teachingOrderTreeView");
  GtkTreePath* third = gtk_tree_path_new_from_indices(2, -1);
  gtk_tree_selection_select_path(gtk_tree_view_get_selection(order), third);
  gtk_tree_path_free(third);
  const std::vector<std::vector<std::string>> calculated = ViewRows(order);
  gtk_accel_groups_activate(G_OBJECT(Get<GtkWindow>("mainWindow")), GDK_KEY_Down, GDK_MOD1_MASK);
  Flush();
  // GDK_MOD1_MASK is Alt. Rows count from 0, so the lesson selected at row 2 has to stand at row 3
  // now; calculated still holds the rows as they were before the move.
  ASSERT_EQ(ViewRows(order)[3][0], calculated[2][0]);
  AnswerDialog("Sight Words", [this](Gtk::Dialog& dialog) {
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(Get<GtkTextView>("sightWordsDialogTextView")), "ni ka", -1);
    dialog.response(1);
  });
  gtk_button_clicked(Get<GtkButton>("addSightWordsButton"));
  Flush();
  // The two words typed in the dialog form a single sight-word lesson, hence one entry and not
  // two.
  ASSERT_TRUE(State().sightWords.has_value() && State().sightWords->size() == 1u);

  gtk_notebook_set_current_page(notebook, 2);
  Flush();
  GtkTreeView* lessons = Get<GtkTreeView>("lessonTextsTreeView");
  GtkTreePath* second = gtk_tree_path_new_from_indices(1, -1);
  gtk_tree_selection_select_path(gtk_tree_view_get_selection(lessons), second);
  gtk_tree_path_free(second);
  GtkTextView* editor = Get<GtkTextView>("lessonTextsTextView");
  // This is the signal by which typed text enters a text view, so the words arrive as the user's
  // edits and not as text loaded by the program.
  for (const char* word : {"ni", " ", "ka", " ", "ala"}) g_signal_emit_by_name(editor, "insert-at-cursor", word);
  Flush();
  const std::string typed = TextViewText("lessonTextsTextView");
  ASSERT_EQ(typed, "ni ka ala");

  // The rows are copied as text before the project is saved, since New and Open empty and refill
  // the same stores.
  const auto fileRows = ViewRows(Get<GtkTreeView>("fileListTreeView"));
  const auto wordRows = ViewRows(Get<GtkTreeView>("wordListTreeView"));
  const auto orderRows = ViewRows(order);
  const auto lessonRows = ViewRows(lessons);
  ASSERT_FALSE(wordRows.empty());
  Choose(kSaveAsChooser, folder.path() / "window.bvdata");
  program.Handlers().on_saveProjectAsMenuItem_activate();
  program.Handlers().on_newProjectMenuItem_activate();
  Flush();
  // Makes sure that the rows compared below come from the opened file and were not simply left
  // standing by New.
  ASSERT_TRUE(ViewRows(lessons).empty());
  EXPECT_FALSE(Sensitive("lessonTextsTextView"));
  EXPECT_FALSE(Sensitive("printLessonsMenuItem"));
  Choose(kOpenChooser, folder.path() / "window.bvdata");
  program.Handlers().on_openProjectMenuItem_activate();
  Flush();

  EXPECT_EQ(ViewRows(Get<GtkTreeView>("fileListTreeView")), fileRows);
  EXPECT_EQ(ViewRows(Get<GtkTreeView>("wordListTreeView")), wordRows);
  EXPECT_EQ(ViewRows(order), orderRows);
  EXPECT_EQ(ViewRows(lessons), lessonRows);
  // No lesson is chosen yet: the editor shows none's text and says why it takes no typing.
  EXPECT_EQ(TextViewText("lessonTextsTextView"), "");
  EXPECT_FALSE(Sensitive("lessonTextsTextView"));
  EXPECT_STREQ(gtk_label_get_text(Get<GtkLabel>("lessonTextsStatusLabel")),
               "Choose a lesson on the left to write its text");
  EXPECT_TRUE(Sensitive("printLessonsMenuItem"));
  EXPECT_TRUE(Sensitive("exportLessonsPdfMenuItem"));
  EXPECT_TRUE(Sensitive("saveTeachingOrderMenuItem"));
  // The choice of a lesson does not come back with the project, so row 1 is selected again,
  // through a new path because the earlier one was freed. Its text can only have come from the
  // file, as New cleared the editor.
  gtk_notebook_set_current_page(notebook, 2);
  Flush();
  second = gtk_tree_path_new_from_indices(1, -1);
  gtk_tree_selection_select_path(gtk_tree_view_get_selection(lessons), second);
  gtk_tree_path_free(second);
  Flush();
  EXPECT_EQ(TextViewText("lessonTextsTextView"), typed);
  EXPECT_TRUE(Sensitive("lessonTextsTextView"));
  // Turning the page and showing a lesson's text must not count as a change, even though the
  // editor's buffer is filled by it.
  EXPECT_FALSE(State().dataChanged);
}

// The chooser looks a typed name up before it answers, and then answers with its default button,
// which is Cancel until Open is pressed.
TEST_F(ProjectCommandsTest, OpenPressedAfterTypingANameOpensThatProject) {
  const std::filesystem::path project = WriteProject("typed.bvdata", [](WordAnalysis&) {});
  program.Window().Analysis().dataChanged = false;
  AnswerDialog(kOpenChooser, [&project](Gtk::Dialog& dialog) {
    // The location-popup signal belongs to the chooser widget and not to the dialog around it, so
    // the widget is looked up inside.
    auto* files = testing::FindChild<Gtk::FileChooserWidget>(dialog);
    ASSERT_NE(files, nullptr);
    // What typing "/" in the chooser does: its location field opens with the typed text.
    g_signal_emit_by_name(files->gobj(), "location-popup", project.string().c_str());
    Flush();
    // Presses the real button, whereas Choose sends the response directly. Only this way does the
    // chooser's own treatment of a typed name take part.
    dynamic_cast<Gtk::Button*>(dialog.get_widget_for_response(Gtk::RESPONSE_OK))->clicked();
  });
  program.Handlers().on_openProjectMenuItem_activate();
  Flush();
  EXPECT_EQ(WindowTitle(), "typed.bvdata \u2014 Boravin");
  EXPECT_EQ(Rows("fileListStore"), std::vector<std::string>{"source-typed.bvdata.txt"});
}

TEST_F(ProjectCommandsTest, OpenRecentListsASavedProjectAndReopensIt) {
  AddStory();
  const std::filesystem::path project = folder.path() / "recent.bvdata";
  Choose(kSaveAsChooser, project);
  program.Handlers().on_saveProjectAsMenuItem_activate();
  // The recent manager knows its entries by URI and not by path, so the path is converted before
  // it is looked up.
  const std::string uri = Gio::File::create_for_path(project.string())->get_uri();
  EXPECT_TRUE(Gtk::RecentManager::get_default()->has_item(uri));
  // Saved: New asks nothing (a wait for its question would outlive this test and fail a later one).
  ASSERT_FALSE(State().dataChanged);
  program.Handlers().on_newProjectMenuItem_activate();
  ASSERT_TRUE(Rows("fileListStore").empty());

  Gtk::RecentChooserMenu& menu = program.RecentProjects().Menu();
  // The menu fills itself from the manager on the main loop.
  const gint64 deadline = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
  // Selecting fails as long as the menu has no such entry, so the call is both the test and the
  // action: the loop ends once the entry is selected or after 5 seconds, and the assertion below
  // reports the second case.
  while (!gtk_recent_chooser_select_uri(GTK_RECENT_CHOOSER(menu.gobj()), uri.c_str(), nullptr) &&
         g_get_monotonic_time() < deadline) {
    if (!gtk_main_iteration_do(FALSE)) g_usleep(1000);
  }
  ASSERT_EQ(menu.get_current_uri(), uri);
  // Selecting an entry opens nothing by itself; this signal stands for the user's click on it.
  g_signal_emit_by_name(menu.gobj(), "item-activated");
  EXPECT_EQ(Rows("fileListStore"), std::vector<std::string>{"story.txt"});
  EXPECT_EQ(WindowTitle(), "recent.bvdata \u2014 Boravin");
}

TEST_F(ProjectCommandsTest, TheExportsWriteThroughTheirChoosersWithTheByteOrderMark) {
  AddStory();
  CalculateTeachingOrder(State(), true, true);
  Offered wordList, teachingOrder;
  // A folder of their own for the exports lets the last check tell the folder they went to from
  // the one used before.
  std::filesystem::create_directory(folder.path() / "exports");
  Choose("Save word list as...", folder.path() / "exports" / "words.txt", &wordList);
  program.Handlers().on_saveWordListMenuItem_activate();
  Choose("Save teaching order as...", folder.path() / "exports" / "order.txt", &teachingOrder);
  program.Handlers().on_saveTeachingOrderMenuItem_activate();
  EXPECT_EQ(wordList.name, "WordList.txt");
  EXPECT_TRUE(wordList.filters.empty());
  EXPECT_EQ(teachingOrder.name, "TeachingOrder.txt");
  // EF BB BF is the UTF-8 byte order mark. The story has tuka twice, so the first line after the
  // mark is the word, a tab and 2.
  EXPECT_EQ(TemporaryFolder::Read(folder.path() / "exports" / "words.txt").rfind("\xef\xbb\xbftuka\t2\n", 0), 0u);
  EXPECT_EQ(TemporaryFolder::Read(folder.path() / "exports" / "order.txt").rfind("\xef\xbb\xbf", 0), 0u);

  // The next export opens where this one went.
  EXPECT_EQ(Projects().Location().DefaultFolder(), (folder.path() / "exports").string());
}

TEST_F(ProjectCommandsTest, TheCommandLineProjectOpensAndAMissingOneIsReported) {
  const std::filesystem::path project = WriteProject("argument.bvdata", [](WordAnalysis&) {});
  ASSERT_TRUE(program.CheckCommandLine({project.string()}));
  program.OpenCommandLineProject();
  EXPECT_EQ(WindowTitle(), "argument.bvdata \u2014 Boravin");

  // The check accepts a path to a file that does not exist; the error comes only when the project
  // is opened. The two calls belong together in this order, as opening takes no path of its own.
  ASSERT_TRUE(program.CheckCommandLine({(folder.path() / "nowhere.bvdata").string()}));
  std::string text;
  AnswerMessage("Error", text);
  program.OpenCommandLineProject();
  // The system's reason, in whatever language an earlier test left the C library in.
  EXPECT_EQ(text, "Error reading project: " + (folder.path() / "nowhere.bvdata").string() + ": " + std::strerror(ENOENT));
  EXPECT_EQ(WindowTitle(), "argument.bvdata \u2014 Boravin");
}

TEST_F(ProjectCommandsTest, RecoveryCopiesFollowUnsavedWorkAtMostEveryTwoMinutes) {
  const std::filesystem::path recovery = folder.path() / "recovery";
  RecoveryKeeper keeper(RecoveryCopies(recovery, 42), program.ProjectPages(), [] { return ProjectOptions{}; });
  const std::filesystem::path copy = keeper.Copies().OwnCopy();
  // Look is given the time by its caller, so the test steps through two minutes by adding to start
  // and never waits.
  const auto start = std::chrono::steady_clock::now();
  keeper.Look(start);
  EXPECT_FALSE(std::filesystem::exists(copy)) << "saved work needs no copy";

  AddStory();
  keeper.Look(start);
  ASSERT_TRUE(std::filesystem::exists(copy));
  EXPECT_EQ(DecodeProject(TemporaryFolder::Read(copy)).state.GetNumWords(), 3);

  AddStory("more.txt");
  // One second short of the interval, the copy still holds only the first text; at the full
  // interval, the next look writes both.
  keeper.Look(start + std::chrono::seconds(119));
  EXPECT_EQ(DecodeProject(TemporaryFolder::Read(copy)).state.fileNames.size(), 1u) << "copied again too soon";
  keeper.Look(start + RecoveryKeeper::kMinimumInterval);
  EXPECT_EQ(DecodeProject(TemporaryFolder::Read(copy)).state.fileNames.size(), 2u);

  State().dataChanged = false;
  // Only a second after the last copy, yet the copy goes at once: the interval holds back writing,
  // not the removal of a copy that saved work no longer needs.
  keeper.Look(start + std::chrono::seconds(121));
  EXPECT_FALSE(std::filesystem::exists(copy)) << "a saved project keeps no copy";
}

TEST_F(ProjectCommandsTest, ACopyLeftByAnEndedRunIsOfferedAndYesOpensItAsUnsavedWork) {
  const std::filesystem::path recovery = folder.path() / "recovery";
  // A process number above any the system gives out: that run has surely ended.
  const std::filesystem::path declined = recovery / "recovery-2147483646.bvdata";
  const std::filesystem::path accepted = recovery / "recovery-2147483647.bvdata";
  folder.Write(declined, TemporaryFolder::Read(WriteProject("older.bvdata", [](WordAnalysis&) {})));
  folder.Write(accepted, TemporaryFolder::Read(WriteProject("newer.bvdata", [](WordAnalysis&) {})));
  // The copy to be declined is made an hour newer because the newest is offered first: the first
  // question, answered No, then concerns it, and the second, answered Yes, the other one.
  std::filesystem::last_write_time(declined, std::filesystem::last_write_time(accepted) + std::chrono::hours(1));
  // Uses the real process number, so that the two files above count as copies of other runs and
  // not as this run's own.
  RecoveryKeeper keeper(RecoveryCopies(recovery, CurrentProcess()), program.ProjectPages(),
                        [] { return ProjectOptions{}; });
  std::string first, second;
  AnswerDialog("Recover unsaved work", [&](Gtk::Dialog& dialog) {
    first = gtk_label_get_text(Get<GtkLabel>("simpleYNQuestionLabel"));
    // Both questions have the same title, so the second answer is queued only from within the
    // first; this fixes which of them gets No and which gets Yes.
    AnswerQuestion("Recover unsaved work", true, &second);
    dialog.response(Gtk::RESPONSE_NO);
  });
  keeper.OfferStaleCopies(program.Question(),
                          [this](const std::string& path) { return Projects().LoadRecoveredWork(path); });
  // The question names the time of the copy, which differs from run to run, so no more than the
  // first two digits of the year are compared.
  EXPECT_EQ(first.rfind("Recover unsaved work from 20", 0), 0u) << first;
  EXPECT_EQ(first.back(), '?');
  EXPECT_FALSE(std::filesystem::exists(declined)) << "No deletes the copy";
  EXPECT_FALSE(std::filesystem::exists(accepted));
  EXPECT_TRUE(std::filesystem::exists(keeper.Copies().OwnCopy())) << "the recovered work keeps its copy";
  EXPECT_EQ(Rows("fileListStore"), std::vector<std::string>{"source-newer.bvdata.txt"});
  EXPECT_TRUE(State().dataChanged);
  // Recovered work has no project name, so the star stands directly before the program's name.
  EXPECT_EQ(TitleAfterALook(), "*Boravin");
  EXPECT_TRUE(Projects().Location().ProjectName().empty()) << "Save never writes into the recovery folder";
}

}  // namespace
}  // namespace boravin
