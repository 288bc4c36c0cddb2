// The Help menu in a real window: the page of the saved language, the feedback and assistant
// addresses, the warning for a missing page, and About.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "app/tests/gui_test_support.h"
#include "app/tests/option_test_support.h"
#include "app/ui/boravin.h"
#include "base/core/program_constants.h"

namespace boravin {
namespace {

using testing::AnswerDialog;

struct Opened {
  std::string uri;
  bool newTab = false;
};

class HelpMenuTest : public testing::ProgramWindowTest {
 protected:
  // The configuration must be written before the start, which reads it. The opener is replaced
  // afterwards, so addresses are recorded in order and not handed to the desktop.
  void Start(const std::string& optionLines) {
    home.WriteConfig("[Option]\n" + optionLines);
    StartProgramWithPreferences();
    program.Help().SetUriOpener([this](const std::string& uri, bool newTab) { opened.push_back({uri, newTab}); });
  }
  // The warning's text when one appears; the command runs meanwhile.
  std::string WarningOf(void (Handler::*command)()) {
    // The watch is set up before the command so that it sees a dialog opened during it.
    testing::DialogWatch watch("Warning");
    (program.Handlers().*command)();
    testing::Flush();
    // The label exists whether or not the dialog was shown, so the watch's count decides if its
    // text is a warning from this command.
    return watch.Seen() > 0 ? gtk_label_get_text(Get<GtkLabel>("simpleMessageLabel")) : "";
  }
  static bool EndsWith(const std::string& text, const std::string& end) { return text.ends_with(end); }

  testing::TemporaryHome home;
  std::vector<Opened> opened;
};

TEST_F(HelpMenuTest, HelpOpensThePageOfTheSavedLanguage) {
  Start("lang = fr_FR\n");
  EXPECT_EQ(WarningOf(&Handler::on_helpMenuItem_activate), "");
  ASSERT_EQ(opened.size(), 1u);
  // Three slashes mean an empty host followed by an absolute path.
  EXPECT_EQ(opened[0].uri.rfind("file:///", 0), 0u);
  EXPECT_TRUE(EndsWith(opened[0].uri, "/Help/BoravinHelp-fr_FR.htm")) << opened[0].uri;
  EXPECT_FALSE(opened[0].newTab);
}

TEST_F(HelpMenuTest, WithoutALanguageKeyHelpOpensTheEnglishPage) {
  // Some other option is written, so the section exists and only the language key is absent.
  Start("countallwords = 1\n");
  program.Handlers().on_helpMenuItem_activate();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(EndsWith(opened[0].uri, "/Help/BoravinHelp-en_US.htm")) << opened[0].uri;
}

TEST_F(HelpMenuTest, ALanguageWithoutAPageGetsTheWarningAndNothingOpens) {
  Start("lang = xx_XX\n");
  // No feedback address is configured here, so that command also falls back to the local page,
  // which does not exist for xx_XX.
  for (auto command : {&Handler::on_helpMenuItem_activate, &Handler::on_feedbackMenuItem_activate}) {
    EXPECT_EQ(WarningOf(command), "The help file was not found.");
  }
  EXPECT_TRUE(opened.empty());
}

TEST_F(HelpMenuTest, FeedbackAndAssistantOpenTheirAddressesOrTheLocalSections) {
  // One address of each kind: the assistant's is a web address and is passed on unchanged, while
  // the feedback one has a scheme that is refused.
  Start("assistantaddress = https://help.example.org/ask\nfeedbackaddress = file:///bin/sh\n");
  program.Handlers().on_feedbackMenuItem_activate();
  program.Handlers().on_AIAssistantMenuItem_activate();
  ASSERT_EQ(opened.size(), 2u);
  // Only web and mail addresses are handed on; anything else falls back to the local section.
  EXPECT_TRUE(EndsWith(opened[0].uri, "/Help/BoravinHelp-en_US.htm#reporting-a-problem")) << opened[0].uri;
  EXPECT_EQ(opened[1].uri, "https://help.example.org/ask");
  // Both open in a new tab, the local section included, unlike the plain Help command.
  EXPECT_TRUE(opened[0].newTab && opened[1].newTab);
}

TEST_F(HelpMenuTest, AboutShowsTheVersionTheCreditsAndTheDescription) {
  Start("lang = fr_FR\n");
  std::string title, text;
  // Registered before the command that opens the dialog, under the French title because the saved
  // language is French. If no such dialog came, the text would stay empty and the checks below
  // would fail as well.
  AnswerDialog("À propos", [&](Gtk::Dialog& dialog) {
    title = dialog.get_title();
    text = gtk_label_get_text(Get<GtkLabel>("simpleMessageLabel"));
    dialog.response(Gtk::RESPONSE_OK);
  });
  program.Handlers().on_aboutMenuItem_activate();
  EXPECT_EQ(text.rfind(std::string("Boravin version ") + kProgVersion + "\n", 0), 0u) << text;
  // The version line stays in English, while the description after the credits and a blank line is
  // translated.
  EXPECT_NE(text.find("2026.\n\nCet outil aide"), std::string::npos) << text;
  EXPECT_TRUE(EndsWith(text, "introduire les lettres dans un syllabaire.")) << text;
}

}  // namespace
}  // namespace boravin
