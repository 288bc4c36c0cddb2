// The three display options a project file stores beside the analysis state.
#pragma once

#include <string>

namespace boravin {

struct ProjectOptions {
  std::string fontName;         // the vernacular font, a font description such as "Ubuntu 14"
  bool affixesExcluded = true;  // affixesExcludedRadioButton is active
  bool countEachWord = true;    // countWordEachTimeRadioButton is active

  bool operator==(const ProjectOptions&) const = default;
};

}  // namespace boravin
