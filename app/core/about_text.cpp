// The About message.
#include "app/core/about_text.h"

#include "base/core/program_constants.h"
#include "base/core/translation.h"

namespace boravin {

// The description goes to Tr as one literal with its line breaks inside, so a translation is found
// only for that whole text; the year is passed separately from the credits sentence.
std::string AboutText() {
  return std::string("Boravin version ") + kProgVersion + "\n" +
         TrFormat("Made by the Boravin developers and the literacy teams who try it out, {}.", {kProgYear}) + "\n\n" +
         Tr("This is a tool that helps in preparing a primer.\n"
            "The program loads language texts, counts words\n"
            "and letters, and suggests a teaching order for\n"
            "introducing the letters in a primer.");
}

}  // namespace boravin
