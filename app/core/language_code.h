// The check that keeps an interface-language code from naming anything but a plain folder or file part.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace boravin {

// True when the code is non-empty and made only of ASCII letters, digits, "_" and "-": such a code
// cannot hold a path separator, "..", or anything else that would lead a path out of its folder.
bool IsPlainLanguageCode(std::string_view code);

// Raised where a code that is not plain would have become part of a path.
class InvalidLanguageCode : public std::runtime_error {
 public:
  explicit InvalidLanguageCode(std::string_view code);
};

}  // namespace boravin
