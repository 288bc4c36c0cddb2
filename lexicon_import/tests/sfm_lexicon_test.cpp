// The SFM dictionary reader: fields, entries, candidate markers, decoding and the records.
#include "lexicon_import/core/sfm_lexicon.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lexicon_import/core/lexicon_read_error.h"
#include "lexicon_import/tests/temp_file.h"

namespace boravin {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(SfmLexiconTest, CutsFieldsAndEntries) {
  const SfmLexiconPrepResult prep = ParseSFMLexicon(
      "\\_sh v3.0 Header\n\\id header\nx\n"  // nothing before the first bare lx is kept
      "\\lx one\n"
      "\\ge first\n  second \n\n\t\nthird\n"  // continued over lines; blank lines do not end it
      "\\\t \n"                               // a backslash and white space closes the field
      "continued nothing\n"
      "\\ lx  two  words \r\n"  // white space after the backslash is skipped
      "\\LX upper\r"            // names are case-sensitive
      "\\ps\n");
  // Only a bare lx opens an entry, so LX stays a field of the second one. The size is asserted,
  // not just expected, because the lines below index into the vector.
  ASSERT_EQ(prep.entries.size(), 2u);
  // Continuation lines are trimmed and joined with one space each, blank ones adding nothing. The
  // field without a name starts out empty, so its joined value keeps that space in front: "
  // continued nothing".
  EXPECT_THAT(prep.entries[0], ElementsAre(SfmField{"lx", "one"}, SfmField{"ge", "first second third"},
                                           SfmField{"", " continued nothing"}));
  // White space is cut at the ends only, so the two spaces inside "two  words" survive. A marker
  // without a value still gives a field, with an empty string.
  EXPECT_THAT(prep.entries[1], ElementsAre(SfmField{"lx", "two  words"}, SfmField{"LX", "upper"}, SfmField{"ps", ""}));
  EXPECT_THAT(prep.lexemeMarkers, ElementsAre("lx"));
  EXPECT_THAT(prep.posMarkers, ElementsAre("ps"));
}

TEST(SfmLexiconTest, ListsCandidateMarkersDistinctInCodePointOrder) {
  const SfmLexiconPrepResult prep =
      ParseSFMLexicon("\\lx_xyz a\n\\lx b\n\\psx n\n\\lx_Xyz c\n\\lxps d\n\\ps v\n\\ps n\n\\pn e\n\\lx_\xC3\xA9 f\n");
  // Selection goes by prefix, so lxps counts as a lexeme marker. The order follows code points: X
  // before x, and the underscore (0x5F) before p (0x70), which puts even lx_\xC3\xA9 ahead of
  // lxps. The marker lx_xyz is listed although its only line stands before the first bare lx and
  // so belongs to no entry.
  EXPECT_THAT(prep.lexemeMarkers, ElementsAre("lx", "lx_Xyz", "lx_xyz", "lx_\xC3\xA9", "lxps"));
  EXPECT_THAT(prep.posMarkers, ElementsAre("ps", "psx"));
}

TEST(SfmLexiconTest, LineEndsGiveTheSameFields) {
  const auto fields = [](std::string_view text) { return ParseSFMLexicon(text).entries; };
  // The LF form serves as the yardstick: two entries, the first with ge holding "b c". The CR-only
  // text also lacks a final line end, so the last field must be closed by the end of the input.
  const auto expected = fields("\\lx a\n\\ge b\nc\n\\lx d\n");
  EXPECT_EQ(fields("\\lx a\r\n\\ge b\r\nc\r\n\\lx d\r\n"), expected);
  EXPECT_EQ(fields("\\lx a\r\\ge b\rc\r\\lx d"), expected);
}

TEST(SfmLexiconTest, ByteOrderMarkDoesNotLoseTheFirstEntry) {
  // If the mark were kept, the first line would not begin with a backslash and its lx would go
  // unseen, leaving one entry instead of two.
  const SfmLexiconPrepResult prep = ParseSFMLexicon("\xEF\xBB\xBF\\lx first\n\\lx second\n");
  ASSERT_EQ(prep.entries.size(), 2u);
  EXPECT_THAT(prep.entries[0], ElementsAre(SfmField{"lx", "first"}));
}

TEST(SfmLexiconTest, NotUtf8IsReadAsLatin1) {
  // "caf\xE9" is not UTF-8; every byte becomes one character, 0xA0 a no-break space.
  const SfmLexiconPrepResult prep = ParseSFMLexicon("\\lx caf\xE9\xA0\n\\ps \xE0\xC3\n");
  ASSERT_EQ(prep.entries.size(), 1u);
  EXPECT_THAT(prep.entries[0], ElementsAre(SfmField{"lx", "caf\xC3\xA9"}, SfmField{"ps", "\xC3\xA0\xC3\x83"}));
}

TEST(SfmLexiconTest, UnreadableFileIsAnError) {
  EXPECT_THROW(SFMLexiconPrep("/nonexistent/boravin/words.db"), LexiconReadError);
  const testing::TempFile file("\\lx a\n", ".db");
  // The same function succeeds on a file that exists, so the throw above comes from the missing
  // path.
  EXPECT_EQ(SFMLexiconPrep(file.path()).entries.size(), 1u);
}

// An absent posMarker stands for no part-of-speech marker chosen, which leaves that part of each
// record empty.
struct RecordCase {
  const char* name;
  const char* text;
  const char* lexemeMarker;
  std::optional<std::string> posMarker;
  std::vector<LexiconEntry> expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

class SfmRecordTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(SfmRecordTest, GivesTheExpectedRecords) {
  const RecordCase& c = GetParam();
  EXPECT_EQ(LoadSFMLexicon(ParseSFMLexicon(c.text).entries, c.lexemeMarker, c.posMarker), c.expected);
}

// The citation marker follows from the lexeme marker: lx goes with lc, and lx_xyz with lc_xyz. In
// SubMarkerAndItsCitation entry a therefore yields "cit-a" and ignores the plain lc, b has no
// citation and yields "ipa-b", and c has no lx_xyz and yields nothing. An empty citation, as in
// CitationWins, falls back to the lexeme. Entries are still opened by a bare lx even when another
// marker is chosen.
INSTANTIATE_TEST_SUITE_P(
    Cases, SfmRecordTest,
    ::testing::Values(
        RecordCase{"LastPartOfSpeechWins", "\\lx a\n\\ps n\n\\ps v\n", "lx", "ps", {{"a", "v"}}},
        RecordCase{"NoPosMarkerChosen", "\\lx a\n\\ps n\n", "lx", std::nullopt, {{"a", ""}}},
        RecordCase{"EntryWithoutPos", "\\lx a\n\\lx b\n\\ps n\n", "lx", "ps", {{"a", ""}, {"b", "n"}}},
        RecordCase{
            "CitationWins", "\\lx a\n\\lc A-citation\n\\lx b\n\\lc\n", "lx", "ps", {{"A-citation", ""}, {"b", ""}}},
        RecordCase{"ContinuedPosIsTrimmed", "\\lx a\n\\ps\nnoun\n", "lx", "ps", {{"a", "noun"}}},
        RecordCase{"SubMarkerAndItsCitation",
                   "\\lx a\n\\lx_xyz ipa-a\n\\lc_xyz cit-a\n\\lc not-this\n\\lx b\n\\lx_xyz ipa-b\n\\lx c\n",
                   "lx_xyz",
                   std::nullopt,
                   {{"cit-a", ""}, {"ipa-b", ""}}},
        RecordCase{"EmptyLexemeGivesNoRecord", "\\lx\n\\ps n\n\\lx  \n\\lx z\n", "lx", "ps", {{"z", ""}}},
        RecordCase{"NoBareLxNoRecords", "\\lx_xyz a\n\\ps n\n", "lx_xyz", "ps", {}},
        RecordCase{"CaseAndNormalisationKept", "\\lx Cafe\xCC\x81\n", "lx", std::nullopt, {{"Cafe\xCC\x81", ""}}}),
    [](const ::testing::TestParamInfo<RecordCase>& param) { return std::string(param.param.name); });

// Text before the first marker is skipped rather than refused, so a file of another kind gives
// empty lists and no exception. The caller has to look at lexemeMarkers to notice it.
TEST(SfmLexiconTest, FileWithoutLexemeMarkers) {
  const SfmLexiconPrepResult prep = ParseSFMLexicon("<lift><entry/></lift>\n\\LX a\n\\ps n\n");
  EXPECT_THAT(prep.lexemeMarkers, IsEmpty());
  EXPECT_THAT(prep.entries, IsEmpty());
}

}  // namespace
}  // namespace boravin
