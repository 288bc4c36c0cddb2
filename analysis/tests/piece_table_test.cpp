// The piece table: every way of taking a key gives the same key, and pieces that share packed
// bytes or hashes stay apart, through the table's growth.
#include "analysis/core/piece_table.h"

#include <gtest/gtest.h>

#include <string>

namespace boravin {
namespace {

bool SameKey(const PieceKey& a, const PieceKey& b) { return a.hash == b.hash && a.packed == b.packed; }

TEST(PieceTable, AKeyTakenInsideATextIsThePiecesOwnKey) {
  // Every piece of every length at every place, in texts shorter and longer than eight bytes.
  for (const std::string text :
       {"", "a", "ab\xC3\xA9", "abcdefg", "abcdefgh", "ba ta, ka. mo mi \xE2\x80\x99lo lu li"}) {
    for (size_t begin = 0; begin <= text.size(); ++begin)
      for (size_t size = 0; begin + size <= text.size(); ++size)
        EXPECT_TRUE(SameKey(KeyOfWithin(text, begin, size), KeyOf(std::string_view(text).substr(begin, size))))
            << text << " at " << begin << " size " << size;
  }
}

TEST(PieceTable, FindsEveryPieceItWasGivenAndNoOther) {
  PieceTable<uint32_t> table;
  // Short pieces that differ only in length or in one byte, and long ones that share a start.
  std::vector<std::string> pieces = {"", "a", "aa", "aaa", "a\0a", "ab", "ba"};
  pieces[4] = std::string("a\0a", 3);
  for (uint32_t i = 0; i < 3000; ++i) pieces.push_back("word-number-" + std::to_string(i));
  for (uint32_t i = 0; i < pieces.size(); ++i) table.Insert(pieces[i], KeyOf(pieces[i]), i);
  for (uint32_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(table.Find(pieces[i]), i) << pieces[i];
  EXPECT_FALSE(table.Find("aaaa"));
  EXPECT_FALSE(table.Find("word-number-3000"));
  EXPECT_EQ(table.FindOrInsert("new", [](std::string_view) { return 7u; }), 7u);
  EXPECT_EQ(table.FindOrInsert("new", [](std::string_view) { return 8u; }), 7u);
}

}  // namespace
}  // namespace boravin
