// The Word Discovery page's filter, orders, file display names and summary text.
#include "analysis/core/word_list_rows.h"

#include <gtest/gtest.h>

namespace boravin {
namespace {

constexpr const char* kPrefixedRoot = "\u200B<span foreground=\"gray\">tu</span><b>ka</b>";

TEST(WordRowFilter, MatchesTheVisibleTextLowerCased) {
  struct Case {
    const char* typed;
    const char* markup;
    bool shown;
  } cases[] = {
      {"", kPrefixedRoot, true},
      {"UK", kPrefixedRoot, true},                                                // across the affix border
      {"uk", "\u200B<span foreground=\"gray\">tu</span>\u200D<b>ka</b>", false},  // joiners stay in the text
      {"span", kPrefixedRoot, false},                                             // tags are not text
      {"a&b", "\u200B<b>a&amp;b</b>", true},                                      // escapes are undone
      {"amp", "\u200B<b>a&amp;b</b>", false},
      {"y\u00e0lla", "\u200B<b>ya\u0300lla</b>", true},  // typed precomposed, stored decomposed
      {"Y\u00c0", "\u200B<b>ya\u0300lla</b>", true},     // a capital precomposed letter too
      {" ka", kPrefixedRoot, false},                       // no stripping
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WordRowVisible(WordFilterKey(c.typed), MakeWordRowKey(c.markup, 1)), c.shown)
        << c.typed << " in " << c.markup;
  }
}

TEST(WordRowFilter, ShownMarkupDropsTheListPrefixAndTheGrayOfTheSelectedRow) {
  EXPECT_EQ(ShownWordMarkup(kPrefixedRoot, false), "<span foreground=\"gray\">tu</span><b>ka</b>");
  EXPECT_EQ(ShownWordMarkup(kPrefixedRoot, true), "<span>tu</span><b>ka</b>");
  EXPECT_EQ(ShownWordMarkup("\u200B<span foreground=\"gray\">x</span> <span foreground=\"gray\">y</span>", true),
            "<span>x</span> <span>y</span>");
  // A word that itself begins with a zero-width space keeps it: only the one prefix goes.
  EXPECT_EQ(ShownWordMarkup("\u200B<b>\u200Bka</b>", false), "<b>\u200Bka</b>");
}

TEST(WordRowOrder, CountsThenTextWithTheTieReversed) {
  auto freq = [](int countA, const char* markupA, int countB, const char* markupB) {
    return CompareFreqRows(MakeWordRowKey(markupA, countA), MakeWordRowKey(markupB, countB));
  };
  auto word = [](const char* markupA, const char* markupB) {
    return CompareWordRows(MakeWordRowKey(markupA, 1), MakeWordRowKey(markupB, 1));
  };
  EXPECT_EQ(freq(1, "<b>b</b>", 2, "<b>a</b>"), -1);
  EXPECT_EQ(freq(3, "<b>a</b>", 2, "<b>b</b>"), 1);
  // Equal counts: the smaller text goes after, so a descending sort lists it first.
  EXPECT_EQ(freq(2, "<b>a</b>", 2, "<b>b</b>"), 1);
  EXPECT_EQ(freq(2, "<b>b</b>", 2, "<b>a</b>"), -1);
  EXPECT_EQ(word("<b>z</b>", "<span foreground=\"gray\">a</span><b>zz</b>"), 1);
  EXPECT_EQ(word("<b>Z</b>", "<b>a</b>"), -1);  // code points, no collation
  EXPECT_EQ(word("<b>a</b>", "<b>a</b>"), 1);
  EXPECT_EQ(word("<b>a&gt;</b>", "<b>a=</b>"), 1);  // ">" follows "=" once unescaped
}

TEST(HeaderSortOrder, SortsByEitherHeaderAndReversesExactly) {
  // Two rows with the same visible text show how rows that neither order puts first are kept.
  const std::vector<WordRowKey> keys = {MakeWordRowKey("<b>ba</b>", 2), MakeWordRowKey("<b>ab</b>", 5),
                                        MakeWordRowKey("<span foreground=\"gray\">c</span><b>a</b>", 2),
                                        MakeWordRowKey("<b>aa</b>", 2), MakeWordRowKey("<b>ca</b>", 2)};
  struct Case {
    int sortId;
    bool descending;
    std::vector<size_t> order;
  } cases[] = {
      {kWordSortId, false, {3, 1, 0, 2, 4}},
      {kWordSortId, true, {4, 2, 0, 1, 3}},
      {kFreqSortId, true, {1, 3, 0, 4, 2}},  // highest count first, equal counts by ascending text
      {kFreqSortId, false, {2, 4, 0, 3, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HeaderSortOrder(keys, c.sortId, c.descending), c.order) << c.sortId << " " << c.descending;
    for (size_t i = 0; i + 1 < c.order.size(); ++i) {
      EXPECT_FALSE(GoesBefore(keys[c.order[i + 1]], keys[c.order[i]], c.sortId, c.descending));
    }
  }
}

TEST(WordListStoreOrder, HighestCountFirstAndEqualCountsInOrderOfDiscovery) {
  OrderedMap<std::string, WordRecord> words;
  const int counts[] = {2, 2, 5, 2, 1, 3, 1, 2};
  // Appended rather than "w" + std::to_string(i): GCC 12 at -O3 warns falsely (-Wrestrict, GCC bug 105329) on a literal + a temporary string.
  for (int i = 0; i < 8; ++i) words[std::string("w").append(std::to_string(i))].count = counts[i];
  EXPECT_EQ(WordListStoreOrder(words), (std::vector<size_t>{2, 5, 0, 1, 3, 7, 4, 6}));
  EXPECT_TRUE(WordListStoreOrder({}).empty());
}

TEST(FileDisplayName, CutsAtTheLastDirectorySeparator) {
  EXPECT_EQ(FileDisplayName("/home/ana/texts/stories.txt", false), "stories.txt");
  EXPECT_EQ(FileDisplayName("/home/ana/texts/stories.txt", true), "/home/ana/texts/stories.txt");
  EXPECT_EQ(FileDisplayName("stories.txt", false), "stories.txt");
  EXPECT_EQ(FileDisplayName("dir/", false), "");
}

TEST(SummaryStatusText, AddsTheFilteredPartOnlyWhenRowsAreHidden) {
  EXPECT_EQ(SummaryStatusText(3, 152, 12), "Texts: 3  Unique words: 152  (12 filtered)");
  EXPECT_EQ(SummaryStatusText(3, 152, 152), "Texts: 3  Unique words: 152");
  EXPECT_EQ(SummaryStatusText(0, 0, 0), "Texts: 0  Unique words: 0");
}

}  // namespace
}  // namespace boravin
