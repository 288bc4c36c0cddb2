// Builds the "vernacular" class rule: the chosen family, the fallback families, and the size.
#include "toolkit/ui/vernacular_css_rule.h"

namespace boravin {

namespace {

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// A family as a CSS string in single quotes; quotes and backslashes in the name are escaped so a
// strange family name can never end the rule early.
std::string QuotedFamily(std::string_view family) {
  std::string quoted = "'";
  for (char c : family) {
    if (c == '\'' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "'";
}

}  // namespace

std::optional<std::string> VernacularCssRule(std::string_view fontName, std::string_view family) {
  size_t digits = fontName.size();
  while (digits > 0 && IsAsciiDigit(fontName[digits - 1])) --digits;
  const bool endsInSize = digits < fontName.size() && digits >= 2 && fontName[digits - 1] == ' ';
  if (!endsInSize) return std::nullopt;
  const std::string_view size = fontName.substr(digits);
  return ".vernacular { font-family: " + QuotedFamily(family) + ", '" + kFallbackSerifFirst + "', 'Ubuntu', '" +
         kFallbackSerifSecond + "', serif; font-size: " + std::string(size) + "pt; }";
}

}  // namespace boravin
