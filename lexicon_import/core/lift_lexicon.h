// Reading LIFT lexicons: the writing systems of the headwords, then the records for one of them.
#pragma once

#include <libxml/tree.h>

#include <string>
#include <string_view>
#include <vector>

#include "lexicon_import/core/lexicon_entry.h"
#include "lexicon_import/core/lift_document.h"

namespace boravin {

struct LiftLexiconPrepResult {
  LiftDocument document;
  std::vector<std::string> writingSystems;  // distinct, non-empty, in code-point order
};

// Reads and parses the file; throws LexiconReadError when it cannot be read or is not well-formed.
LiftLexiconPrepResult LiftLexiconPrep(const std::string& fileName);
// The same on the bytes of a file.
LiftLexiconPrepResult ParseLiftLexicon(std::string_view bytes);

// One record per entry with a headword in the writing system, in document order.
std::vector<LexiconEntry> LoadLiftLexicon(const LiftDocument& document, const std::string& writingSystem);

// The entry's citation if it has one, else its lexical unit, else null.
const xmlNode* GetLiftHeadwordContainer(const xmlNode* entry);

}  // namespace boravin
