// The phrases of a lesson: which runs of words count, their context, and their order.
#include "teaching/core/phrase_concordance.h"

#include <gtest/gtest.h>

#include "teaching/tests/teaching_state.h"

namespace boravin {
namespace {

using testing::TeachingState;

WordAnalysis WithLines(WordAnalysis state, std::vector<std::vector<std::string>> files,
                       std::vector<std::string> extraBreaks = {}) {
  state.fileLines = std::move(files);
  state.fileNames.resize(state.fileLines.size(), "text.txt");
  for (std::string& c : extraBreaks) state.wordBreakChars.push_back(std::move(c));
  return state;
}

// One lesson whose example words are ba, ta and ka; comma and full stop break words.
WordAnalysis BaTaKa(std::vector<std::string> lines) {
  return WithLines(TeachingState({{"a", {"ba", "ta", "ka"}}}), {std::move(lines)}, {",", "."});
}

struct PhraseCase {
  const char* line;
  const char* expected;
};

TEST(GetPhrases, ContextAndPhraseFields) {
  const PhraseCase cases[] = {
      {"Ba ta, ka.", "\tBa ta, ka\t."},
      {"mo mi ba ta ka lo lu li le la", "mo mi \tba ta ka\t lo lu li "},
      {"a b c d ba ta e f g h", "b c d \tba ta\t e f g "},
      {"BA TA", "\tBA TA\t"},
      {"ba\tta\tx", "\tba ta\t x"},  // a tab of the text shows as a space
      {",ba ta,", ",\tba ta\t,"},    // empty words at both ends
      {"ba", ""},
      {"mo ba mi ta", ""},  // one possible word at a time is no phrase
      {"bata ba.", ""},
  };
  for (const PhraseCase& c : cases) EXPECT_EQ(GetPhrases(BaTaKa({c.line}), 0), c.expected) << c.line;
}

TEST(GetPhrases, EveryRunOfALineIsItsOwnLineLongestFirst) {
  EXPECT_EQ(GetPhrases(BaTaKa({"ba ta x ka ba ta"}), 0), "ba ta x \tka ba ta\t\n\tba ta\t x ka ba ");
  // Equal lengths fall back to the line text, descending, so an empty context comes last.
  EXPECT_EQ(GetPhrases(BaTaKa({"ba ta", "x ba ta"}), 0), "x \tba ta\t\n\tba ta\t");
  EXPECT_EQ(GetPhrases(BaTaKa({"ba ta", "ba ta"}), 0), "\tba ta\t\n\tba ta\t");
}

TEST(GetPhrases, LinesOfEveryFileInOrder) {
  const WordAnalysis state = WithLines(TeachingState({{"a", {"ba", "ta"}}}), {{"ba ta"}, {"x ta ba"}});
  EXPECT_EQ(GetPhrases(state, 0), "x \tta ba\t\n\tba ta\t");
}

TEST(GetPhrases, ReadableWordsGrowWithTheLessons) {
  const WordAnalysis state = WithLines(TeachingState({{"a", {"ba"}}, {"i", {"bi"}}, {"o", {"bo"}}}, {{"le"}},
                                                     {std::string("a"), std::string("i"), 1, std::string("o")}),
                                       {{"ba ba", "bi ba", "le bi", "bo le"}});
  EXPECT_EQ(GetPhrases(state, 0), "\tba ba\t");
  EXPECT_EQ(GetPhrases(state, 1), "\tbi ba\t\n\tba ba\t");
  EXPECT_EQ(GetPhrases(state, 2), "\tle bi\t\n\tbi ba\t\n\tba ba\t");
  EXPECT_EQ(GetPhrases(state, 3), "\tle bi\t\n\tbo le\t\n\tbi ba\t\n\tba ba\t");
  EXPECT_EQ(GetPhrases(state, 99), GetPhrases(state, 3));
}

TEST(GetPhrases, SeparatorsAreTestedLikeWords) {
  // A sight word made of a word-breaking character reads as a word where it stands alone.
  const WordAnalysis state = WithLines(TeachingState({}, {{"-"}}, {1}), {{"x-y-z"}}, {"-"});
  EXPECT_EQ(GetPhrases(state, 0), "x\t-y-\tz");
}

TEST(GetPhrases, TellsApartLongAndManyDistinctPieces) {
  // Pieces longer than eight bytes, and pieces that differ in one middle byte only.
  const WordAnalysis longWords =
      WithLines(TeachingState({{"a", {"abcdefghijkl", "abcdefgh", "abcd"}}}),
                {{"abcdefghijkl abcdefgh abcd", "abcdefXhijkl abcdefgh abcd", "abcdefgX abcd"}});
  EXPECT_EQ(GetPhrases(longWords, 0), "\tabcdefghijkl abcdefgh abcd\t\nabcdefXhijkl \tabcdefgh abcd\t");

  // Thousands of distinct pieces, every other one readable, so that the word table must grow.
  std::vector<std::string> readable, line;
  for (int k = 0; k < 3000; ++k) {
    // Appended rather than "w" + std::to_string(k): GCC 12 at -O3 warns falsely (-Wrestrict, GCC bug 105329) on a literal + a temporary string.
    const std::string word = std::string("w").append(std::to_string(k));
    if (k % 2 == 0) readable.push_back(word);
    line.push_back(word);
  }
  std::string text;
  for (const std::string& word : line) text += word + " ";
  text += "w0 w2";
  const WordAnalysis many = WithLines(TeachingState({{"w", readable}}), {{text}});
  EXPECT_EQ(GetPhrases(many, 0), "w2997 w2998 w2999 \tw0 w2\t");
}

TEST(GetPhrases, NothingWithoutAnOrderOrWords) {
  EXPECT_EQ(GetPhrases(WithLines(WordAnalysis(), {{"ba ta"}}), 0), "");
  EXPECT_EQ(GetPhrases(WithLines(TeachingState({{"a", {}}}), {{"ba ta"}}), 0), "");
}

TEST(GetPhraseLines, EveryLineEndsWithALineFeed) {
  EXPECT_EQ(GetPhraseLines(BaTaKa({"ba ta", "x ba ta"}), 0), "x \tba ta\t\n\tba ta\t\n");
  EXPECT_EQ(GetPhraseLines(BaTaKa({"ba"}), 0), "");
}

}  // namespace
}  // namespace boravin
