// The saved preferences applied at start-up, in a real window with HOME in a temporary folder.
#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <string>

#include "app/tests/gui_test_support.h"
#include "app/tests/option_test_support.h"
#include "app/ui/boravin.h"

namespace boravin {
namespace {

using testing::AnswerDialog;
using testing::Flush;
using testing::MainLoopEndsWithin;

// Each test leaves the temporary home without a preferences file or writes one, then calls
// StartProgramWithPreferences and compares the option buttons, the analysis state and the file's
// text afterwards. The file has to be in place before that call, since the start reads it and may
// rewrite it. Texts are compared exactly, so key order, spaces and the blank line closing each
// section count.
constexpr const char* kNewFile =
    "[Option]\n"
    "lang = en_US\n"
    "digraphautosearch = 1\n"
    "excludeaffixes = 1\n"
    "countallwords = 1\n"
    "separatecombdia = 0\n"
    "\n";

class StartupConfigurationTest : public testing::ProgramWindowTest {
 protected:
  bool Active(const char* id) { return gtk_toggle_button_get_active(Get<GtkToggleButton>(id)); }
  // Quitting right away stops the main loop without a question when nothing is unsaved.
  bool QuitsAtOnce() {
    // Queued as an idle callback so that quitting happens inside the running main loop; called
    // directly, it would come before there is a loop to stop.
    Glib::signal_idle().connect_once([this] { program.Handlers().on_quitMenuItem_activate(); });
    return MainLoopEndsWithin(3000);
  }

  // Built after the base part holding program but before the test body, so preferences must be
  // loaded from the body.
  testing::TemporaryHome home;
};

TEST_F(StartupConfigurationTest, FirstStartWritesTheDefaultSectionAndAsksNothingOnQuit) {
  StartProgramWithPreferences();
  EXPECT_EQ(home.ReadConfig(), kNewFile);
  EXPECT_TRUE(Active("affixesExcludedRadioButton"));
  EXPECT_TRUE(Active("countWordEachTimeRadioButton"));
  EXPECT_FALSE(Active("separateDiacriticsCheckButton"));
  EXPECT_TRUE(QuitsAtOnce());
}

TEST_F(StartupConfigurationTest, ExcludeAffixesZeroSelectsSeparateWordsWithoutUnsavedWork) {
  home.WriteConfig("[Option]\nexcludeaffixes = 0\n");
  StartProgramWithPreferences();
  EXPECT_TRUE(Active("affixesSeparateWordsRadioButton"));
  // Applying a saved option must not count as an edit, unlike the same toggle made later by the
  // user; otherwise quitting would ask about unsaved work.
  EXPECT_FALSE(program.Window().Analysis().dataChanged);
  EXPECT_FALSE(program.Window().Analysis().teachingOrderChanged);
  EXPECT_EQ(home.ReadConfig(), "[Option]\nexcludeaffixes = 0\n\n");
  EXPECT_TRUE(QuitsAtOnce());
}

TEST_F(StartupConfigurationTest, OddValueIsTheOtherChoiceAndIsWrittenInItsProperForm) {
  // Missing keys act as their defaults and are not added; other sections, keys and their order
  // survive the write; comments do not.
  home.WriteConfig("; mine\n[Option]\nmine = 7\ncountallwords = yes\n[Window]\nWidth = 800\n");
  StartProgramWithPreferences();
  // Only "1" would mean counting each time: "yes" selects the other choice and is written back as
  // 0.
  EXPECT_TRUE(Active("countWordOnlyOnceRadioButton"));
  EXPECT_TRUE(Active("affixesExcludedRadioButton"));
  EXPECT_FALSE(Active("separateDiacriticsCheckButton"));
  EXPECT_EQ(home.ReadConfig(), "[Option]\nmine = 7\ncountallwords = 0\n\n[Window]\nWidth = 800\n\n");
}

TEST_F(StartupConfigurationTest, SavedDiacriticOptionReachesTheAnalysisState) {
  // The mixed-case key still matches separatecombdia.
  home.WriteConfig("[Option]\nSeparateCombDia = 1\n");
  StartProgramWithPreferences();
  EXPECT_TRUE(Active("separateDiacriticsCheckButton"));
  EXPECT_TRUE(program.Window().Analysis().separateCombDiacritics);
  EXPECT_FALSE(program.Window().Analysis().dataChanged);
}

TEST_F(StartupConfigurationTest, AnOptionSectionMissingFromAnExistingFileIsAddedWithItsDefaults) {
  home.WriteConfig("[Window]\nWidth = 800\n");
  StartProgramWithPreferences();
  EXPECT_EQ(home.ReadConfig(), "[Window]\nWidth = 800\n\n" + std::string(kNewFile));
}

TEST_F(StartupConfigurationTest, AFileThatCannotBeReadIsReportedAndNeverOverwritten) {
  // The middle line has no "=", which rejects the whole file: the valid excludeaffixes = 0 below
  // it is ignored and the default 1 applies.
  const std::string damaged = "[Option]\nthis is not a key line\nexcludeaffixes = 0\n";
  home.WriteConfig(damaged);
  std::string shown;
  // Registered before the start, because the dialog opens during it.
  AnswerDialog("Preferences not read", [&](Gtk::Dialog& dialog) {
    shown = dialog.get_title();
    dialog.response(Gtk::RESPONSE_OK);
  });
  StartProgramWithPreferences();
  EXPECT_EQ(shown, "Preferences not read");
  EXPECT_TRUE(Active("affixesExcludedRadioButton"));

  // The session goes on with its preferences in memory; the damaged file stays as it was.
  gtk_toggle_button_set_active(Get<GtkToggleButton>("affixesSeparateWordsRadioButton"), TRUE);
  EXPECT_EQ(program.Config().Option("excludeaffixes"), "0");
  EXPECT_TRUE(program.Window().Analysis().dataChanged);
  // Checked after an option change, when a save would have replaced the text.
  EXPECT_EQ(home.ReadConfig(), damaged);
}

}  // namespace
}  // namespace boravin
