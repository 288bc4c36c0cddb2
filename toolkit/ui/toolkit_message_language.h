// The language of GTK's own texts (the file chooser's "Recent", "Name", "Size").
#pragma once

#include <string>

namespace boravin {

// GTK's own texts follow the interface language (a code such as "fr_FR") where the system has
// GTK's catalogue for it; otherwise they go back to the language the program started with.
void SetToolkitMessageLanguage(const std::string& code);

}  // namespace boravin
