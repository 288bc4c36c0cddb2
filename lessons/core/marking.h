// What one marking pass asks the lesson-text editor to do with its buffer.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "lessons/core/code_point_range.h"

namespace boravin {

// The editor applies a marking in this order, with its change handler blocked for its own edits:
//  1. when `circlesRemoved`, it deletes every U+25CC from the buffer;
//  2. for each mark that has a value, it removes that tag from the whole buffer and applies it over
//     the given ranges; a mark without a value keeps the tags the buffer already has;
//  3. it inserts U+25CC at each position of `circles`, in ascending order (each position already
//     counts the circles inserted before it);
//  4. when `writeBack` holds a text, it schedules, as a one-shot idle callback, the replacement of
//     its whole text by that text, through the change handler (which marks afresh and counts as an
//     edit). Loading another lesson before that callback runs drops it.
// Every range and circle position is in code points of the text as it stands after step 3.
struct Marking {
  std::optional<std::string> writeBack;
  bool circlesRemoved = false;
  std::vector<size_t> circles;
  std::optional<std::vector<CodePointRange>> untaught;
  std::optional<std::vector<CodePointRange>> newWord;
  std::optional<std::vector<CodePointRange>> filter;
};

}  // namespace boravin
