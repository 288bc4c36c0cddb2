// How the window tells the findings of the text check, in the interface language.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "insight/core/text_check.h"

namespace boravin {

// The number of different kinds among the findings.
size_t KindsFound(const std::vector<TextFinding>& findings);

// "The texts hold 3 kinds of possible problems", with the singular for one kind.
std::string TextCheckSummary(size_t kinds);

// One finding in words a reader understands: "Mixed scripts: Latn+Cyrl", "Different apostrophes:
// U+0027 ×12, U+2019 ×3".
std::string FindingTitle(const TextFinding& finding);

}  // namespace boravin
