// How a writing-system tag of a lexicon is offered to the user: the tag with its name.
#pragma once

#include <string>

namespace boravin {

// "pmi-fonipa — Pumi (IPA Phonetics)": the tag, then the name ICU's locale display names give its
// language, script, region and variants in the display language ("en", "fr_FR", ...). A tag that
// ICU cannot name beyond repeating it is offered alone.
std::string WritingSystemLabel(const std::string& tag, const std::string& displayLanguage);

}  // namespace boravin
