// Tests of the analysis state and of loading texts: characters, words, encodings, reprocessing.
#include "analysis/core/word_analysis.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "analysis/core/markup.h"
#include "analysis/tests/test_support.h"

namespace boravin {
namespace {

using testing::LoadedState;
using ::testing::ElementsAre;

TEST(WordAnalysis, StartsWithSpaceAndNoBreakSpaceAsKnownBreakers) {
  WordAnalysis state;
  EXPECT_THAT(state.wordBreakChars, ElementsAre(" ", "\u00A0"));
  EXPECT_EQ(state.chars.size(), 2u);
  EXPECT_EQ(state.sfmIgnoreLines, "id|rem|restore|h|toc1|toc2|toc3");
  EXPECT_FALSE(state.teachingOrder.has_value());
  EXPECT_FALSE(state.active_pos_filters.has_value());
  EXPECT_FALSE(state.dataChanged || state.teachingOrderChanged);
}

TEST(WordDiscovery, CountsWordsCaseInsensitivelyInOrderOfFirstOccurrence) {
  LoadedState t;
  t.Add("Ngala NGALA ngala\nbo\u00A0ki  bo\n");
  EXPECT_THAT(t.WordsInOrder(), ElementsAre("ngala", "bo", "ki"));
  EXPECT_EQ(t.Count("ngala"), 3);
  EXPECT_EQ(t.Count("bo"), 2);
  EXPECT_EQ(t.state.words.at("ki").markupForm, "<b>ki</b>");
  EXPECT_TRUE(t.state.teachingOrderChanged);
  EXPECT_EQ(t.state.GetNumWords(), 3);
}

TEST(WordDiscovery, ComposedAndDecomposedLettersAreOneWord) {
  LoadedState t;
  t.Add("caf\u00E9\n");
  t.Add("cafe\u0301\n");
  EXPECT_THAT(t.WordsInOrder(), ElementsAre("cafe\u0301"));
  EXPECT_EQ(t.Count("cafe\u0301"), 2);
  EXPECT_EQ(t.state.fileLines[0][0], "cafe\u0301");  // stored in NFD
  ASSERT_EQ(t.messages.shown.size(), 1u);            // the warning comes with the second file, once
  EXPECT_EQ(t.messages.shown[0].title, "Encoding error");
  EXPECT_EQ(t.messages.shown[0].icon, "dialog-warning");
  t.Add("\u00E9 e\u0301\n");
  EXPECT_EQ(t.messages.shown.size(), 1u);
}

TEST(WordDiscovery, DigitsAndHyphensAloneNeverBecomeWords) {
  LoadedState t;
  t.Add("42 12-14 - a1 x-ray\n");
  EXPECT_THAT(t.WordsInOrder(), ElementsAre("a", "x", "ray"));
  // Once digits and the hyphen form words, mixed pieces become words, pure ones still do not.
  t.state.wordBreakChars = {" ", "\u00A0"};
  t.state.ReprocessTextsForWords();
  EXPECT_THAT(t.WordsInOrder(), ElementsAre("a1", "x-ray"));
}

TEST(WordDiscovery, ByteOrderMarksAndLineEnds) {
  LoadedState t;
  t.Add("\xEF\xBB\xBFna\r\nto\rna\nmi\xEF\xBB\xBFpo\n");
  EXPECT_THAT(t.WordsInOrder(), ElementsAre("na", "to", "mi", "po"));
  EXPECT_THAT(t.state.fileLines[0], ElementsAre("na", "to", "na", "mi\uFEFFpo"));
  // The mid-line mark is a format character, so it breaks words.
  EXPECT_EQ(t.state.wordBreakChars.back(), "\uFEFF");
}

TEST(WordDiscovery, EmptyAndRepeatedFilesAreStillAdded) {
  LoadedState t;
  t.Add("");
  t.Add("  \n\t\n");
  t.Add("ba\n");
  t.Add("ba\n");
  EXPECT_EQ(t.state.GetNumFiles(), 4);
  EXPECT_TRUE(t.state.fileLines[0].empty());
  EXPECT_EQ(t.Count("ba"), 2);
}

TEST(WordDiscovery, UnreadableFilesShowTheFileErrorAndChangeNothing) {
  LoadedState t;
  t.Add("ba\n");
  // The second line names the file and the reason, so one failing book of a batch can be found;
  // the system gives its reasons in the system's language.
  const std::pair<std::string, std::string> cases[] = {
      {t.dir.Path("missing.txt"), std::string("missing.txt: ") + std::strerror(ENOENT)},
      {t.dir.Write("latin1.txt", "caf\xE9\n"), "latin1.txt: it is not UTF-8 text"},
      {t.dir.Path(""), std::string(": ") + std::strerror(EISDIR)},
  };
  for (const auto& [path, secondLine] : cases) {
    t.messages.shown.clear();
    EXPECT_FALSE(t.state.AddWordsFromFile(path, t.dialog, t.messages)) << path;
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].title, "File error");
    EXPECT_EQ(t.messages.shown[0].icon, "dialog-information");
    EXPECT_EQ(t.messages.shown[0].text, "Error. File could not be read.\n" + secondLine) << path;
  }
  EXPECT_EQ(t.state.GetNumFiles(), 1);
  EXPECT_EQ(t.state.fileLines.size(), 1u);
  EXPECT_THAT(t.WordsInOrder(), ElementsAre("ba"));
}

TEST(CharacterDiscovery, ClustersFollowTheDiacriticOption) {
  struct Case {
    const char* line;
    bool separate;
    std::vector<std::string> forming;
    std::vector<std::string> breaking;  // after space and U+00A0
  };
  const Case cases[] = {
      {"e\u0301", false, {"e\u0301"}, {}},
      {"e\u0301", true, {"e", "\u0301"}, {}},
      {"1\u0301 x", false, {"x"}, {}},  // a digit with a diacritic counts as a space
      {"1\u0301", true, {"\u0301"}, {"1"}},
      {"\u200D", false, {}, {"\u200D"}},  // a lone joiner is its own base
      {"a\u200D\u2060b", false, {"a\u200D", "b"}, {}},
      {"\u200Db\u0300\u200D!", false, {"\u200Db\u0300\u200D"}, {"!"}},
      {"\u2060\u2060", false, {}, {}},  // word joiners are never recorded
      // A cluster met before is still a new one when a joiner or another mark follows it.
      {"\u014B \u014B\u200D \u014B\u0301 \u014B", false, {"\u014B", "\u014B\u200D", "\u014B\u0301"}, {}},
      {"a\u0301 a\u0301\u0300 a\u0301\u200D a\u0301", false, {"a\u0301", "a\u0301\u0300", "a\u0301\u200D"}, {}},
      {"a\u0301a\u0301 a", true, {"a", "\u0301"}, {}},
      {"1\u0301 1\u0301 1", false, {}, {"1"}},
  };
  for (const Case& c : cases) {
    LoadedState t;
    t.state.separateCombDiacritics = c.separate;
    t.Add(std::string(c.line) + "\n");
    std::vector<std::string> breaking(t.state.wordBreakChars.begin() + 2, t.state.wordBreakChars.end());
    EXPECT_EQ(t.state.wordFormChars, c.forming) << c.line;
    EXPECT_EQ(breaking, c.breaking) << c.line;
    EXPECT_EQ(t.state.chars.size(), 2 + c.forming.size() + c.breaking.size()) << c.line;
  }
}

TEST(CharacterDiscovery, KnownClustersKeepTheirClassAndReprocessingResetsThem) {
  LoadedState t;
  t.Add("a-b\n");
  ASSERT_THAT(t.state.wordBreakChars, ElementsAre(" ", "\u00A0", "-"));
  // A move made by the user stands when more text comes in.
  t.state.wordBreakChars = {" ", "\u00A0"};
  t.state.wordFormChars.push_back("-");
  t.Add("c-d\n");
  EXPECT_THAT(t.state.wordFormChars, ElementsAre("a", "b", "-", "c", "d"));
  t.state.ReprocessTextsForChars();
  EXPECT_THAT(t.state.wordFormChars, ElementsAre("a", "b", "c", "d"));
  EXPECT_THAT(t.state.wordBreakChars, ElementsAre(" ", "\u00A0", "-"));
}

TEST(WordDiscovery, BreakEntriesAreTakenLiterallyCodePointByCodePoint) {
  LoadedState t;
  t.state.wordBreakChars = {" ", "\u00A0", "]^", "\\", "e\u0301"};
  t.state.chars["-"] = 1;  // known as word-forming
  t.Add("a]b^c\\d-e\u0301f\n");
  // Every code point of a breaking entry breaks words, the bare "e" and the accent included.
  EXPECT_THAT(t.WordsInOrder(), ElementsAre("a", "b", "c", "d-", "f"));
}

TEST(Reprocessing, WordsAreFoundAgainAndHandEditsAreLost) {
  LoadedState t;
  t.Add("ba ko ba\n");
  WordRecord& ba = t.state.words.at("ba");
  ba.manual = true;
  ba.exclude = true;
  t.state.ReprocessTextsForWords();
  EXPECT_EQ(t.state.words.at("ba"), (WordRecord{2, false, false, "ba", "<b>ba</b>"}));
  EXPECT_EQ(t.Count("ko"), 1);
}

TEST(Markup, WordsAreEscapedAndTheVisibleTextIsNot) {
  LoadedState t;
  t.state.wordFormChars = {"<", "&"};
  t.state.chars["<"] = 1;
  t.state.chars["&"] = 1;
  t.Add("a<b&c\n");
  const WordRecord& r = t.state.words.at("a<b&c");
  EXPECT_EQ(r.markupForm, "<b>a&lt;b&amp;c</b>");
  EXPECT_EQ(VisibleText(std::string(kListMarkupPrefix) + r.markupForm), "\u200Ba<b&c");
}

}  // namespace
}  // namespace boravin
