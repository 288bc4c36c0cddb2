// Reads JSON text value by value, for decoders that know which kind of value comes next.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace boravin {

// Strict JSON (RFC 8259): no comments, no trailing commas, strings of valid UTF-8 only. Nothing
// is built but the values asked for, so a decoder checks every kind as it goes.
class JsonReader {
 public:
  // The text is not JSON, or not the kind of value the decoder asked for; what() says which and
  // at which byte.
  class Error : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };

  explicit JsonReader(std::string_view text);

  // The kind of the next value; throws when no value starts there.
  Kind Peek();

  void BeginArray();
  // True when the open array has another value (then read it); false after its closing bracket.
  bool NextElement();
  // NextElement that must be true, and must be false: sequences of a fixed size.
  void RequireElement();
  void RequireArrayEnd();

  void BeginObject();
  // True with the member's name when the open object has another member; false after its end.
  bool NextMember(std::string& name);

  std::string ReadString();
  // The next string without a copy: a view of the text, or of scratch (decoded there) when the
  // string holds an escape. For values that are only checked, or compared while the text lives.
  std::string_view ReadStringView(std::string& scratch);
  // A whole sequence of strings, checked as ReadStringView checks each, without a copy; returns
  // their number.
  size_t SkipStrings();
  // A number without fraction or exponent.
  int64_t ReadInteger();
  bool ReadBool();
  void ReadNull();

  // Only white space may follow the last value.
  void ExpectEnd();
  // Whether nothing but white space is left.
  bool AtEnd();

  [[noreturn]] void Fail(std::string_view expected) const;

 private:
  static constexpr const char* KindName(Kind kind) {
    switch (kind) {
      case Kind::kNull:
        return "null";
      case Kind::kBool:
        return "a boolean";
      case Kind::kNumber:
        return "a number";
      case Kind::kString:
        return "a string";
      case Kind::kArray:
        return "a sequence";
      case Kind::kObject:
        return "a record";
    }
    return "a value";
  }

  void SkipWhiteSpace();
  void SkipWhiteSpaceRun();
  void Expect(Kind kind, std::string_view name);
  void ExpectLiteral(std::string_view literal);
  bool NextInLevel(char closing);
  char32_t ReadHexQuad();
  // Decodes the rest of a string that holds an escape, from the run that ends at byte run.
  void AppendEscapedString(std::string& out, size_t run);
  // Where the run of plain bytes from the reading position ends: at a quote, a backslash, a
  // control character or the end of the text. Fails when the run is no valid UTF-8.
  size_t PlainRunEnd() const;
  // The run's end, after the UTF-8 check of the run.
  size_t CheckedRunEnd(size_t run) const;

  std::string_view text_;
  size_t pos_ = 0;
  // The array or object just opened has no value read yet: its first value needs no comma. Only
  // the innermost open level can be in that state, since every value of it is read in turn.
  bool firstInLevel_ = false;
  // The whole text is valid UTF-8, checked once: then no string needs a check of its own. Runs of
  // a string end at ASCII bytes, so each holds whole characters of a valid text.
  bool textIsUtf8_ = false;
};

// The steps taken for every value are defined here, so that a decoder's loops hold them inline.

inline void JsonReader::SkipWhiteSpace() {
  // Boravin writes no space between values: most values start at once.
  if (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) > ' ') return;
  SkipWhiteSpaceRun();
}

inline JsonReader::Kind JsonReader::Peek() {
  SkipWhiteSpace();
  if (pos_ < text_.size()) {
    const char c = text_[pos_];
    switch (c) {
      case 'n':
        return Kind::kNull;
      case 't':
      case 'f':
        return Kind::kBool;
      case '"':
        return Kind::kString;
      case '[':
        return Kind::kArray;
      case '{':
        return Kind::kObject;
      default:
        if (c == '-' || (c >= '0' && c <= '9')) return Kind::kNumber;
    }
  }
  Fail("a value");
}

inline void JsonReader::Expect(Kind kind, std::string_view name) {
  SkipWhiteSpace();
  if (pos_ >= text_.size() || Peek() != kind) Fail(name);
}

inline void JsonReader::BeginArray() {
  Expect(Kind::kArray, KindName(Kind::kArray));
  ++pos_;
  firstInLevel_ = true;
}

inline bool JsonReader::NextInLevel(char closing) {
  SkipWhiteSpace();
  const bool first = firstInLevel_;
  firstInLevel_ = false;
  if (pos_ < text_.size() && text_[pos_] == closing) {
    ++pos_;
    return false;
  }
  if (!first) {
    if (pos_ >= text_.size() || text_[pos_] != ',') Fail(closing == ']' ? "\",\" or \"]\"" : "\",\" or \"}\"");
    ++pos_;
  }
  return true;
}

inline bool JsonReader::NextElement() { return NextInLevel(']'); }

inline void JsonReader::RequireElement() {
  if (!NextElement()) Fail("more values in the sequence");
}

inline void JsonReader::RequireArrayEnd() {
  if (NextElement()) Fail("the end of the sequence");
}

}  // namespace boravin
