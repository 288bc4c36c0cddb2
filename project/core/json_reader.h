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
  void SkipWhiteSpace();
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

}  // namespace boravin
