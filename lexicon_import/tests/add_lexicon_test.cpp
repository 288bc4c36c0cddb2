// Add Lexicon: which reader, which questions, which message, and what the lexemes add.
#include "lexicon_import/core/add_lexicon.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/core/user_messages.h"
#include "analysis/tests/test_support.h"
#include "analysis/core/word_analysis.h"
#include "lexicon_import/core/lexicon_questions.h"
#include "lexicon_import/tests/temp_file.h"

namespace boravin {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using testing::RecordingMessages;

// Answers with scripted values and notes every question asked.
class ScriptedQuestions : public LexiconQuestions {
 public:
  std::optional<std::string> ChooseWritingSystem(const std::vector<std::string>& writingSystems) override {
    // Join puts a space before each item, so the note for xa and xb reads "ws: xa xb"; the tests
    // compare it exactly.
    asked.push_back("ws:" + Join(writingSystems));
    return writingSystem;
  }
  std::optional<std::string> ChooseSFMMarker(SfmMarkerKind kind, const std::vector<std::string>& markers,
                                             const std::string& prompt) override {
    asked.push_back(prompt + Join(markers));
    // The kind alone picks the answer. The prompt only goes into the note, where it shows which
    // question came first.
    return kind == SfmMarkerKind::kLexeme ? lexemeMarker : posMarker;
  }

  // An answer left unset stands for Cancel.
  std::optional<std::string> writingSystem, lexemeMarker, posMarker;
  std::vector<std::string> asked;

 private:
  static std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += " " + item;
    return out;
  }
};

// The file names xb before xa, while the question must list xa first because the writing systems
// are sorted. Each form has its own text, so the stored line shows which one was read.
const char* const kTwoSystemsLift =
    "<lift><entry><lexical-unit><form lang='xb'><text>Bee</text></form><form lang='xa'><text>Ant</text></form>"
    "</lexical-unit><sense><grammatical-info value='n'/></sense></entry></lift>";

const char* const kNoData = "No meaningful lexicon data could be extracted from the file chosen.";
const char* const kNoMarkers = "No \\lx markers were found in the file chosen.";

// Compares with a freshly constructed state, so it fits only tests that start from a new
// WordAnalysis. The 2 is there because chars is not empty even then.
void ExpectUnchanged(const WordAnalysis& state) {
  EXPECT_THAT(state.fileNames, IsEmpty());
  EXPECT_THAT(state.fileLines, IsEmpty());
  EXPECT_EQ(state.words.size(), 0u);
  EXPECT_EQ(state.chars.size(), 2u);
  EXPECT_THAT(state.words_with_pos, IsEmpty());
  EXPECT_THAT(state.pos_tags, IsEmpty());
  EXPECT_FALSE(state.dataChanged);
  EXPECT_FALSE(state.teachingOrderChanged);
}

// Calls AddLexiconData without a reader, so the records can hold line breaks and mixed normal
// forms directly.
TEST(AddLexiconDataTest, LexemesBecomeOneTextAndPartsOfSpeechAreKeyedInLowerCaseNfd) {
  WordAnalysis state;
  RecordingMessages messages;
  AddLexiconData(state, "dict.db",
                 {{"Cafe\xCC\x81", "n"},
                  {"caf\xC3\xA9", "n"},  // composed: the same key, and the encoding warning
                  {"caf\xC3\xA9", "n"},
                  {"big dog", ""},
                  {"two\nlines\xE2\x80\xA8here", "v"}},
                 messages);
  EXPECT_THAT(state.fileNames, ElementsAre("dict.db"));
  ASSERT_EQ(state.fileLines.size(), 1u);
  // Case is kept and the composed letter is taken apart. The LF and the U+2028 in the last lexeme
  // each become one space.
  EXPECT_THAT(state.fileLines[0],
              ElementsAre("Cafe\xCC\x81", "cafe\xCC\x81", "cafe\xCC\x81", "big dog", "two lines here"));
  ASSERT_EQ(state.words_with_pos.size(), 2u);
  // Repeated records are not merged: the three spellings share one key, and each adds its "n".
  EXPECT_THAT(*state.words_with_pos.find("cafe\xCC\x81"), ElementsAre("n", "n", "n"));
  // Here the line breaks remain, because the key is built from the lexeme and not from the stored
  // line.
  EXPECT_THAT(*state.words_with_pos.find("two\nlines\xE2\x80\xA8here"), ElementsAre("v"));
  EXPECT_THAT(state.pos_tags, ElementsAre("n", "v"));
  ASSERT_NE(state.words.find("cafe\xCC\x81"), nullptr);
  // Case does not separate words in the count: one capitalised spelling and two in lower case make
  // 3.
  EXPECT_EQ(state.words.find("cafe\xCC\x81")->count, 3);
  // "big dog" has no part of speech, yet its line is split into words like the others.
  EXPECT_NE(state.words.find("dog"), nullptr);
  EXPECT_NE(state.words.find("lines"), nullptr);
  EXPECT_TRUE(state.teachingOrderChanged);
  // Two records hold the composed letter, but a single message covers them.
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "Encoding error");
}

TEST(AddLexiconTest, ReaderFollowsTheLowerCasedName) {
  for (const char* suffix : {".LIFT", ".Lift", ".lift"}) {
    const testing::TempFile file(kTwoSystemsLift, suffix);
    WordAnalysis state;
    RecordingMessages messages;
    ScriptedQuestions questions;
    questions.writingSystem = "xa";
    EXPECT_TRUE(AddLexiconFromFile(state, file.path(), questions, messages)) << suffix;
    // The same question for each suffix proves that the LIFT reader ran, since the SFM reader asks
    // for markers instead.
    EXPECT_THAT(questions.asked, ElementsAre("ws: xa xb"));
    EXPECT_THAT(state.fileLines, ElementsAre(ElementsAre("Ant")));
    EXPECT_THAT(state.pos_tags, ElementsAre("n"));
    EXPECT_TRUE(state.dataChanged);
  }
  // Any other name is an SFM dictionary, whatever it holds.
  const testing::TempFile xml(kTwoSystemsLift, ".xml");
  WordAnalysis state;
  RecordingMessages messages;
  ScriptedQuestions questions;
  // For the SFM reader this is one line that does not begin with a backslash, so it finds no
  // marker and has nothing to ask.
  EXPECT_FALSE(AddLexiconFromFile(state, xml.path(), questions, messages));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "No lexicon data loaded");
  EXPECT_EQ(messages.shown[0].icon, kIconWarning);
  EXPECT_EQ(messages.shown[0].text, kNoMarkers);
  EXPECT_THAT(questions.asked, IsEmpty());
  ExpectUnchanged(state);
}

TEST(AddLexiconTest, AsksForAWritingSystemUnlessThereIsExactlyOne) {
  // The headword sits in a citation here, and its only language, v, is used without a question.
  const testing::TempFile one("<lift><entry><citation><form lang='v'><text>a</text></form></citation></entry></lift>",
                              ".lift");
  const testing::TempFile none("<lift><entry/></lift>", ".lift");
  const testing::TempFile two(kTwoSystemsLift, ".lift");
  {
    WordAnalysis state;
    RecordingMessages messages;
    ScriptedQuestions questions;
    EXPECT_TRUE(AddLexiconFromFile(state, one.path(), questions, messages));
    EXPECT_THAT(questions.asked, IsEmpty());
  }
  // The file without any writing system must reach the question too, so both files are asked about
  // once and end with the same message.
  for (const std::string* path : {&none.path(), &two.path()}) {
    WordAnalysis state;
    RecordingMessages messages;
    ScriptedQuestions questions;  // answers Cancel
    EXPECT_FALSE(AddLexiconFromFile(state, *path, questions, messages));
    EXPECT_EQ(questions.asked.size(), 1u);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kNoData);
    ExpectUnchanged(state);
  }
}

TEST(AddLexiconTest, SfmMarkerQuestions) {
  // Only a bare \lx line starts an entry, so there are two: the first holds lx a, lx_xyz A, ps n
  // and psx N, the second lx b and ps v. The longer names still count as markers by their first
  // two letters, which gives each question two choices.
  const testing::TempFile file("\\lx a\n\\lx_xyz A\n\\ps n\n\\psx N\n\\lx b\n\\ps v\n", ".db");
  {
    // Cancelling the part of speech still imports the lexemes.
    WordAnalysis state;
    RecordingMessages messages;
    ScriptedQuestions questions;
    // posMarker stays unset, so only the second question is cancelled.
    questions.lexemeMarker = "lx";
    EXPECT_TRUE(AddLexiconFromFile(state, file.path(), questions, messages));
    EXPECT_THAT(questions.asked, ElementsAre("Select the lexeme marker to use: lx lx_xyz",
                                             "Select the part of speech marker to use: ps psx"));
    EXPECT_THAT(state.fileLines, ElementsAre(ElementsAre("a", "b")));
    EXPECT_THAT(state.pos_tags, IsEmpty());
    EXPECT_THAT(messages.shown, IsEmpty());
  }
  {
    WordAnalysis state;
    RecordingMessages messages;
    ScriptedQuestions questions;
    questions.lexemeMarker = "lx_xyz";
    questions.posMarker = "psx";
    EXPECT_TRUE(AddLexiconFromFile(state, file.path(), questions, messages));
    // The second entry has no lx_xyz field and so gives no record, which leaves one line.
    EXPECT_THAT(state.fileLines, ElementsAre(ElementsAre("A")));
    EXPECT_THAT(state.pos_tags, ElementsAre("N"));
  }
  {
    // Cancelling the lexeme marker ends with the no-data message, and asks nothing more.
    WordAnalysis state;
    RecordingMessages messages;
    ScriptedQuestions questions;
    EXPECT_FALSE(AddLexiconFromFile(state, file.path(), questions, messages));
    // One note means that the part of speech question was not reached, although the file offers
    // two such markers.
    EXPECT_EQ(questions.asked.size(), 1u);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kNoData);
    ExpectUnchanged(state);
  }
}

TEST(AddLexiconTest, SingleMarkersAreTakenWithoutAsking) {
  // The two headwords differ only in case, so they must meet in one word with count 2 and one key
  // with two parts of speech.
  const testing::TempFile file("\\lx Ngala\n\\ps n\n\\lx ngala\n\\ps n\n", ".txt");
  WordAnalysis state;
  RecordingMessages messages;
  ScriptedQuestions questions;
  EXPECT_TRUE(AddLexiconFromFile(state, file.path(), questions, messages));
  EXPECT_THAT(questions.asked, IsEmpty());
  EXPECT_EQ(state.words.find("ngala")->count, 2);
  EXPECT_THAT(*state.words_with_pos.find("ngala"), ElementsAre("n", "n"));
}

TEST(AddLexiconTest, FilesThatCannotBeReadChangeNothing) {
  const testing::TempFile malformed("<lift><entry></lift>", ".lift");
  // The \lx marker exists but has no value, so this file passes the marker check and fails only
  // because no record comes out.
  const testing::TempFile noRecords("\\lx\n\\ps n\n", ".db");
  // Four files, three causes: two paths that cannot be opened, one for each reader, then XML that
  // is not well-formed, then a dictionary without a usable lexeme.
  for (const std::string& path : {std::string("/nonexistent/boravin/a.lift"), std::string("/nonexistent/boravin/a.db"),
                                  malformed.path(), noRecords.path()}) {
    SCOPED_TRACE(path);
    WordAnalysis state;
    RecordingMessages messages;
    ScriptedQuestions questions;
    EXPECT_FALSE(AddLexiconFromFile(state, path, questions, messages));
    ASSERT_EQ(messages.shown.size(), 1u);
    // The wording depends on the cause, so the loop only requires that some text is shown.
    EXPECT_FALSE(messages.shown[0].text.empty());
    ExpectUnchanged(state);
  }
}

}  // namespace
}  // namespace boravin
