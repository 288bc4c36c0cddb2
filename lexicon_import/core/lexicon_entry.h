// The record both lexicon readers produce: a headword and its part of speech.
#pragma once

#include <string>

namespace boravin {

struct LexiconEntry {
  std::string lexeme;  // trimmed, never empty in what the readers return; case and normalisation as in the file
  std::string pos;     // possibly empty

  bool operator==(const LexiconEntry&) const = default;
};

}  // namespace boravin
