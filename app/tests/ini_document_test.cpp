// Reading and writing INI text: what is kept, what is dropped, and what is refused.
#include "app/core/ini_document.h"

#include <gtest/gtest.h>

namespace boravin {
namespace {

TEST(IniDocumentTest, WritesBackEverySectionAndKeyButNoComment) {
  // The text mixes a byte order mark with CRLF, LF and lone CR line ends, and both "=" and ":" as
  // delimiters, so one parse has to cope with them all.
  const std::string text =
      "\xEF\xBB\xBF; written by hand\r\n"
      "[Option]\r\n"
      "Lang=fr_FR\r\n"
      "  # an indented comment\n"
      "excludeaffixes : 0\n"
      "\n"
      "[Extra] ; mine\r"
      "MyKey =  some value with = and ; inside  \r"
      "empty =\n";
  // Only the first delimiter splits a line, so MyKey keeps the later "=" and ";" in its value,
  // while the spaces around the value go. A blank line closes each section.
  EXPECT_EQ(IniDocument::Parse(text).Serialize(),
            "[Option]\n"
            "Lang = fr_FR\n"
            "excludeaffixes = 0\n"
            "\n"
            "[Extra]\n"
            "MyKey = some value with = and ; inside\n"
            "empty = \n"
            "\n");
}

TEST(IniDocumentTest, KeysMatchWithoutRegardToCaseAndSectionsExactly) {
  IniDocument document = IniDocument::Parse("[Option]\nLANG = fr_FR\n");
  EXPECT_EQ(document.Get("Option", "lang"), "fr_FR");
  EXPECT_EQ(document.Get("option", "lang"), std::nullopt);
  EXPECT_FALSE(document.HasSection("OPTION"));

  // Set finds LANG despite the other case and replaces its value under the spelling already there;
  // a key that is new goes to the end of its section.
  document.Set("Option", "Lang", "de_DE");
  document.Set("Option", "countallwords", "0");
  EXPECT_EQ(document.Serialize(), "[Option]\nLANG = de_DE\ncountallwords = 0\n\n");
}

TEST(IniDocumentTest, RepeatedSectionsAndKeysMergeIntoTheFirst) {
  const IniDocument document = IniDocument::Parse("[A]\nx = 1\n[B]\ny = 2\n[A]\nX = 3\nz = 4\n");
  // The later "X = 3" changes the value of the first x but neither its spelling nor its place, and
  // z joins the first [A], ahead of [B].
  EXPECT_EQ(document.Serialize(), "[A]\nx = 3\nz = 4\n\n[B]\ny = 2\n\n");
}

TEST(IniDocumentTest, RefusesLinesThatAreNotIni) {
  struct Case {
    const char* text;
    size_t line;
  };
  const Case cases[] = {
      {"lang = en_US\n", 1},           // key before any section
      {"[Option]\nlang\n", 2},         // no delimiter
      {"[Option]\n = en_US\n", 2},     // no key name
      {"[Option\nlang = en_US\n", 1},  // open header
      {"\n\n[]\n", 3},                 // empty section name
      {"[Option] lang = en_US\n", 1},  // text after the header
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      IniDocument::Parse(c.text);
      // Reached only when Parse returns without throwing.
      ADD_FAILURE() << "accepted";
    } catch (const IniSyntaxError& error) {
      EXPECT_EQ(error.line(), c.line);
    }
  }
}

TEST(IniDocumentTest, RefusesToStoreWhatWouldNotReadBackAsItself) {
  IniDocument document;
  // Written out, this value would put "[Evil]" on a line of its own, to be read back as a section
  // header.
  EXPECT_THROW(document.Set("Option", "lang", "en_US\n[Evil]"), std::invalid_argument);
  EXPECT_THROW(document.Set("Option", "la=ng", "1"), std::invalid_argument);
  EXPECT_THROW(document.Set("Option", " lang", "1"), std::invalid_argument);
  EXPECT_THROW(document.Set("", "lang", "1"), std::invalid_argument);
  // A refused Set leaves nothing behind, not even the empty section it would have had to create.
  EXPECT_FALSE(document.HasSection("Option"));
}

}  // namespace
}  // namespace boravin
