// Switching the interface language in a real window: the UI definition's texts and the texts code
// sets, the radio items, listed languages, right to left, the saved choice and the pass's warning.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <libintl.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/core/config_file.h"
#include "toolkit/core/ui_definition.h"
#include "app/tests/gui_test_support.h"
#include "base/tests/temporary_folder.h"
#include "app/ui/boravin.h"
#include "toolkit/ui/installed_fonts.h"

namespace boravin {
namespace {

using testing::Flush;

// de_DE stands before ckb here although the menu orders them by code, and en_US repeats a built-in
// language with another title, font and direction, none of which may take effect.
constexpr const char* kListedLanguages =
    R"({"de_DE": ["Deutsch", "", "LTR"], "ckb": ["کوردی", "DejaVu Sans 13", "RTL"],
        "en_US": ["Not English", "Serif 9", "RTL"]})";

class InterfaceLanguagesTest : public testing::ProgramWindowTest {
 protected:
  // The order matters: the menu can be completed only once the interface exists, and the
  // configuration is attached before any test activates a language, so that each switch can be
  // saved.
  void SetUp() override {
    testing::StartToolkitInProgramFolder();
    program.BuildInterface();
    program.BuildMainWindow();
    program.Handlers().AttachConfig(config);
    program.CompleteLanguageMenu(folder.Write("langs.json", kListedLanguages));
    Flush();
  }

  // The list is a fresh one that the caller frees, but the widgets in it still belong to the menu.
  std::vector<GtkWidget*> MenuChildren() {
    GList* list = gtk_container_get_children(GTK_CONTAINER(Get<GtkContainer>("configureMenu")));
    std::vector<GtkWidget*> children;
    for (GList* at = list; at != nullptr; at = at->next) children.push_back(GTK_WIDGET(at->data));
    g_list_free(list);
    return children;
  }
  // Two other children precede the languages in the menu, so index 0 (English) is child 2 and
  // index 3 (de_DE) is child 5. An index past the end throws from at().
  GtkMenuItem* LanguageItem(size_t index) { return GTK_MENU_ITEM(MenuChildren().at(index + 2)); }
  // Emits the item's activate signal, as a click does, so the program's own handler makes the
  // switch.
  void Activate(size_t index) {
    gtk_menu_item_activate(LanguageItem(index));
    Flush();
  }
  bool IsActive(size_t index) { return gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(LanguageItem(index))); }
  std::string Label(const char* id) { return gtk_menu_item_get_label(Get<GtkMenuItem>(id)); }
  // g_object_get hands out a copy of the string, which is freed here. A property that is null
  // reads as an empty string, so the property asked for must be of string type.
  std::string StringProperty(const char* id, const char* property) {
    gchar* value = nullptr;
    g_object_get(Get<GObject>(id), property, &value, nullptr);
    std::string text = value == nullptr ? "" : value;
    g_free(value);
    return text;
  }
  // The font is a setting shared by the window's whole screen, not a property of the window, so it
  // is read from the GtkSettings object.
  std::string InterfaceFont() {
    gchar* font = nullptr;
    g_object_get(gtk_widget_get_settings(Get<GtkWidget>("mainWindow")), "gtk-font-name", &font, nullptr);
    std::string name = font;
    g_free(font);
    return name;
  }
  // What the configuration file holds now, read back from the disk.
  std::string SavedLanguage() { return ConfigFile::Open(config.path()).Option(kLangKey); }

  TemporaryFolder folder;
  // Declared after folder because members are initialised in order of declaration and this one
  // needs the folder's path.
  ConfigFile config = ConfigFile::Open(folder.path() / "Boravin.ini");
};

TEST_F(InterfaceLanguagesTest, FrenchAndBackChangeTheDefinitionsTextsAndTheTextsCodeSets) {
  // Items 0 and 1 are the built-in English and French, in the same order as
  // translation_languages().
  Activate(1);
  EXPECT_TRUE(IsActive(1));
  EXPECT_FALSE(IsActive(0));
  EXPECT_EQ(Label("configureMenuItem"), "_Configurer");
  EXPECT_EQ(StringProperty("showFullPathCheckButton", "tooltip-text"),
            "Afficher chaque fichier avec son chemin complet");
  EXPECT_EQ(StringProperty("wordDiscoveryTabLabel", "label"), "_Découverte des mots");
  EXPECT_STREQ(gtk_label_get_text(Get<GtkLabel>("affixList")), "aucun");
  EXPECT_EQ(StatusText(), "Textes: 0  Mots distincts: 0");
  EXPECT_EQ(SavedLanguage(), "fr_FR");

  Activate(0);
  EXPECT_TRUE(IsActive(0));
  EXPECT_EQ(Label("configureMenuItem"), "_Configure");
  EXPECT_EQ(StringProperty("wordDiscoveryTabLabel", "label"), "_Word Discovery");
  EXPECT_STREQ(gtk_label_get_text(Get<GtkLabel>("affixList")), "empty");
  EXPECT_EQ(StatusText(), "Texts: 0  Unique words: 0");
  EXPECT_EQ(SavedLanguage(), "en_US");

  // After any number of switches every text is the one a start in French shows; the affix label's
  // text is the one code sets after the pass.
  Activate(1);
  // The expected texts come from the catalogue itself, so a property newly marked translatable in
  // the definition is checked without a change here.
  const MessageCatalogue& french = *program.Languages().translation_languages()[1].engine;
  for (const TranslatableProperty& property : UiDefinition::TranslatableProperties(program.Builder().XmlRoot())) {
    if (property.objectId == "affixList") continue;
    EXPECT_EQ(StringProperty(property.objectId.c_str(), property.name.c_str()), french.Translate(property.sourceText))
        << property.objectId << "." << property.name;
  }

  // The item that is already active switches again when chosen.
  ASSERT_TRUE(config.SetOption(kLangKey, "en_US"));
  // The saved value was set to en_US behind the menu's back. The radio state does not change with
  // this activation, so only fr_FR in the file proves that the switch ran again.
  Activate(1);
  EXPECT_TRUE(IsActive(1));
  EXPECT_EQ(SavedLanguage(), "fr_FR");
}

// A dialog built after the switch gets its texts in the language then active, the same texts as a
// dialog built before and switched with the rest.
TEST_F(InterfaceLanguagesTest, ADialogFirstBuiltAfterASwitchShowsThatLanguage) {
  // GTK's plain lookup finds nothing, which shows that the dialog is not built yet. Without this
  // the test could pass on a dialog that was merely switched along with the rest.
  ASSERT_EQ(gtk_builder_get_object(program.Builder().gobj(), "filterDialog"), nullptr);
  Activate(1);
  const MessageCatalogue& french = *program.Languages().translation_languages()[1].engine;
  const UiElement* filterDialog = nullptr;
  for (const UiElement& child : program.Builder().XmlRoot().children) {
    // An element need not have an id, so the pointer is tested before it is read.
    if (const std::string* id = child.Attribute("id"); id != nullptr && *id == "filterDialog") filterDialog = &child;
  }
  ASSERT_NE(filterDialog, nullptr);
  const std::vector<TranslatableProperty> properties = UiDefinition::TranslatableProperties(*filterDialog);
  // Keeps the loop below from passing with little or nothing to compare.
  ASSERT_GT(properties.size(), 5u);
  for (const TranslatableProperty& property : properties) {
    EXPECT_EQ(StringProperty(property.objectId.c_str(), property.name.c_str()), french.Translate(property.sourceText))
        << property.objectId << "." << property.name;
  }
  // A literal French text is checked as well: if the catalogue handed back English, the loop above
  // would compare English with English and pass.
  EXPECT_EQ(StringProperty("btnSelectAllPOS", "label"), "_Tout cocher");
}

// The file chooser's own texts come from GTK's catalogues: they follow the interface language.
TEST_F(InterfaceLanguagesTest, GtkOwnTextsFollowTheInterfaceLanguage) {
  // With a null directory bindtextdomain changes nothing and returns the folder in use for the
  // domain, which is where GTK's French catalogue has to lie.
  if (!std::filesystem::exists(std::filesystem::path(bindtextdomain("gtk30", nullptr)) / "fr/LC_MESSAGES/gtk30.mo")) {
    GTEST_SKIP() << "the system has no French catalogue of GTK";
  }
  Activate(1);
  EXPECT_STREQ(g_dgettext("gtk30", "Recent"), "R\u00e9cents");
  Activate(0);
  EXPECT_STREQ(g_dgettext("gtk30", "Recent"), "Recent");
}

TEST_F(InterfaceLanguagesTest, ListedLanguagesFollowTheBuiltInItemsInCodeOrder) {
  const std::vector<GtkWidget*> children = MenuChildren();
  // Two leading children, the two built-in languages and two listed ones. The third listed entry,
  // en_US, adds no item of its own.
  ASSERT_EQ(children.size(), 6u);
  EXPECT_EQ(std::string(gtk_menu_item_get_label(GTK_MENU_ITEM(children[4]))), "کوردی");
  EXPECT_EQ(std::string(gtk_menu_item_get_label(GTK_MENU_ITEM(children[5]))), "Deutsch");
  // The group list belongs to GTK and is not freed. Being in the same group is what makes choosing
  // one language clear the others.
  GSList* group = gtk_radio_menu_item_get_group(Get<GtkRadioMenuItem>("englishInterfaceMenuItem"));
  for (GtkWidget* added : {children[4], children[5]}) {
    EXPECT_TRUE(gtk_widget_get_visible(added));
    EXPECT_NE(g_slist_find(group, added), nullptr);
  }
  const auto& languages = program.Languages().translation_languages();
  ASSERT_EQ(languages.size(), 4u);
  // The built-in title and empty font stand, not the "Not English" and "Serif 9" of the listed
  // en_US.
  EXPECT_EQ(languages[0].title, "English Interface");
  EXPECT_EQ(languages[0].font, "");
  EXPECT_EQ(languages[2].code, "ckb");
  EXPECT_EQ(languages[3].code, "de_DE");
}

TEST_F(InterfaceLanguagesTest, RightToLeftLanguageTurnsTheWholeInterfaceAndEnglishTurnsItBack) {
  Activate(2);
  EXPECT_TRUE(IsActive(2));
  EXPECT_TRUE(program.Window().IsRTL());
  // The default direction serves widgets that have none of their own, including those built later;
  // the next check covers the window that already exists.
  EXPECT_EQ(gtk_widget_get_default_direction(), GTK_TEXT_DIR_RTL);
  EXPECT_EQ(gtk_widget_get_direction(Get<GtkWidget>("mainWindow")), GTK_TEXT_DIR_RTL);
  EXPECT_EQ(InterfaceFont(), "DejaVu Sans 13");
  // No catalogue is installed for it: the English texts stay.
  EXPECT_EQ(Label("configureMenuItem"), "_Configure");
  EXPECT_EQ(SavedLanguage(), "ckb");

  // Going back must undo the direction as well as the font, since both outlast the switch that set
  // them.
  Activate(0);
  EXPECT_FALSE(program.Window().IsRTL());
  EXPECT_EQ(gtk_widget_get_direction(Get<GtkWidget>("mainWindow")), GTK_TEXT_DIR_LTR);
  // Without the Ubuntu family the desktop's own font stays, never a fallback for a missing one.
  EXPECT_EQ(InterfaceFont(), FontFamilyInstalled("Ubuntu") ? "Ubuntu 12" : BoravinWindow::DesktopFont());
}

TEST_F(InterfaceLanguagesTest, SavedLanguageIsActivatedAgainAtStartUp) {
  struct Case {
    const char* saved;
    size_t activeItem;
    const char* configureLabel;
  };
  // The second value is the item expected to be active: ckb comes before de_DE in code order, so
  // they are 2 and 3. The unknown xx_YY falls back to item 0.
  for (const Case& c : {Case{"fr_FR", 1, "_Configurer"}, Case{"ckb", 2, "_Configure"}, Case{"de_DE", 3, "_Configure"},
                        Case{"xx_YY", 0, "_Configure"}, Case{"en_US", 0, "_Configure"}}) {
    // Each round starts from English, or xx_YY would find German still active from the case
    // before. It has to come before SetOption because activating an item saves its own code, which
    // would overwrite the value under test.
    Activate(0);
    ASSERT_TRUE(config.SetOption(kLangKey, c.saved));
    program.ApplySavedLanguage(config);
    Flush();
    EXPECT_TRUE(IsActive(c.activeItem)) << c.saved;
    EXPECT_EQ(Label("configureMenuItem"), c.configureLabel) << c.saved;
    EXPECT_EQ(SavedLanguage(), c.saved) << "an unknown code keeps its value";
  }
}

TEST_F(InterfaceLanguagesTest, PropertyThePassCannotSetIsLoggedAndKeepsItsValue) {
  Activate(1);
  // Three properties cannot be set: one the window does not have, one that does not take a text,
  // and one of an object the builder does not know. The title stands between them to show that a
  // failure does not end the pass.
  const UiDefinition definition = UiDefinition::Parse(R"(<interface>
      <object class="GtkWindow" id="mainWindow">
        <property name="no_such_property" translatable="yes">_Quit</property>
        <property name="visible" translatable="yes">False</property>
        <property name="title" translatable="yes">_Help</property>
      </object>
      <object class="GtkLabel" id="notInTheBuilder">
        <property name="label" translatable="yes">_Yes</property>
      </object>
    </interface>)");
  ::testing::internal::CaptureStderr();
  // Only this call runs while stderr is captured, so every line in the log comes from the pass
  // over the small definition. French is active by now and supplies the texts.
  program.Builder().recursive_xml_translate(definition.root());
  const std::string log = ::testing::internal::GetCapturedStderr();
  // The warning carries the translated text rather than the source: "_Quit" is reported as
  // "_Quitter", and "_Yes" as "_Oui".
  EXPECT_NE(log.find("WARNING:Boravin:could not translate: _Quitter\n"), std::string::npos) << log;
  EXPECT_NE(log.find("WARNING:Boravin:could not translate: False\n"), std::string::npos) << log;
  EXPECT_NE(log.find("WARNING:Boravin:could not translate: _Oui\n"), std::string::npos) << log;
  // The text "False" did not reach the boolean property, so the window is still shown.
  EXPECT_TRUE(gtk_widget_get_visible(Get<GtkWidget>("mainWindow")));
  EXPECT_EQ(StringProperty("mainWindow", "title"), "A_ide");
}

TEST_F(InterfaceLanguagesTest, EveryTranslatablePropertyOfTheDefinitionIsSetWithoutAWarning) {
  ::testing::internal::CaptureStderr();
  // The capture spans the whole switch, so a warning about any object of the real definition fails
  // the test, and the log is printed to name the text concerned.
  Activate(1);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(log.find("could not translate"), std::string::npos) << log;
}

}  // namespace
}  // namespace boravin
