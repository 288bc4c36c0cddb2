// Reading langs.json: the order of its codes, the built-in codes skipped, and malformed lists refused.
#include "app/core/language_list.h"

#include <gtest/gtest.h>

namespace boravin {
namespace {

// Feeds JSON text straight to ParseLanguageList and checks either the listings it returns or the
// LanguageListError it throws; no file is read. Codes reduces the listings to their codes without
// sorting them, so a comparison with its result also checks the order of the list.
std::vector<std::string> Codes(const std::vector<LanguageListing>& languages) {
  std::vector<std::string> codes;
  for (const LanguageListing& language : languages) codes.push_back(language.code);
  return codes;
}

TEST(LanguageListTest, CodesComeInCodePointOrderWithoutTheBuiltInOnes) {
  const auto languages = ParseLanguageList(R"({
    "de_DE": ["Deutsch", "", "LTR"],
    "fr_FR": ["Français bis", "", "LTR"],
    "ar": ["العربية", "Noto Naskh Arabic 12", "RTL", "ignored", 7],
    "en_US": ["English bis", "", "LTR"],
    "de-AT": ["Österreichisch", "", "LTR"],
    "Zu": ["isiZulu", "", "LTR"]
  })");
  // By code point 'Z' (0x5A) comes before 'a' (0x61), and '-' (0x2D) before '_' (0x5F), so Zu
  // leads and de-AT precedes de_DE. en_US and fr_FR are dropped although the input gives them
  // titles.
  EXPECT_EQ(Codes(languages), (std::vector<std::string>{"Zu", "ar", "de-AT", "de_DE"}));
  EXPECT_EQ(languages[1].title, "العربية");
  EXPECT_EQ(languages[1].font, "Noto Naskh Arabic 12");
  EXPECT_EQ(languages[1].direction, "RTL");
}

TEST(LanguageListTest, AnEmptyObjectListsNothing) { EXPECT_TRUE(ParseLanguageList("{}").empty()); }

TEST(LanguageListTest, RefusesListsOfTheWrongForm) {
  const char* cases[] = {
      "",                                      // not JSON
      R"({"de_DE": ["Deutsch", "", "LTR"])",   // cut short
      R"([["de_DE", "Deutsch", "", "LTR"]])",  // not an object
      R"({"de_DE": "Deutsch"})",
      R"({"de_DE": ["Deutsch", ""]})",
      R"({"de_DE": ["Deutsch", 12, "LTR"]})",
      R"({"../../etc": ["Evil", "", "LTR"]})",
      R"({"de/DE": ["Deutsch", "", "LTR"]})",
      "{\"de_DE\": [\"Deutsch\xff\", \"\", \"LTR\"]}",  // not UTF-8
  };
  for (const char* json : cases) {
    // Names the input in a failure, since all cases share one expectation.
    SCOPED_TRACE(json);
    EXPECT_THROW(ParseLanguageList(json), LanguageListError);
  }
}

}  // namespace
}  // namespace boravin
