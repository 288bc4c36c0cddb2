// Marks every plain text of the corpus as a lesson text, with an order made of its own letters,
// and checks what the report promises: sorted maximal runs inside the shown text, circles before
// marks, no red word break, new words bounded by breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "analysis/core/text_lines.h"
#include "base/core/file_reader.h"
#include "analysis/core/unicode_text.h"
#include "lessons/core/lesson_selection.h"
#include "lessons/core/mark_report.h"
#include "lessons/core/mark_untaught.h"

namespace boravin {
namespace {

namespace fs = std::filesystem;

// Each entry is a single code point. The sets built from this list keep just the first code point
// of an entry, so a longer one would differ from what the state holds.
const std::vector<std::string> kBreaks = {" ", "\u00A0", ".", ",", ";", ":", "!", "?", "(", ")", "\t"};

// Every code point of the text that breaks no word is a grapheme, in order of first occurrence,
// with a sight-word lesson of the text's first word third; the first lesson's text is the
// first line.
WordAnalysis StateForText(const std::u32string& lowered, const std::string& firstLine) {
  WordAnalysis state;
  state.wordBreakChars = kBreaks;
  // Line ends are not in kBreaks but end a word in the marking all the same, so they are added
  // here by hand.
  std::unordered_set<char32_t> breaks = {U'\n', U'\r'};
  for (const std::string& b : kBreaks) breaks.insert(FirstCodePoint(b));
  std::unordered_set<char32_t> seen;
  const auto firstWordEnd =
      std::find_if(lowered.begin(), lowered.end(), [&](char32_t c) { return breaks.count(c) != 0; });
  // One list with one word, reached by lesson number 1. A text that opens with a break gives an
  // empty word, and one without breaks gives the whole text.
  state.sightWords = {{ToUtf8(std::u32string(lowered.begin(), firstWordEnd))}};
  state.teachingOrder.emplace();
  for (char32_t c : lowered) {
    // Breaks are tested first so that they never enter the seen set, whose size then counts the
    // graphemes added so far.
    if (breaks.count(c) || !seen.insert(c).second) continue;
    state.teachingOrder->emplace_back(Utf8(c));
    // The size is 2 just once, right after the second new grapheme: "nan ta" gives the order n, a,
    // 1, t.
    if (seen.size() == 2) state.teachingOrder->emplace_back(1);
  }
  // Needs a text with at least one code point that breaks no word, since front() has no meaning on
  // an empty order.
  state.lessonTexts.insert_or_assign(state.teachingOrder->front(), firstLine);
  return state;
}

// A half-open range: end is the position after the last code point.
struct Line {
  std::string kind;
  size_t start, end;
};

// Splits lines such as "newWord\t0\t6". Each must end in a line feed, because eol + 1 on a missing
// one wraps to 0 and the loop would not advance.
std::vector<Line> ParseReport(const std::string& report) {
  std::vector<Line> lines;
  for (std::string_view rest = report; !rest.empty();) {
    const size_t eol = rest.find('\n');
    const std::string line(rest.substr(0, eol));
    rest.remove_prefix(eol + 1);
    const size_t tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
    lines.push_back(
        {line.substr(0, tab1), std::stoul(line.substr(tab1 + 1, tab2 - tab1 - 1)), std::stoul(line.substr(tab2 + 1))});
  }
  return lines;
}

// The rank of lines that start at the same place: untaught 4 to 6 comes before circle 4 to 5.
int KindOrder(const std::string& kind) { return kind == "untaught" ? 0 : kind == "newWord" ? 1 : 2; }

TEST(CorpusMarkingTest, EveryPlainTextGivesAReportTrueToTheShownText) {
  const fs::path folder = fs::path(BORAVIN_CORPUS_DIR) / "text" / "udhr";
  if (!fs::is_directory(folder)) GTEST_SKIP() << "no corpus at " << folder;
  size_t marked = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".txt") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const std::string bytes = ReadFileBytes(entry.path().string()).value();
    const std::string_view text = WithoutByteOrderMark(bytes);
    const std::u32string lowered = ToU32(ToNFD(ToLowerSimple(text)));
    const WordAnalysis state = StateForText(lowered, std::string(SplitLinesKeepEnds(text).front()));
    // The middle of the order, so that a text with several letters has graphemes both before and
    // after the selected lesson.
    const size_t row = state.teachingOrder->size() / 2;

    const std::string report = MarkLessonFile(state, row, bytes);

    // The editor's text once written back, and the marking it then shows.
    WordAnalysis lesson = state;
    // The text goes into a copy under the selected lesson's key, so that selecting the row loads
    // it as the editor would. No lesson is selected yet, so the empty text passed as the one being
    // left is not stored.
    lesson.lessonTexts.insert_or_assign((*state.teachingOrder)[row], std::string(text));
    const LoadedLesson loaded = SelectLesson(lesson, "", row);
    std::string editorText = loaded.editorText;
    Marking marking = MarkUntaught(lesson, editorText, row, loaded.filterText);
    // A text not in NFD gets no marks at first, just the text to write back, so it is marked again
    // until none is asked for.
    while (marking.writeBack) {
      editorText = *marking.writeBack;
      marking = MarkUntaught(lesson, editorText, row, loaded.filterText);
    }
    ASSERT_EQ(report, FormatMarking(marking));
    // Old circles go first, then the marking's own are put in by ascending position, each already
    // counting those before it. Lower-casing goes code point by code point and so moves no
    // position.
    std::u32string shown = ToU32(ToLowerSimple(WithoutCircles(editorText)));
    for (size_t pos : marking.circles) shown.insert(pos, 1, kDottedCircle);

    std::unordered_set<char32_t> breaks = {U'\n', U'\r'};
    for (const std::string& b : kBreaks) breaks.insert(FirstCodePoint(b));
    const std::vector<Line> lines = ParseReport(report);
    ASSERT_FALSE(lines.empty());
    // The end of the last run of each kind. 0 means none seen yet, as no run can end at 0.
    std::vector<size_t> lastEnd(3, 0);
    for (size_t i = 0; i < lines.size(); ++i) {
      const Line& line = lines[i];
      ASSERT_LT(line.start, line.end);
      ASSERT_LE(line.end, shown.size());
      if (i > 0) {
        ASSERT_LE(std::make_pair(lines[i - 1].start, KindOrder(lines[i - 1].kind)),
                  std::make_pair(line.start, KindOrder(line.kind)));
      }
      const int kind = KindOrder(line.kind);
      if (lastEnd[kind] > 0) {
        // Strictly less, because runs 0 to 2 and 2 to 4 of one kind should have been reported as
        // the single run 0 to 4.
        ASSERT_LT(lastEnd[kind], line.start) << "runs of one mark touch";
      }
      lastEnd[kind] = line.end;
      if (line.kind == "circle") {
        ASSERT_EQ(shown[line.start], kDottedCircle);
        // A circle stands directly before the accent it carries. At the end of the text the index
        // reads the null character, which fails the check.
        ASSERT_TRUE(IsNonspacingMark(shown[line.end]));
        continue;
      }
      for (size_t pos = line.start; pos < line.end; ++pos) ASSERT_FALSE(breaks.count(shown[pos])) << pos;
      if (line.kind == "newWord") {
        // The tests for the text's two ends come first, so the neighbouring position is read just
        // where there is one.
        ASSERT_TRUE(line.start == 0 || breaks.count(shown[line.start - 1]));
        ASSERT_TRUE(line.end == shown.size() || breaks.count(shown[line.end]));
      }
    }
    ++marked;
  }
  // A folder that exists but holds no .txt file fails here instead of passing with nothing
  // checked.
  EXPECT_GT(marked, 0u);
}

}  // namespace
}  // namespace boravin
