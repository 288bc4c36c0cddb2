// Names writing-system tags through ICU's locale display names.
#include "lexicon_import/core/writing_system_label.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace boravin {

std::string WritingSystemLabel(const std::string& tag, const std::string& displayLanguage) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
  if (U_FAILURE(status) || locale.isBogus() || std::string(locale.getLanguage()).empty()) return tag;
  icu::UnicodeString name;
  locale.getDisplayName(icu::Locale(displayLanguage.c_str()), name);
  std::string shown;
  name.toUTF8String(shown);
  // ICU repeats a code it has no name for; that says nothing the tag does not.
  if (shown.empty() || shown == tag || shown == locale.getLanguage()) return tag;
  return tag + " \u2014 " + shown;
}

}  // namespace boravin
