// Tests of SFM texts: the check, the presets, the dialog's answer and the line rules.
#include "analysis/core/sfm_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analysis/tests/test_support.h"

namespace boravin {
namespace {

using testing::LoadedState;
using ::testing::ElementsAre;

// Every line gets its line feed, the last one included, so a literal ending in "\r" yields a CR LF
// line end.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text.append(line).append("\n");
  return text;
}

TEST(SfmCheck, FiveMarkerLinesInTheFirstTenMakeAnSfmFile) {
  // Four lines have a marker followed by text, one short of the five needed, although six lines
  // begin with a backslash.
  const std::string four = Lines({"\\a x", "\\b x", "\\c x", "\\d x", "\\p", "plain", "\\e", "f"});
  EXPECT_FALSE(ProbeSfmText(four).isSfm);  // "\p" and "\e" alone do not count
  const std::string five = Lines({"\\a x", "\\b x", "\\c x", "\\d x", "\\_e9 x"});
  const SfmProbe probe = ProbeSfmText(five);
  EXPECT_TRUE(probe.isSfm);
  // Names come back without their backslash, in file order, and may hold underscores and digits.
  EXPECT_THAT(probe.markerNames, ElementsAre("a", "b", "c", "d", "_e9"));
  // Only the first ten lines are looked at.
  EXPECT_FALSE(ProbeSfmText(Lines({"", "", "", "", "", "", "", "", "", "", "\\a x", "\\b x", "\\c x", "\\d x",
                                   "\\e x"}))
                   .isSfm);
}

TEST(SfmCheck, UnreadableOrEmptyFilesAreNotSfm) {
  EXPECT_FALSE(ProbeSfmText("").readable);
  // A byte order mark with nothing after it counts as an empty file.
  EXPECT_FALSE(ProbeSfmText("\xEF\xBB\xBF").readable);
  EXPECT_FALSE(ProbeSfmText("\\a x\n\\b \xFF\n").readable);
  // The check reads the eleventh line before it stops; bytes that are no UTF-8 after it are the
  // full read's business.
  std::string text;
  // These ten lines repeat one marker and still make an SFM file below, so marker lines are
  // counted, not distinct names.
  for (int line = 0; line < 10; ++line) text += "\\a x\n";
  // Here the bad byte is on line eleven, which is still read; in the next text it is on line
  // twelve, past the stop.
  EXPECT_FALSE(ProbeSfmText(text + "\xFF\n").readable);
  const SfmProbe laterFault = ProbeSfmText(text + "\\b x\n\xFF\n");
  EXPECT_TRUE(laterFault.readable);
  EXPECT_TRUE(laterFault.isSfm);
}

TEST(SfmCheck, PreviewShowsFortyCharactersOfEachLine) {
  const std::string exact(39, 'x');       // 40 characters with its line feed
  const std::string longer(40, 'y');      // 41
  // The 40 y's fill the limit, so their line feed is cut and "...\n" stands in for it. The last
  // line is short but has no line end, and it gets the dots too. A lone "\r", as in the second
  // text, is a line end and gets none.
  const SfmProbe probe = ProbeSfmText(exact + "\n" + longer + "\n\\v a\r\nlast");
  EXPECT_EQ(probe.preview, exact + "\n" + longer + "...\n\\v a\r\nlast...");
  EXPECT_EQ(ProbeSfmText("\\v \u00E9t\u00E9\r").preview, "\\v \u00E9t\u00E9\r");
}

TEST(SfmCheck, PresetsFollowTheMarkersFound) {
  struct Case {
    std::vector<std::string> names;
    bool ignoreActive;
    std::string ignoreLines, processLines;
  };
  const Case cases[] = {
      {{"lx", "ge", "h"}, false, "", "lx|pdv|xv"},
      {{"id", "mt1"}, true, "id|rem|restore|h|toc1|toc2|toc3", ""},
      {{"v", "c"}, false, "kept", "kept too"},  // nothing noted: the earlier values stay
  };
  for (const Case& c : cases) {
    WordAnalysis state;
    // Both lists start filled, so a list emptied by a preset can be told from one left alone.
    state.sfmIgnoreLines = "kept";
    state.sfmProcessLines = "kept too";
    SfmDialogControls controls;
    // Both switches start off, so one found on afterwards was turned on by the preset.
    controls.removeMarkers = false;
    controls.ignoreActive = false;
    SfmProbe probe;
    probe.markerNames = c.names;
    ApplySfmPresets(state, probe, controls);
    EXPECT_EQ(state.sfmIgnoreLines, c.ignoreLines);
    EXPECT_EQ(state.sfmProcessLines, c.processLines);
    const bool preset = c.names[0] != "v";
    EXPECT_EQ(controls.removeMarkers, preset);
    EXPECT_EQ(controls.ignoreActive, c.ignoreActive);
  }
}

TEST(SfmCheck, TypedMarkerNamesLoseOneBackslash) {
  EXPECT_EQ(MarkerListFromEntry("\\lx \\ge"), "lx|ge");
  EXPECT_EQ(MarkerListFromEntry("  lx\t ge  "), "lx|ge");
  // The entry is two words, "\\x" and "\". Each loses one backslash: the first keeps its second
  // one, the other becomes an empty name after the bar.
  EXPECT_EQ(MarkerListFromEntry("\\\\x \\"), "\\x|");
  EXPECT_EQ(MarkerListFromEntry("   "), "");
}

TEST(SfmLoading, DictionaryLikeTextKeepsOnlyItsLexemeFields) {
  LoadedState t;
  // A line without a marker shares the fate of the marker line before it: "still pdv" joins
  // "balaba" with a space, while "more gloss" goes with the dropped \ge line.
  t.Add(Lines({"\\lx bala", "\\ps n", "\\ge stick", "\\pdv balaba", "still pdv", "\\xv bala ni", "\\lx kolo",
               "\\ge leg", "more gloss"}));
  ASSERT_EQ(t.dialog.shownControls.size(), 1u);
  EXPECT_FALSE(t.dialog.shownControls[0].ignoreActive);
  // The dialog shows the names parted by spaces; the state stores the same list parted by bars.
  EXPECT_EQ(t.dialog.shownControls[0].processEntry, "lx pdv xv");
  EXPECT_THAT(t.state.fileLines[0], ElementsAre("bala", "balaba still pdv", "bala ni", "kolo"));
  EXPECT_EQ(t.state.sfmOnlyLines, "lx|pdv|xv");
  EXPECT_EQ(t.state.sfmIgnoreLines, "");
}

TEST(SfmLoading, ScriptureLikeTextDropsIgnoredLinesAndInlineMarkers) {
  LoadedState t;
  // The bare \p takes the unmarked line after it along. In the \v line the inline \f, \fr and \ft
  // go but the spaces around them stay, hence the double spaces, and "\f*" leaves its star. The
  // joined line "gi ..." keeps its \nd markers, as it does not begin with one.
  t.Add(Lines({"\\id GEN", "\\h Genesis", "\\mt1 Njalbeen", "\\c 1", "\\p", "ignored after empty marker line",
               "\\v 1 Ci \\f + \\fr 1.1 \\ft note\\f* njalbeen", "gi \\nd Yalla\\nd*", "\\va text", "\\id\r"}));
  ASSERT_EQ(t.dialog.shownControls.size(), 1u);
  EXPECT_TRUE(t.dialog.shownControls[0].ignoreActive);
  EXPECT_EQ(t.dialog.shownControls[0].ignoreEntry, "id rem restore h toc1 toc2 toc3");
  EXPECT_THAT(t.state.fileLines[0],
              ElementsAre("Njalbeen", "1", "1 Ci  +  1.1  note* njalbeen gi \\nd Yalla\\nd*", "text"));
}

TEST(SfmLoading, ContinuationBeforeAnyKeptLineIsALineOfItsOwn) {
  // The first line has no marker line before it to decide its fate: with an ignore list it is
  // kept, with a process list it is dropped.
  const std::string text = Lines({"opening words", "\\a one", "\\b two", "\\c three", "\\d four", "\\e five"});
  LoadedState ignoring;
  ignoring.dialog.answer = [](SfmDialogControls& c) { c.ignoreEntry = "b"; };
  ignoring.Add(text);
  EXPECT_THAT(ignoring.state.fileLines[0], ElementsAre("opening words", "one", "three", "four", "five"));

  LoadedState keeping;
  keeping.dialog.answer = [](SfmDialogControls& c) {
    // Turning the ignore list off makes the process list decide which markers stay.
    c.ignoreActive = false;
    c.processEntry = "\\b \\e";
  };
  keeping.Add(text);
  EXPECT_THAT(keeping.state.fileLines[0], ElementsAre("two", "five"));
}

TEST(SfmLoading, LeavingTheMarkersInKeepsMarkerLinesWholeAndJoinsContinuations) {
  LoadedState t;
  t.dialog.answer = [](SfmDialogControls& c) { c.removeMarkers = false; };
  t.Add(Lines({"\\id X", "\\a one", "", "two", "\\b x", "\\c x", "\\d x"}));
  EXPECT_FALSE(t.state.sfmProcessSFMs);
  // \id X stays although id is on the ignore list. The empty line and "two" are each joined with a
  // space, which gives two spaces after "one".
  EXPECT_THAT(t.state.fileLines[0], ElementsAre("\\id X", "\\a one  two", "\\b x", "\\c x", "\\d x"));
  EXPECT_EQ(t.state.sfmIgnoreLines, "id|rem|restore|h|toc1|toc2|toc3");  // untouched, unused
}

TEST(SfmLoading, MarkerNamesMatchLiterallyNeverAsPatterns) {
  LoadedState t;
  // Read as a pattern, "v.*" would also drop \vx, and "(b" would be an unclosed group. As plain
  // names they drop \v.* and \(b, while \vx and \b stay.
  t.dialog.answer = [](SfmDialogControls& c) { c.ignoreEntry = "v.* (b"; };
  t.Add(Lines({"\\v.* dotted", "\\vx plain", "\\(b odd", "\\b x", "\\c x", "\\d x", "\\e x"}));
  EXPECT_EQ(t.state.sfmIgnoreLines, "v.*|(b");
  EXPECT_THAT(t.state.fileLines[0], ElementsAre("plain", "x", "x", "x", "x"));
}

TEST(SfmLoading, ControlsCarryOverFromOneSfmFileToTheNext) {
  LoadedState t;
  const std::string noPreset = Lines({"\\a x", "\\b y", "\\c z", "\\d w", "\\e v"});
  t.dialog.answer = [](SfmDialogControls& c) { c.ignoreEntry = "\\b"; };
  t.Add(noPreset);
  t.dialog.answer = nullptr;  // the next file's dialog is confirmed as shown
  t.Add(noPreset);
  // The second dialog opens with the list stored from the first answer, now without its backslash.
  EXPECT_EQ(t.dialog.shownControls[1].ignoreEntry, "b");
  EXPECT_THAT(t.state.fileLines[1], ElementsAre("x", "z", "w", "v"));
}

// One answer for the remaining books of a Bible: the files of the same preset are read with it and
// nobody is asked again; a file that calls for another preset is still asked about.
TEST(SfmLoading, AnAnswerForTheRestOfTheBatchServesTheFilesOfTheSamePreset) {
  LoadedState t;
  const std::string book = Lines({"\\id GEN", "\\h Genesis", "\\c 1", "\\v 1 tuka", "\\v 2 mona"});
  const std::string dictionary = Lines({"\\lx ngala", "\\ge bird", "\\lx bele", "\\ge dog", "\\lx sapa"});
  t.dialog.BeginBatch();
  // The lambda captures the state by reference because the flag for the rest of the batch sits on
  // the dialog, not in the controls it is handed.
  t.dialog.answer = [&](SfmDialogControls& c) {
    c.ignoreEntry = "id h c";
    t.dialog.answerRestOfBatch = true;
  };
  t.Add(book);
  t.dialog.answer = nullptr;
  t.Add(book);
  t.Add(book);
  EXPECT_EQ(t.dialog.previews.size(), 1u);
  // The preset does not list c, so a book read with the preset instead of the answer would have an
  // extra line "1" from \c 1.
  for (size_t file = 0; file < 3; ++file) EXPECT_THAT(t.state.fileLines[file], ElementsAre("1 tuka", "2 mona"));

  // Its \lx lines call for the process list, so the answer given for the \id books does not fit
  // it.
  t.Add(dictionary);  // another preset: asked, with its own presets shown
  ASSERT_EQ(t.dialog.previews.size(), 2u);
  EXPECT_FALSE(t.dialog.shownControls[1].ignoreActive);
  EXPECT_FALSE(t.dialog.answerRestOfBatch);  // the check box starts off at every question

  t.dialog.BeginBatch();  // a new batch asks again
  t.Add(book);
  EXPECT_EQ(t.dialog.previews.size(), 3u);
}

}  // namespace
}  // namespace boravin
