// The failures of reading and writing project files, each carrying the text the user is shown.
#pragma once

#include <stdexcept>
#include <string>

#include "analysis/core/user_messages.h"
#include "app/core/translation.h"

namespace boravin {

// what() is the translated message; every project failure is shown titled "Error" with the error
// icon.
class ProjectFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  void ShowTo(MessageSink& messages) const { messages.ShowMessage(Tr("Error"), kIconError, what()); }
};

// The first value of the file is not a data-model version this program reads.
class UnknownProjectType : public ProjectFileError {
 public:
  UnknownProjectType() : ProjectFileError(Tr("This file does not contain valid project data.")) {}
};

}  // namespace boravin
