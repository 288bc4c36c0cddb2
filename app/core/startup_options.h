// What the saved configuration asks start-up to switch on, read as the controls' handlers need it.
#pragma once

#include <optional>
#include <string>

#include "app/core/config_file.h"

namespace boravin {

// Each flag names a control that start-up activates (running its handler as a click would); a
// stored value that is neither form counts as the choice that is not the default.
struct StartupOptions {
  std::optional<std::string> languageToActivate;  // the saved lang, unless it is "en_US"
  bool activateSeparateAffixes = false;           // affixesSeparateWordsRadioButton
  bool activateCountOnlyOnce = false;             // countWordOnlyOnceRadioButton
  bool activateSeparateDiacritics = false;        // separateDiacriticsCheckButton

  // Keys missing from the Option section count as their defaults.
  static StartupOptions From(const ConfigFile& config);
};

}  // namespace boravin
