// The code points of a text under the simple lower-case mapping, one for one, so that every
// position in the result is the same position in the text.
#pragma once

#include <string>
#include <string_view>

#include "analysis/core/unicode_text.h"

namespace boravin {

inline void AppendLoweredCodePoints(std::u32string& out, std::string_view utf8) {
  size_t n = out.size();
  out.resize(n + utf8.size());  // never more code points than bytes
  for (size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      out[n++] = byte >= 'A' && byte <= 'Z' ? char32_t{byte} + (U'a' - U'A') : char32_t{byte};
      ++i;
    } else {
      out[n++] = ToLowerSimple(DecodeAt(utf8, i));
    }
  }
  out.resize(n);
}

inline std::u32string LoweredCodePoints(std::string_view utf8) {
  std::u32string lowered;
  AppendLoweredCodePoints(lowered, utf8);
  return lowered;
}

}  // namespace boravin
