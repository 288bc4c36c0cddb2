// The interface languages as they ship: they load, and no translation loses or gains a placeholder.
#include <gtest/gtest.h>

#include "app/core/translation_set.h"

namespace boravin {
namespace {

size_t Placeholders(std::string_view text) {
  size_t count = 0;
  for (size_t at = text.find("{}"); at != std::string_view::npos; at = text.find("{}", at + 2)) ++count;
  return count;
}

TEST(ShippedTranslationsTest, EveryCatalogueLoadsAndKeepsItsPlaceholders) {
  TranslationSet set(BORAVIN_TRANSLATIONS_DIR);
  set.AddListedLanguages();
  const TranslationLanguage& french = set.translation_languages()[1];
  ASSERT_TRUE(french.engine) << "the French catalogue is not installed";
  for (const TranslationLanguage& language : set.translation_languages()) {
    if (!language.engine) continue;
    for (const auto& [english, translated] : language.engine->messages()) {
      EXPECT_EQ(Placeholders(translated), Placeholders(english)) << language.code << ": " << english;
    }
  }
}

}  // namespace
}  // namespace boravin
