// The "vernacular" class rule: family and integer size taken from the font, fractional sizes refused.
#include "toolkit/ui/vernacular_css_rule.h"

#include <gtest/gtest.h>

namespace boravin {
namespace {

TEST(VernacularCssRule, FamilyFirstThenFallbacksAndTheIntegerSize) {
  EXPECT_EQ(VernacularCssRule("Ubuntu 14", "Ubuntu"),
            ".vernacular { font-family: 'Ubuntu', 'Charis SIL', 'Ubuntu', 'Gentium Plus', serif; font-size: 14pt; }");
  // Style words stay out of the rule: the family comes from the parsed description.
  EXPECT_EQ(VernacularCssRule("DejaVu Sans Bold 16", "DejaVu Sans"),
            ".vernacular { font-family: 'DejaVu Sans', 'Charis SIL', 'Ubuntu', 'Gentium Plus', serif; font-size: "
            "16pt; }");
}

TEST(VernacularCssRule, NamesWithoutAnIntegerSizeKeepThePreviousRule) {
  for (const char* name : {"Noto Sans 10.5", "Noto Sans", " 14", "14", "Sans 14pt", ""}) {
    EXPECT_FALSE(VernacularCssRule(name, "Noto Sans").has_value()) << name;
  }
}

TEST(VernacularCssRule, AQuoteInTheFamilyCannotEndTheString) {
  EXPECT_EQ(VernacularCssRule("O'Font 12", "O'Font"),
            ".vernacular { font-family: 'O\\'Font', 'Charis SIL', 'Ubuntu', 'Gentium Plus', serif; font-size: 12pt; }");
}

}  // namespace
}  // namespace boravin
