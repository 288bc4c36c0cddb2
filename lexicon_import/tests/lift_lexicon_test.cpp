// The LIFT reader: writing systems, headword choice, part of speech, and the parser's safe form.
#include "lexicon_import/core/lift_lexicon.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "lexicon_import/core/lexicon_read_error.h"
#include "lexicon_import/tests/temp_file.h"

namespace boravin {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

std::string Lift(std::string_view entries) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lift version=\"0.13\">" + std::string(entries) + "</lift>";
}

// Runs both steps of the reader: the text is parsed first, then the records for one writing system
// are taken from the parsed document. A parse failure therefore reaches the test as the exception
// of ParseLiftLexicon.
std::vector<LexiconEntry> Records(std::string_view xml, const std::string& writingSystem) {
  return LoadLiftLexicon(ParseLiftLexicon(xml).document, writingSystem);
}

TEST(LiftLexiconTest, WritingSystemsComeFromTheHeadwordContainerOnly) {
  const std::string xml = Lift(
      // The citation wins over the lexical unit, even without a form in the other system.
      "<entry><citation><form lang='xa'><text>a</text></form></citation>"
      "<lexical-unit><form lang='xb'><text>b</text></form></lexical-unit></entry>"
      "<entry><lexical-unit><form lang='zz'><text>z</text></form><form lang=''><text>e</text></form>"
      "<form><text>none</text></form><form lang='\xC3\xA9'><text>e</text></form></lexical-unit></entry>"
      // Glosses and examples carry forms too, but only headwords count.
      "<entry><sense><gloss lang='en'><text>g</text></gloss></sense></entry>"
      "<entry><lexical-unit><form lang='Zz'><text>y</text></form><form lang='xa'><text>c</text></form>"
      "</lexical-unit></entry>");
  // The tags come out distinct and in byte order, not in document order: "Zz" (0x5A) precedes "xa"
  // (0x78) and "zz" (0x7A), and the two-byte \xC3\xA9 comes last. A form with an empty lang or
  // none adds no tag, and xa is listed once although two entries use it.
  EXPECT_THAT(ParseLiftLexicon(xml).writingSystems, ElementsAre("Zz", "xa", "zz", "\xC3\xA9"));
  // Only the first entry has an xb form, and it sits in the lexical unit that the citation
  // displaces. The reader does not fall back to it, so xb yields no record and is not offered
  // above either.
  EXPECT_THAT(Records(xml, "xb"), IsEmpty());
  EXPECT_THAT(Records(xml, "xa"), ElementsAre(LexiconEntry{"a", ""}, LexiconEntry{"c", ""}));
}

// The prefixes l and x and the default namespace all differ here, yet each entry, form and
// attribute is found by its local name. An entry nested in another gives a record of its own,
// after the one that encloses it, and the outer entry keeps its own headword "one".
TEST(LiftLexiconTest, EntriesAtAnyDepthInDocumentOrderWithLocalNames) {
  const std::string xml =
      "<l:lift xmlns:l='urn:lift' xmlns='urn:other'>"
      "<group><entry><lexical-unit><form lang='v'><text>one</text></form></lexical-unit>"
      "<entry><lexical-unit><form lang='v'><text>nested</text></form></lexical-unit></entry></entry></group>"
      // An undeclared prefix is no error, and counts by its local name.
      "<x:entry><x:lexical-unit><x:form x:lang='v'><x:text>two</x:text></x:form></x:lexical-unit>"
      "<x:sense><x:grammatical-info x:value='n'/></x:sense></x:entry>"
      "<l:entry><l:citation><l:form lang='v'><l:text>three</l:text></l:form></l:citation></l:entry>"
      "</l:lift>";
  EXPECT_THAT(ParseLiftLexicon(xml).writingSystems, ElementsAre("v"));
  EXPECT_THAT(Records(xml, "v"), ElementsAre(LexiconEntry{"one", ""}, LexiconEntry{"nested", ""},
                                             LexiconEntry{"two", "n"}, LexiconEntry{"three", ""}));
}

// The search starts below the root. A document whose root is itself an entry is still well-formed,
// so the outcome is an empty list and not an exception.
TEST(LiftLexiconTest, RootElementIsNotAnEntry) {
  EXPECT_THAT(Records("<entry><lexical-unit><form lang='v'><text>x</text></form></lexical-unit></entry>", "v"),
              IsEmpty());
}

// The entry text is a fragment that the test body wraps with Lift. An empty expected list means
// that the entry is skipped without an error.
struct EntryCase {
  const char* name;
  const char* entry;
  std::vector<LexiconEntry> expected;  // for writing system "v"
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

class LiftEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(LiftEntryTest, GivesTheExpectedRecords) { EXPECT_EQ(Records(Lift(GetParam().entry), "v"), GetParam().expected); }

// Two rules meet in these cases. A form is passed over when it has no text element, or when its
// first text has nothing before its first child element; the next form in v is then tried. White
// space alone does count as content, so it ends the search, and since trimming leaves nothing, no
// record is made. In " Ab<!-- c -->c<?pi x?>d <span>e</span>f" the pieces " Ab", "c" and "d " join
// to " Abcd ", which is trimmed to "Abcd"; the span and what follows it are left out.
INSTANTIATE_TEST_SUITE_P(
    Cases, LiftEntryTest,
    ::testing::Values(
        EntryCase{"SpanOnlyTriesNextForm",
                  "<entry><lexical-unit><form lang='v'><text><span>x</span></text></form>"
                  "<form lang='w'><text>w</text></form><form lang='v'><text>later</text></form>"
                  "</lexical-unit></entry>",
                  {{"later", ""}}},
        EntryCase{"SpacesOnlyEndsTheSearch",
                  "<entry><lexical-unit><form lang='v'><text>  \n </text></form>"
                  "<form lang='v'><text>later</text></form></lexical-unit></entry>",
                  {}},
        EntryCase{"FormWithoutTextIsPassed",
                  "<entry><lexical-unit><form lang='v'/><form lang='v'><annotation/><text>b</text></form>"
                  "</lexical-unit></entry>",
                  {{"b", ""}}},
        EntryCase{"OnlyTheFirstTextOfAFormCounts",
                  "<entry><lexical-unit><form lang='v'><text></text><text>second</text></form>"
                  "<form lang='v'><text>third</text></form></lexical-unit></entry>",
                  {{"third", ""}}},
        EntryCase{"TextBeforeFirstChildElementJoinedAcrossCommentsAndInstructions",
                  "<entry><lexical-unit><form lang='v'><text> Ab<!-- c -->c<?pi x?>d <span>e</span>f</text>"
                  "</form></lexical-unit></entry>",
                  {{"Abcd", ""}}},
        EntryCase{"CharacterReferencesPredefinedEntitiesAndCdata",
                  "<entry><lexical-unit><form lang='v'><text>a&amp;&lt;&#x301;<![CDATA[<b>]]></text></form>"
                  "</lexical-unit></entry>",
                  {{"a&<\xCC\x81<b>", ""}}},
        EntryCase{"CapitalsAndInnerSpacingKept",
                  "<entry><lexical-unit><form lang='v'><text>\t Big  Word \n</text></form></lexical-unit></entry>",
                  {{"Big  Word", ""}}},
        EntryCase{"PartOfSpeechOfFirstSenseUntrimmed",
                  "<entry><lexical-unit><form lang='v'><text>a</text></form></lexical-unit>"
                  "<sense><grammatical-info value=' Noun '/></sense><sense><grammatical-info value='verb'/></sense>"
                  "</entry>",
                  {{"a", " Noun "}}},
        EntryCase{"GrammaticalInfoWithoutValue",
                  "<entry><lexical-unit><form lang='v'><text>a</text></form></lexical-unit>"
                  "<sense><grammatical-info/></sense></entry>",
                  {{"a", ""}}},
        EntryCase{"OnlyTheFirstSenseIsRead",
                  "<entry><lexical-unit><form lang='v'><text>a</text></form></lexical-unit>"
                  "<sense/><sense><grammatical-info value='verb'/></sense></entry>",
                  {{"a", ""}}},
        EntryCase{"EntryWithoutContainerSkipped", "<entry><sense><grammatical-info value='n'/></sense></entry>", {}}),
    [](const ::testing::TestParamInfo<EntryCase>& param) { return std::string(param.param.name); });

TEST(LiftLexiconTest, UnreadableOrMalformedFilesAreErrors) {
  EXPECT_THROW(LiftLexiconPrep("/nonexistent/boravin/words.lift"), LexiconReadError);
  // A directory exists and may even open on some platforms, but it holds no bytes to read, so it
  // must end in the same error type as a missing path.
  EXPECT_THROW(LiftLexiconPrep(std::filesystem::temp_directory_path().string()), LexiconReadError);
  // In turn: empty input, a wrongly closed element, an entity that no DTD declares, text without
  // markup, and a second root element. The trace names the failing input, since the check itself
  // is the same for all.
  for (const char* bad : {"", "<lift><entry></lift>", "<lift>&undeclared;</lift>", "not xml", "<a/><b/>"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(ParseLiftLexicon(bad), LexiconReadError);
  }
  try {
    ParseLiftLexicon("<lift>\n<entry>\n</lift>");
    FAIL();
  } catch (const LexiconReadError& error) {
    EXPECT_THAT(error.what(), HasSubstr("line 3"));
  }
}

TEST(LiftLexiconTest, InternalEntitiesAreNeverExpanded) {
  const std::string xml =
      "<!DOCTYPE lift [<!ENTITY e 'EXPANDED'>]>"
      "<lift><entry><lexical-unit><form lang='v'><text>a&e;b</text></form></lexical-unit>"
      "<sense><grammatical-info value='n&e;'/></sense></entry></lift>";
  // The reference drops out and the text on both sides of it is kept: "a&e;b" gives "ab" and the
  // value "n&e;" gives "n". Unlike a child element, an entity reference does not end the headword
  // text.
  EXPECT_THAT(Records(xml, "v"), ElementsAre(LexiconEntry{"ab", "n"}));
}

TEST(LiftLexiconTest, ExternalEntitiesAndDtdAreNeverRead) {
  // Both files really exist while the parser runs, so a parser that followed the references would
  // find their contents. They are removed when the test ends, which is why they are held in
  // locals.
  const testing::TempFile secret("SECRET", ".txt");
  const testing::TempFile dtd("<!ENTITY e 'FROMDTD'>", ".dtd");
  const std::string doctype =
      "<!DOCTYPE lift SYSTEM 'file://" + dtd.path() + "' [<!ENTITY x SYSTEM 'file://" + secret.path() + "'>]>";
  // With the DTD left unread, e has no declaration. XML does not make that a well-formedness error
  // when an external subset is named, unlike the undeclared entity in a document without a DTD.
  // Both references vanish and "a" remains.
  EXPECT_THAT(Records(doctype + "<lift><entry><lexical-unit><form lang='v'><text>a&x;&e;</text></form>"
                                "</lexical-unit></entry></lift>",
                      "v"),
              ElementsAre(LexiconEntry{"a", ""}));
  // An external entity in an attribute is not well-formed.
  EXPECT_THROW(ParseLiftLexicon(doctype + "<lift><entry><lexical-unit><form lang='&x;'><text>b</text></form>"
                                          "</lexical-unit></entry></lift>"),
               LexiconReadError);
}

TEST(LiftLexiconTest, BillionLaughsIsRefusedOrLeftUnexpanded) {
  std::string dtd = "<!ENTITY l0 'lol'>";
  // Each level refers ten times to the level below, so l1 stands for 30 characters and l12 for 3
  // times 10^12, although the document itself stays small. Full expansion could fit in neither
  // memory nor the time limit.
  for (int i = 1; i <= 12; ++i) {
    dtd += "<!ENTITY l" + std::to_string(i) + " '";
    for (int k = 0; k < 10; ++k) dtd += "&l" + std::to_string(i - 1) + ";";
    dtd += "'>";
  }
  const std::string xml = "<!DOCTYPE lift [" + dtd +
                          "]><lift><entry><lexical-unit><form lang='v'><text>x&l12;</text></form></lexical-unit>"
                          "<sense><grammatical-info value='&l12;'/></sense></entry></lift>";
  const auto start = std::chrono::steady_clock::now();
  // Both outcomes pass: the parser may refuse the document, which the empty catch accepts, or it
  // may leave the references out, giving "x" and an empty part of speech. A record containing
  // expanded text fails.
  try {
    EXPECT_THAT(Records(xml, "v"), ElementsAre(LexiconEntry{"x", ""}));
  } catch (const LexiconReadError&) {
  }
  // Checked after either outcome, so that a refusal which comes only after long work also fails.
  // The steady clock is not moved by changes to the system time.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// A refusal names the first rule the file broke, on one line; the faults that follow from it and
// libxml2's own printing stay out of it.
TEST(LiftLexiconTest, RefusalNamesTheFirstRuleBrokenOnOneLine) {
  const std::string loop = "<!DOCTYPE lift [<!ENTITY a '&b;'><!ENTITY b '&a;'>]>";
  // The long inputs are built at run time, hence std::string members. Each rule is matched as a
  // part of the message; "Name too long" is left without its closing bracket so that more words
  // may follow it.
  const struct {
    std::string xml;
    std::string rule;
  } cases[] = {
      {"<lift><entry a='" + std::string(20000000, 'x') + "'/></lift>", "(line 1: AttValue length too long)."},
      {"<lift><" + std::string(20000000, 'n') + "/></lift>", "(line 1: Name too long"},
      {loop + "<lift>\n<entry><lexical-unit><form lang='v'><text>&a;</text></form></lexical-unit></entry></lift>",
       "(line 1: Detected an entity reference loop)."},
      {"<lift><entry></lift>", "(line 1: Opening and ending tag mismatch: entry line 1 and lift)."},
  };
  for (const auto& c : cases) {
    ::testing::internal::CaptureStderr();
    try {
      ParseLiftLexicon(c.xml);
      // ADD_FAILURE lets the loop go on. FAIL would return from the test at once, leaving stderr
      // captured and the remaining cases untried.
      ADD_FAILURE() << c.rule << ": accepted";
    } catch (const LexiconReadError& e) {
      EXPECT_THAT(e.what(), HasSubstr("Error. The lexicon file is not well-formed XML " + c.rule));
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
    }
    // This call also ends the capture, so it has to run on every pass, whether or not the parser
    // threw. Any output by libxml2 itself would show up here.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << c.rule;
  }
}

}  // namespace
}  // namespace boravin
