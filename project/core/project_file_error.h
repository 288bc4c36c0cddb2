// A failure of reading or writing a project file, carrying the text the user is shown.
#pragma once

#include <stdexcept>
#include <string>

#include "base/core/user_messages.h"
#include "base/core/translation.h"

namespace boravin {

// what() is the translated message; every project failure is shown titled "Error" with the error
// icon.
class ProjectFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  void ShowTo(MessageSink& messages) const { messages.ShowMessage(Tr("Error"), kIconError, what()); }
};

}  // namespace boravin
