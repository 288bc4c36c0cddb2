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
//  2. it inserts U+25CC at each position of `circles`, in ascending order (each position already
//     counts the circles inserted before it);
//  3. for each mark that has a value, it removes that tag from the whole buffer and applies it over
//     the given ranges; a mark without a value keeps the tags the buffer already has;
//  4. when `writeBack` holds a text (the NFD form of the text as typed, its case kept), it
//     schedules, as a one-shot idle callback, the replacement of its whole text by that text,
//     through the change handler (which marks afresh and counts as an edit). Loading another
//     lesson before that callback runs drops it.
// Every range and circle position is in code points of the text as it stands after step 2.
struct Marking {
  // The words of the text (runs between word breaks) and how many of them the lesson's reader
  // meets for the first time or cannot read yet; counted by the same pass that marks them.
  struct WordCounts {
    size_t words = 0;
    size_t newWords = 0;      // in no earlier lesson's text
    size_t withUntaught = 0;  // some character carries the untaught mark, an accent on its circle included

    bool operator==(const WordCounts&) const = default;
  };

  std::optional<std::string> writeBack;
  bool circlesRemoved = false;
  std::vector<size_t> circles;
  std::optional<std::vector<CodePointRange>> untaught;
  std::optional<std::vector<CodePointRange>> newWord;
  std::optional<std::vector<CodePointRange>> filter;
  // Present when the pass marked the text of a lesson.
  std::optional<WordCounts> counts;
};

}  // namespace boravin
