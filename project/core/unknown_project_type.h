// The failure of a file whose first value is not a data-model version this program reads.
#pragma once

#include "base/core/translation.h"
#include "project/core/project_file_error.h"

namespace boravin {

// Raised before anything else of the file is read.
class UnknownProjectType : public ProjectFileError {
 public:
  UnknownProjectType() : ProjectFileError(Tr("This file does not contain valid project data.")) {}
};

}  // namespace boravin
