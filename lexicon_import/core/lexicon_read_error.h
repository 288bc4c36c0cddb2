// The failure of a lexicon reader: the file could not be read or parsed.
#pragma once

#include <stdexcept>

namespace boravin {

// what() is the translated text to show the user.
class LexiconReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace boravin
