// Reading the saved choices that start-up applies.
#include "app/core/startup_options.h"

namespace boravin {

// Compares each stored option with its default form, so an odd value such as countallwords = yes,
// being different from "1", turns on the count-only-once control.
StartupOptions StartupOptions::From(const ConfigFile& config) {
  StartupOptions options;
  std::string lang = config.Option(kLangKey);
  if (lang != "en_US") options.languageToActivate = std::move(lang);
  options.activateSeparateAffixes = config.Option(kExcludeAffixesKey) != "1";
  options.activateCountOnlyOnce = config.Option(kCountAllWordsKey) != "1";
  options.activateSeparateDiacritics = config.Option(kSeparateCombDiaKey) != "0";
  return options;
}

}  // namespace boravin
