// Tests of the word concordance and of the similarity of two strings.
#include <gtest/gtest.h>

#include "analysis/core/unicode_text.h"
#include "analysis/tests/test_support.h"

namespace boravin {
namespace {

TEST(Concordance, ListsWholeWordsWithTrimmedContext) {
  testing::LoadedState t;
  t.Add("the big dog ran far away\nDOG\nhotdog dogs\tdog,x\ncat\tdog\n");
  EXPECT_EQ(t.state.GetConcordance("dog"),
            "big \tdog\t ran far \n"
            "\tDOG\t\n"
            "dogs \tdog\t,x\n"  // the tab before the occurrence became a space
            "cat \tdog\t");
}

TEST(Concordance, ContextIsCutAtFortyCharactersBeforeTrimming) {
  testing::LoadedState t;
  const std::string before = std::string(20, 'a') + " " + std::string(25, 'b') + " cc ";  // 50 characters
  const std::string after = " dd " + std::string(46, 'z');                               // 50
  t.Add(before + "ko" + after + "\n" + std::string(39, 'y') + " ko " + std::string(39, 'x') + "\n");
  // The cut half word goes with the first word; a context of one word keeps it.
  EXPECT_EQ(t.state.GetConcordance("ko"), std::string(25, 'b') + " cc \tko\t dd \n" + std::string(39, 'y') +
                                              " \tko\t " + std::string(39, 'x'));
}

TEST(Concordance, MatchesCaseFoldedLiterallyWithoutOverlap) {
  testing::LoadedState t;
  t.state.chars["."] = 1;
  t.state.wordFormChars.push_back(".");
  t.Add("a.c abc A.C\naa aaa aa\n");
  EXPECT_EQ(t.state.GetConcordance("a.c"), "\ta.c\t abc \nabc \tA.C\t");
  EXPECT_EQ(t.state.GetConcordance("aa"), "\taa\t aaa \naaa \taa\t");
  EXPECT_EQ(t.state.GetConcordance("nothing"), "");
}

TEST(LevenshteinRatio, CountsAReplacementAsDeleteAndInsert) {
  struct Case {
    const char* s;
    const char* t;
    double ratio;
  };
  const Case cases[] = {
      {"working", "wrking", 12.0 / 13.0}, {"working", "working", 1.0}, {"working", "", 0.0},
      {"ab", "ba", 0.5},                  {"working", "xyz", 0.0},     {"\u00E9t\u00E9", "\u00E9", 0.5},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(WordAnalysis::LevenshteinRatio(ToU32(c.s), ToU32(c.t)), c.ratio) << c.s << " " << c.t;
}

}  // namespace
}  // namespace boravin
