// A half-open run of positions, counted in code points of the editor's text.
#pragma once

#include <cstddef>

namespace boravin {

struct CodePointRange {
  size_t start = 0;
  size_t end = 0;  // one past the last position

  bool operator==(const CodePointRange&) const = default;
};

}  // namespace boravin
