// boravin-cli --lexicon with its answers: which file offers which choice, and when the run fails.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "lexicon_import/tests/temp_file.h"
#include "tests/cli_runner.h"

namespace boravin {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::RunCli;
using testing::TempFile;

// The tests write small lexicons to temporary files, run the program with or without answers to
// the import questions, and check the words exported or the choices listed in the refusal. LIFT
// files ask for a writing system, and marker files ask for a lexeme marker and a part-of-speech
// marker. A needed answer that is missing or unknown fails the run, except that the part of speech
// may be left out. This entry holds xb before xa, so a list reading xa, xb shows that the choices
// are sorted.
const char* const kTwoSystems =
    "<lift><entry><lexical-unit><form lang='xb'><text>Bee</text></form><form lang='xa'><text>Ant</text></form>"
    "</lexical-unit></entry></lift>";
// The second marker of each pair begins with the whole name of the first, so comparing markers by
// prefix would mix them up.
const char* const kTwoLexemeMarkers = "\\lx alpha\n\\lx_ipa ipa\n\\ps n\n\\psx N\n";

TEST(CliLexiconTest, WritingSystemIsAskedOnlyWhenThereAreSeveral) {
  // The extension is in capitals here and in small letters below; both must be read as LIFT.
  const TempFile two(kTwoSystems, ".LIFT");
  const TempFile one("<lift><entry><lexical-unit><form lang='xc'><text>cat</text></form></lexical-unit></entry></lift>",
                     ".lift");
  const testing::CliResult missing = RunCli({"--lexicon", two.path(), "--word-list", "-"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_THAT(missing.err, HasSubstr("xa, xb"));
  EXPECT_THAT(missing.out, IsEmpty());

  // xc exists in the other file but not in this one, so the answer is refused with this file's own
  // choices.
  const testing::CliResult unknown = RunCli({"--lexicon", two.path(), "--writing-system", "xc", "--word-list", "-"});
  EXPECT_EQ(unknown.exitCode, 1);
  EXPECT_THAT(unknown.err, HasSubstr("xa, xb"));

  // One answer serves every lexicon of the run, and is ignored where there is nothing to choose.
  const testing::CliResult both =
      RunCli({"--lexicon", two.path(), "--lexicon", one.path(), "--writing-system=xa", "--word-list", "-"});
  EXPECT_EQ(both.exitCode, 0) << both.err;
  EXPECT_THAT(testing::ExportedWords(both.out), ::testing::UnorderedElementsAre("ant", "cat"));
}

TEST(CliLexiconTest, MarkersAreAcceptedWithOrWithoutBackslash) {
  const TempFile file(kTwoLexemeMarkers, ".db");
  for (const char* marker : {"lx_ipa", "\\lx_ipa"}) {
    const testing::CliResult run =
        RunCli({"--lexicon", file.path(), "--lexeme-marker", marker, "--pos-marker", "\\psx", "--word-list", "-"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Getting ipa rather than alpha shows that the marker named in the answer was used, in both
    // spellings.
    EXPECT_THAT(testing::ExportedWords(run.out), ElementsAre("ipa"));
  }
}

TEST(CliLexiconTest, MissingOrUnknownMarkers) {
  const TempFile file(kTwoLexemeMarkers, ".db");
  const testing::CliResult missing = RunCli({"--lexicon", file.path(), "--word-list", "-"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_THAT(missing.err, HasSubstr("\\lx, \\lx_ipa"));

  const testing::CliResult unknownLexeme = RunCli({"--lexicon", file.path(), "--lexeme-marker", "ge"});
  EXPECT_EQ(unknownLexeme.exitCode, 1);
  EXPECT_THAT(unknownLexeme.err, HasSubstr("\\lx, \\lx_ipa"));

  // The lexeme marker is valid here, so the refusal must come from the part-of-speech marker and
  // list that kind of choice.
  const testing::CliResult unknownPos =
      RunCli({"--lexicon", file.path(), "--lexeme-marker", "lx", "--pos-marker", "pos"});
  EXPECT_EQ(unknownPos.exitCode, 1);
  EXPECT_THAT(unknownPos.err, HasSubstr("\\ps, \\psx"));

  // No part-of-speech answer is Cancel: the lexemes still come in.
  const testing::CliResult noPos = RunCli({"--lexicon", file.path(), "--lexeme-marker", "lx", "--word-list", "-"});
  EXPECT_EQ(noPos.exitCode, 0) << noPos.err;
  EXPECT_THAT(testing::ExportedWords(noPos.out), ElementsAre("alpha"));
}

TEST(CliLexiconTest, LexiconsWithoutDataFailAndWriteNothing) {
  const TempFile text("some words here\n", ".txt");
  // The same LIFT content that is accepted above is searched for markers once the file is called
  // .xml: the extension decides how a file is read.
  const TempFile noMarkers(kTwoSystems, ".xml");
  // The \lx marker is present but has no word after it, so this passes the search for markers and
  // fails later with a different message.
  const TempFile noRecords("\\lx\n\\ps n\n", ".db");
  const TempFile malformed("<lift><entry></lift>", ".lift");
  const std::string output = (std::filesystem::temp_directory_path() / "boravin-cli-lexicon-never.txt").string();
  // The name is the same in every run, so a file left from an earlier one would make the check for
  // its absence fail.
  std::filesystem::remove(output);
  const struct {
    std::string path;
    const char* message;
  } cases[] = {{noMarkers.path(), "No \\lx markers were found in the file chosen."},
               {noRecords.path(), "No meaningful lexicon data could be extracted from the file chosen."},
               {malformed.path(), "not well-formed"},
               {"/nonexistent/boravin/words.lift", "could not be read"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // The text file alone would give a word list. The failing lexicon must still stop the whole
    // run before anything is written.
    const testing::CliResult run = RunCli({text.path(), "--lexicon", c.path, "--word-list", output});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr(c.message));
    EXPECT_FALSE(std::filesystem::exists(output));
  }
}

TEST(CliLexiconTest, ARefusalNamesAtMostTwentyChoices) {
  std::string forms;
  // This makes 3000 writing systems, x100 to x3099. Sorted as text, x100 is followed by x1000 to
  // x1009, then x101, then x1010 to x1017. That is 1 + 10 + 1 + 8 = 20 names, which leaves 2980 to
  // be counted instead of listed.
  for (int n = 100; n < 3100; ++n) forms += "<form lang='x" + std::to_string(n) + "'><text>a</text></form>";
  const TempFile many("<lift><entry><lexical-unit>" + forms + "</lexical-unit></entry></lift>", ".lift");
  const testing::CliResult result = RunCli({"--lexicon", many.path(), "--word-list", "-"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.err, HasSubstr(": x100, x1000, x1001, "));
  EXPECT_THAT(result.err, HasSubstr(", x1017 and 2980 more\n"));
}

}  // namespace
}  // namespace boravin
