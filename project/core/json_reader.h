// Reads JSON text value by value, for decoders that know which kind of value comes next.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

  explicit JsonReader(std::string_view text) : text_(text) {}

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

  std::string_view text_;
  size_t pos_ = 0;
  std::vector<bool> firstInLevel_;  // per open array or object: nothing read from it yet
};

}  // namespace boravin
