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

// What a decoder builds of the large parts of a state. A part left out is still checked value by
// value as it is read, so a damaged file is refused with the same message whatever is kept; a
// run whose outputs never read a part need not pay for building it.
struct ProjectParts {
  // The stored lines of the texts. Left out, every text is there without lines. A version 1 file
  // keeps them all the same: opening checks their encoding again.
  bool lines = true;
  // The grapheme lists, counts and example words of the teaching-order calculation. Left out,
  // they stay absent beside the teaching order and its sight words, which are read: the caller
  // then reads none of them, or calculates the order again.
  bool calculationTables = true;
  // The affix and markup forms of the words marked automatically (neither divided by hand nor
  // excluded). Left out, they are empty: for a caller that marks the affixes again at once.
  bool automaticForms = true;

  static ProjectParts All() { return {}; }
};

// Decodes a whole file, checking the kind and size of every value. Throws UnknownProjectType when
// the first value is not a version from 1 to 3, ProjectFileError ("Error reading project: ...")
// for anything else that is not a project. Fields missing from the file keep the defaults of a
// new state; no migration is applied here.
ProjectContents DecodeProject(std::string_view bytes, ProjectParts kept = ProjectParts::All());

}  // namespace boravin
