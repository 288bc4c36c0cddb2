// Checks the JSON reader and writer against an independent JSON library.
#include "project/core/json_reader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "project/core/json_writer.h"

namespace boravin {
namespace {

// Reads any value, the way a decoder would, by the kind it finds.
void ReadAnyValue(JsonReader& r) {
  switch (r.Peek()) {
    case JsonReader::Kind::kNull:
      r.ReadNull();
      return;
    case JsonReader::Kind::kBool:
      r.ReadBool();
      return;
    case JsonReader::Kind::kNumber:
      r.ReadInteger();
      return;
    case JsonReader::Kind::kString:
      r.ReadString();
      return;
    case JsonReader::Kind::kArray:
      r.BeginArray();
      while (r.NextElement()) ReadAnyValue(r);
      return;
    case JsonReader::Kind::kObject: {
      r.BeginObject();
      std::string name;
      while (r.NextMember(name)) ReadAnyValue(r);
      return;
    }
  }
}

bool ReaderAccepts(const std::string& text) {
  try {
    JsonReader r(text);
    ReadAnyValue(r);
    r.ExpectEnd();
    return true;
  } catch (const JsonReader::Error&) {
    return false;
  }
}

// Whatever the reader accepts is JSON, and it refuses no JSON made of the kinds a project holds
// (integers only: fractions and exponents are refused on purpose).
TEST(JsonReaderTest, AcceptsExactlyWhatJsonAccepts) {
  const char* cases[] = {
      "[]", "[1,2,3]", " [ 1 , [ ] , {} ] ", "{\"a\":[true,false,null]}", "-0", "-9223372036854775808",
      "\"\\u00e9\\ud83d\\ude00 \\\" \\\\ \\/ \\b\\f\\n\\r\\t\"", "\"\xE2\x80\xA8\"", "{\"a\":1,\"a\":2}",
      // refused by both
      "[1,]", "[,1]", "[1 2]", "{\"a\" 1}", "{\"a\":1,}", "{a:1}", "[01]", "[-]", "[1", "\"abc", "[\"\x01\"]",
      "\"\\x\"", "\"\\u12\"", "\"\\ud800\"", "\"\\udc00\"", "\"\\ud800\\u0041\"", "\"\xC3\"", "\"\xED\xA0\x80\"",
      "\"\xC0\xAF\"", "tru", "nul", "[true false]", "[] []", "", " ", "[1]x", "/*c*/[]", "[+1]", "[1e]"};
  for (const char* text : cases) {
    EXPECT_EQ(ReaderAccepts(text), nlohmann::json::accept(text)) << text;
  }
}

TEST(JsonReaderTest, RefusesNumbersThatAreNoIntegersInRange) {
  for (const char* text : {"1.5", "1e3", "-1E2", "9223372036854775808", "-9223372036854775809"}) {
    JsonReader r(text);
    EXPECT_THROW(r.ReadInteger(), JsonReader::Error) << text;
  }
  JsonReader r("[9223372036854775807,-12]");
  r.BeginArray();
  r.RequireElement();
  EXPECT_EQ(r.ReadInteger(), 9223372036854775807);
  r.RequireElement();
  EXPECT_EQ(r.ReadInteger(), -12);
  r.RequireArrayEnd();
}

TEST(JsonReaderTest, NamesTheKindItExpectedAndWhere) {
  JsonReader r("[1, \"x\"]");
  r.BeginArray();
  r.RequireElement();
  r.ReadInteger();
  r.RequireElement();
  try {
    r.ReadBool();
    FAIL();
  } catch (const JsonReader::Error& e) {
    EXPECT_STREQ(e.what(), "expected a boolean at byte 5");
  }
  JsonReader cut("[1, ");
  cut.BeginArray();
  cut.RequireElement();
  cut.ReadInteger();
  cut.RequireElement();
  try {
    cut.ReadString();
    FAIL();
  } catch (const JsonReader::Error& e) {
    EXPECT_STREQ(e.what(), "the data ends too early (expected a string)");
  }
}

// Strings are scanned in blocks of bytes: a quote, an escape, a control character, a letter beyond
// ASCII or a broken one must be seen at every place in a block and across the border of two.
TEST(JsonReaderTest, FindsEveryStopOfAStringWhereverItLies) {
  const std::string stops[] = {"\\\"", "\\n",  "\\u00e9",          "\xC3\xA9", "\n",   "\x1F",
                               "\xC3",  "\x80", "\xE2\x80\xA8", "\xE2\x80", "\xF0\x9F\x98\x80"};
  for (size_t before = 0; before < 40; ++before) {
    for (const std::string& stop : stops) {
      const std::string text = "[\"" + std::string(before, 'a') + stop + std::string(before % 7, 'b') + "\"]";
      const bool accepted = nlohmann::json::accept(text);
      std::string read;
      bool readerAccepted = true;
      try {
        JsonReader r(text);
        r.BeginArray();
        r.RequireElement();
        read = r.ReadString();
        r.RequireArrayEnd();
        r.ExpectEnd();
      } catch (const JsonReader::Error&) {
        readerAccepted = false;
      }
      ASSERT_EQ(readerAccepted, accepted) << text;
      if (accepted) {
        EXPECT_EQ(read, nlohmann::json::parse(text)[0].get<std::string>()) << text;
      }
    }
  }
}

// Passing over a sequence of strings ends where reading them one by one ends, with their number or
// with the same message, whatever stands between them.
TEST(JsonReaderTest, SkippedStringsFailAndCountAsReadOnes) {
  const char* texts[] = {
      "[\"a\",\"b\"]", "[]", "[ ]", "[ \"a\" , \"b\" ]", "[\"a\",\"b\\n\",\"c\"]", "[\"\\u00e9\",\"b\"]",
      "[\"a\", \"b\",\"c\"]", "[\"a\",5]", "[\"a\",,\"b\"]", "[\"a\" \"b\"]", "[\"a\",\"b\"", "[\"a\",\"b",
      "[\"a\",\"\x01\"]", "[\"a\",\"b\",]", "\"a\"", "[\"a\",\"\xC3(\"]", "[\"a\",\"b\\q\"]", "[\"a\",\"b\"] x",
  };
  const auto outcome = [](const std::string& text, bool skip) {
    try {
      JsonReader r(text);
      size_t count = 0;
      if (skip) {
        count = r.SkipStrings();
      } else {
        r.BeginArray();
        for (; r.NextElement(); ++count) r.ReadString();
      }
      r.ExpectEnd();
      return "read " + std::to_string(count);
    } catch (const JsonReader::Error& e) {
      return std::string(e.what());
    }
  };
  for (const char* text : texts) EXPECT_EQ(outcome(text, true), outcome(text, false)) << text;
  EXPECT_EQ(outcome("[\"a\",\"b\\n\",\"c\"]", true), "read 3");
}

// A text that is not valid UTF-8 as a whole is checked string by string, so the message names the
// string at fault, as for any other fault.
TEST(JsonReaderTest, NamesTheStringThatIsNoUtf8) {
  JsonReader r("[\"caf\xC3\xA9\", \"ok\", \"\xC3(\"]");
  r.BeginArray();
  r.RequireElement();
  EXPECT_EQ(r.ReadString(), "caf\xC3\xA9");
  r.RequireElement();
  EXPECT_EQ(r.ReadString(), "ok");
  r.RequireElement();
  try {
    r.ReadString();
    FAIL();
  } catch (const JsonReader::Error& e) {
    EXPECT_STREQ(e.what(), "expected a string of valid UTF-8 at byte 18");
  }
}

TEST(JsonWriterTest, StringsComeBackUnchangedThroughAnyJsonReader) {
  const std::string texts[] = {"",
                               "plain",
                               "quote \" backslash \\ slash /",
                               std::string("nul \0 here", 10),
                               "\x01\x1f\x7f tab\t cr\r lf\n",
                               "\u00e9\u0301 \u2028\u2029 \U0001F600"};
  JsonWriter w;
  w.BeginArray();
  for (const std::string& text : texts) w.String(text);
  w.BeginObject();
  w.Key("k\"ey");
  w.Integer(-5);
  w.Key("b");
  w.Bool(false);
  w.EndObject();
  w.Null();
  w.EndArray();

  const nlohmann::json parsed = nlohmann::json::parse(w.Text());
  ASSERT_EQ(parsed.size(), std::size(texts) + 2);
  for (size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(parsed[i].get<std::string>(), texts[i]);
  EXPECT_EQ(parsed[std::size(texts)]["k\"ey"], -5);
  EXPECT_TRUE(parsed.back().is_null());

  JsonReader r(w.Text());
  r.BeginArray();
  for (const std::string& text : texts) {
    r.RequireElement();
    EXPECT_EQ(r.ReadString(), text);
  }
}

TEST(JsonWriterTest, RefusesTextThatIsNotUtf8) {
  JsonWriter w;
  EXPECT_THROW(w.String("caf\xE9"), std::invalid_argument);
}

}  // namespace
}  // namespace boravin
