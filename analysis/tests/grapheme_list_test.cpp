#include "analysis/core/grapheme_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace boravin {
namespace {

using Strings = std::vector<std::string>;

// Every way of reading a list gives back the graphemes it was made of, in both of its forms.
TEST(GraphemeList, ReadsBackWhatItWasMadeOf) {
  const std::vector<Strings> cases = {
      {},
      {"m", "a", "m", "a"},
      {"ng", "a", "e\u0301", "\u200Dx"},
      {"", "a", ""},                                       // empty graphemes need the long form
      {std::string(62, 'a'), "b"},                         // 63 bytes: the last that fits the mask
      {std::string(63, 'a'), "b"},                         // 64 bytes
      {std::string(300, 'q'), "r", std::string(70, 's')},  // ends beyond one byte
  };
  for (const Strings& graphemes : cases) {
    const GraphemeList list(graphemes);
    std::string text;
    for (const std::string& g : graphemes) text += g;
    EXPECT_EQ(list.size(), graphemes.size());
    EXPECT_EQ(list.empty(), graphemes.empty());
    EXPECT_EQ(list.Text(), text);
    EXPECT_EQ(Strings(list.begin(), list.end()), graphemes);
    for (size_t i = 0; i < graphemes.size(); ++i) EXPECT_EQ(list[i], graphemes[i]) << i;
    EXPECT_TRUE(list == graphemes);
    EXPECT_EQ(list, GraphemeList(graphemes));
  }
}

TEST(GraphemeList, EqualOnlyWhenTheCutsAreEqual) {
  EXPECT_NE(GraphemeList({"ng", "a"}), GraphemeList({"n", "g", "a"}));
  EXPECT_FALSE(GraphemeList({"ng", "a"}) == (Strings{"n", "ga"}));
  EXPECT_FALSE(GraphemeList({"a"}) == (Strings{"a", ""}));
  EXPECT_NE(GraphemeList({"a"}), GraphemeList({"a", ""}));
  EXPECT_TRUE(GraphemeList({"ng", "a"}).Contains("ng"));
  EXPECT_FALSE(GraphemeList({"ng", "a"}).Contains("n"));
}

}  // namespace
}  // namespace boravin
