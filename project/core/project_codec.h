// The bytes of a project file: the data-model version, the analysis state and the options.
#pragma once

#include <string>
#include <string_view>

#include "analysis/core/word_analysis.h"
#include "project/core/project_options.h"

namespace boravin {

inline constexpr int kDataModelVersion = 3;

struct ProjectContents {
  int version = kDataModelVersion;
  WordAnalysis state;
  ProjectOptions options;
};

// The file's bytes, in the current data model: selectedGrapheme is written absent and
// dataChanged false. Throws ProjectFileError ("Error writing project: ...") when a text of the
// state is not valid UTF-8.
std::string EncodeProject(const WordAnalysis& state, const ProjectOptions& options);

// Decodes a whole file, checking the kind and size of every value. Throws UnknownProjectType when
// the first value is not a version from 1 to 3, ProjectFileError ("Error reading project: ...")
// for anything else that is not a project. Fields missing from the file keep the defaults of a
// new state; no migration is applied here.
ProjectContents DecodeProject(std::string_view bytes);

}  // namespace boravin
