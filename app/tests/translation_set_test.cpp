// Finding catalogues by code, building the set of languages, and switching the translation function.
#include "app/core/translation_set.h"

#include <gtest/gtest.h>

#include "app/core/catalogue_lookup.h"
#include "app/core/help_page.h"
#include "app/core/language_code.h"
#include "base/core/translation.h"
#include "base/tests/temporary_folder.h"

namespace boravin {
namespace {

const std::filesystem::path kCatalogues = BORAVIN_TEST_CATALOGUES;

// The bytes of a real compiled catalogue, so that a test can install them under another language
// folder or cut them short.
std::string SampleCatalogue() { return TemporaryFolder::Read(kCatalogues / "sample-le.mo"); }

// The path is relative to the translations folder: MoPath("fr") gives fr/LC_MESSAGES/Boravin.mo,
// the gettext layout.
std::filesystem::path MoPath(std::string_view folder) {
  return std::filesystem::path(std::string(folder)) / "LC_MESSAGES" / "Boravin.mo";
}

TEST(CatalogueLookupTest, TriesTheWholeCodeThenItsLanguagePart) {
  struct Case {
    std::vector<const char*> installed;
    const char* code;
    const char* found;  // nullptr: none
  };
  // The fallback drops the region but does not try a sibling one: with fr_CA installed, fr_FR
  // finds nothing. "_fr" has an empty language part and gives no result rather than an exception.
  const Case cases[] = {
      {{"fr_FR", "fr"}, "fr_FR", "fr_FR"},
      {{"fr"}, "fr_FR", "fr"},
      {{"fr"}, "fr_CA", "fr"},
      {{"fr_CA"}, "fr_FR", nullptr},
      {{"de"}, "de", "de"},
      {{}, "ar", nullptr},
      {{"fr"}, "_fr", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // A new folder for each case, so that catalogues of an earlier case cannot satisfy a later
    // one.
    TemporaryFolder translations;
    for (const char* folder : c.installed) translations.Write(MoPath(folder), "catalogue");
    const auto found = FindCatalogue(translations.path(), c.code);
    if (c.found == nullptr) {
      EXPECT_EQ(found, std::nullopt);
    } else {
      EXPECT_EQ(found, translations.path() / MoPath(c.found));
    }
  }
}

TEST(CatalogueLookupTest, CodesThatAreNotPlainNeverReachAPath) {
  TemporaryFolder translations;
  translations.Write(MoPath("fr"), "catalogue");
  // The installed "fr" must not be found through a code that merely contains it. An encoding
  // suffix, a modifier, a space or a non-ASCII letter is refused as firmly as a path, by an
  // exception and not by an empty result.
  for (const char* code :
       {"", "..", "../fr", "fr/..", "fr_FR.UTF-8", "fr_FR@euro", "fr FR", "fr\\FR", "fr\xC3\xA9", "/etc"}) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(IsPlainLanguageCode(code));
    EXPECT_THROW(FindCatalogue(translations.path(), code), InvalidLanguageCode);
  }
  for (const char* code : {"en_US", "ar", "zh-Hant_TW", "x9"}) EXPECT_TRUE(IsPlainLanguageCode(code)) << code;
}

class TranslationSetTest : public ::testing::Test {
 protected:
  // The translator is shared by the whole process, so one that a test activates would go on
  // translating in the tests after it.
  void TearDown() override { SetTranslator(nullptr); }

  TemporaryFolder translations_;
};

TEST_F(TranslationSetTest, BuiltInsFirstThenListedLanguagesInCodeOrder) {
  translations_.Write("langs.json", R"({
    "de_DE": ["Deutsch", "", "LTR"],
    "ar": ["عربي", "Noto Naskh Arabic 12", "RTL"],
    "en_US": ["Not English", "Comic Sans 40", "RTL"]
  })");
  TranslationSet set(translations_.path());
  set.AddListedLanguages();
  // Three listed and two built-in languages make four, because the listed en_US is dropped in
  // favour of the built-in one: its title, font and direction have no effect. "ar" comes before
  // "de_DE" although it is listed after it.
  const auto& languages = set.translation_languages();
  ASSERT_EQ(languages.size(), 4u);
  EXPECT_EQ(languages[0].code, "en_US");
  EXPECT_EQ(languages[0].title, "English Interface");
  EXPECT_EQ(languages[0].InterfaceFont(false), "Ubuntu 12");
  EXPECT_FALSE(languages[0].IsRightToLeft());
  EXPECT_EQ(languages[1].code, "fr_FR");
  EXPECT_EQ(languages[1].title, "Interface française");
  EXPECT_EQ(set.IndexOf("ar"), 2u);
  EXPECT_EQ(set.IndexOf("de_DE"), 3u);
  // The lookup wants the exact code; the fallback from region to language belongs to the catalogue
  // search.
  EXPECT_EQ(set.IndexOf("de"), std::nullopt);
  EXPECT_TRUE(languages[2].IsRightToLeft());
  EXPECT_EQ(languages[2].InterfaceFont(true), "Noto Naskh Arabic 12");
  // The empty font in the list gives way to a default, here the one chosen by the argument true.
  EXPECT_EQ(languages[3].InterfaceFont(true), "Segoe UI 12");
}

TEST_F(TranslationSetTest, ActivatingALanguageSwitchesTheTranslationFunction) {
  translations_.Write(MoPath("fr"), SampleCatalogue());
  TranslationSet set(translations_.path());
  set.AddLanguages({{"de_DE", "Deutsch", "", "LTR"}});  // no catalogue installed

  // The catalogue lies under "fr", so fr_FR gets it through the fallback to the language part.
  EXPECT_EQ(set.Activate(1).code, "fr_FR");
  EXPECT_EQ(Tr("Warning"), "Avertissement");
  EXPECT_EQ(TrFormat("Found {} words", {"12"}), "12 mots trouvés");
  EXPECT_EQ(Tr("Not in the catalogue"), "Not in the catalogue");

  // A language without a catalogue has to remove the French translator, or the interface would
  // stay French.
  set.Activate(2);
  EXPECT_EQ(Tr("Warning"), "Warning");
  set.Activate(1);
  set.Activate(0);
  EXPECT_EQ(Tr("Warning"), "Warning");
  EXPECT_THROW(set.Activate(3), std::out_of_range);
}

TEST_F(TranslationSetTest, ADamagedOrUnlistableInstallationIsAnError) {
  // The cut catalogue is installed as "de" and reached from de_DE. A missing catalogue is
  // accepted, as in the test above, but an unreadable one throws.
  translations_.Write(MoPath("de"), SampleCatalogue().substr(0, 100));
  TranslationSet set(translations_.path());
  EXPECT_THROW(set.AddLanguages({{"de_DE", "Deutsch", "", "LTR"}}), CatalogueError);
  EXPECT_THROW(set.AddListedLanguages(), LanguageListError);  // no langs.json
}

TEST(HelpPageTest, FindsOnlyThePageOfAPlainCode) {
  TemporaryFolder program;
  program.Write("Help/BoravinHelp-fr_FR.htm", "<html/>");
  // Writing this file creates a folder called "BoravinHelp-..", without which the joined path
  // checked below would not resolve.
  program.Write("Help/BoravinHelp-../placeholder", "");
  program.Write("secret.htm", "outside the Help folder");
  EXPECT_EQ(FindHelpPage(program.path(), "fr_FR"), program.path() / "Help" / "BoravinHelp-fr_FR.htm");
  EXPECT_EQ(FindHelpPage(program.path(), "de_DE"), std::nullopt);
  // Joined as it stands, this code would lead out of the Help folder to a file that exists.
  ASSERT_TRUE(std::filesystem::exists(program.path() / "Help" / "BoravinHelp-../../../secret.htm"));
  EXPECT_EQ(FindHelpPage(program.path(), "../../../secret"), std::nullopt);
}

}  // namespace
}  // namespace boravin
