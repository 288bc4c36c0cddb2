// Reading SFM dictionaries: entries and candidate markers, then the records for chosen markers.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon_import/core/lexicon_entry.h"

namespace boravin {

struct SfmField {
  std::string marker;  // without the backslash; empty for a backslash followed only by white space
  std::string value;

  bool operator==(const SfmField&) const = default;
};

// The fields from one bare lx line up to the next, the lx field first.
using SfmEntry = std::vector<SfmField>;

struct SfmLexiconPrepResult {
  std::vector<SfmEntry> entries;           // in file order
  std::vector<std::string> lexemeMarkers;  // distinct names beginning with "lx", code-point order
  std::vector<std::string> posMarkers;     // distinct names beginning with "ps", code-point order
};

// Reads the file; throws LexiconReadError when it cannot be opened or read.
SfmLexiconPrepResult SFMLexiconPrep(const std::string& fileName);
// The same on the bytes of a file: UTF-8, or ISO 8859-1 when any of it is not UTF-8.
SfmLexiconPrepResult ParseSFMLexicon(std::string_view bytes);

// The first non-empty value of each of these markers in the entries, white space stripped; a
// marker without one has none.
std::map<std::string, std::string> FirstMarkerValues(const std::vector<SfmEntry>& entries,
                                                     const std::vector<std::string>& markers);

// One record per entry with a non-empty lexeme, in entry order. The citation marker ("lc" and the
// lexeme marker's name from its third character on) wins over the lexeme marker when non-empty.
std::vector<LexiconEntry> LoadSFMLexicon(const std::vector<SfmEntry>& entries, const std::string& lexemeMarker,
                                         const std::optional<std::string>& posMarker);

}  // namespace boravin
