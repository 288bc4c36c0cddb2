// The interface languages as they ship: they load, no translation loses or gains a placeholder, and
// every shipped catalogue translates every text of the sources and the UI definition.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/core/translation_set.h"
#include "toolkit/core/ui_definition.h"

namespace boravin {
namespace {

size_t Placeholders(std::string_view text) {
  size_t count = 0;
  for (size_t at = text.find("{}"); at != std::string_view::npos; at = text.find("{}", at + 2)) ++count;
  return count;
}

const TranslationLanguage& French(const TranslationSet& set) { return set.translation_languages()[1]; }

TEST(ShippedTranslationsTest, EveryCatalogueLoadsAndKeepsItsPlaceholders) {
  TranslationSet set(BORAVIN_TRANSLATIONS_DIR);
  set.AddListedLanguages();
  ASSERT_TRUE(French(set).engine) << "the French catalogue is not installed";
  for (const TranslationLanguage& language : set.translation_languages()) {
    if (!language.engine) continue;
    for (const auto& [english, translated] : language.engine->messages()) {
      EXPECT_EQ(Placeholders(translated), Placeholders(english)) << language.code << ": " << english;
    }
  }
}

// The text of a quoted PO string, its C escapes resolved.
std::string Unquote(std::string_view quoted) {
  std::string text;
  for (size_t i = 1; i + 1 < quoted.size(); ++i) {
    if (quoted[i] != '\\') {
      text += quoted[i];
      continue;
    }
    switch (quoted[++i]) {
      case 'n':
        text += '\n';
        break;
      case 't':
        text += '\t';
        break;
      default:
        text += quoted[i];
    }
  }
  return text;
}

// The English texts of a PO or POT file: every live entry but the header; obsolete ones ("#~") are
// not entries any more.
std::set<std::string> EnglishTexts(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << "cannot read " << path;
  std::set<std::string> texts;
  std::string line;
  std::string current;
  bool inMsgid = false;
  auto finish = [&] {
    if (inMsgid && !current.empty()) texts.insert(current);
    inMsgid = false;
    current.clear();
  };
  while (std::getline(in, line)) {
    if (line.rfind("msgid ", 0) == 0) {
      finish();
      inMsgid = true;
      current = Unquote(line.substr(6));
    } else if (inMsgid && line.rfind("\"", 0) == 0) {
      current += Unquote(line);
    } else {
      finish();
    }
  }
  finish();
  return texts;
}

std::string Where(const std::string& english) { return "\"" + english + "\""; }

// Every text that reaches the user in a shipped language must be there: the template is extracted
// from the sources and the UI definition at each build, so a new text fails here until each
// catalogue translates it.
TEST(ShippedTranslationsTest, EveryShippedLanguageTranslatesEveryTextOfTheSourcesAndTheUiDefinition) {
  TranslationSet set(BORAVIN_TRANSLATIONS_DIR);
  set.AddListedLanguages();
  const std::set<std::string> texts = EnglishTexts(BORAVIN_MESSAGE_TEMPLATE);
  EXPECT_FALSE(texts.empty());
  ASSERT_GT(set.translation_languages().size(), 2u) << "langs.json lists no language";
  // English is the source language; every other one ships a whole catalogue.
  for (size_t index = 1; index < set.translation_languages().size(); ++index) {
    const TranslationLanguage& language = set.translation_languages()[index];
    ASSERT_TRUE(language.engine) << "no catalogue for " << language.code;
    const MessageCatalogue& catalogue = *language.engine;
    for (const std::string& english : texts) {
      const std::optional<std::string_view> translated = catalogue.Find(english);
      EXPECT_TRUE(translated && !translated->empty())
          << "untranslated in " << language.code
          << ".po (run the update-translations target, then translate): " << Where(english);
    }
    // Untranslated and fuzzy entries never reach the compiled catalogue.
    for (const std::string& english :
         EnglishTexts(std::string(BORAVIN_SOURCE_DIR "/data/translations/") + language.code + ".po")) {
      EXPECT_TRUE(catalogue.Find(english)) << "untranslated or fuzzy in " << language.code << ".po: " << Where(english);
      EXPECT_TRUE(texts.count(english)) << "in " << language.code << ".po but no longer in the sources: "
                                        << Where(english);
    }
  }
}

void ExpectEveryTranslatableUnderAnId(const UiElement& element) {
  const std::string* id = element.Attribute("id");
  for (const UiElement& child : element.children) {
    const std::string* translatable = child.Attribute("translatable");
    if (child.tag == "property" && translatable != nullptr && *translatable == "yes") {
      EXPECT_TRUE(id != nullptr && !id->empty()) << "the language switch cannot reach " << Where(child.text);
    }
    ExpectEveryTranslatableUnderAnId(child);
  }
}

// The translation pass sets texts by object ID, so an object without one would keep its first
// language for good.
TEST(ShippedTranslationsTest, EveryTranslatableTextOfTheUiDefinitionBelongsToAnObjectWithAnId) {
  ExpectEveryTranslatableUnderAnId(UiDefinition::ReadFile(BORAVIN_SOURCE_DIR "/data/Boravin.glade").root());
}

}  // namespace
}  // namespace boravin
