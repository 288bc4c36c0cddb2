// Reads strict JSON value by value.
#include "project/core/json_reader.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <limits>

#include "analysis/core/unicode_text.h"

namespace boravin {


void JsonReader::Fail(std::string_view expected) const {
  if (pos_ >= text_.size()) throw Error("the data ends too early (expected " + std::string(expected) + ")");
  throw Error("expected " + std::string(expected) + " at byte " + std::to_string(pos_ + 1));
}

void JsonReader::SkipWhiteSpaceRun() {
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
    ++pos_;
  }
}

JsonReader::JsonReader(std::string_view text) : text_(text), textIsUtf8_(IsValidUtf8(text)) {}

void JsonReader::BeginObject() {
  Expect(Kind::kObject, KindName(Kind::kObject));
  ++pos_;
  firstInLevel_ = true;
}

bool JsonReader::NextMember(std::string& name) {
  if (!NextInLevel('}')) return false;
  Expect(Kind::kString, "a member name");
  name = ReadString();
  SkipWhiteSpace();
  if (pos_ >= text_.size() || text_[pos_] != ':') Fail("\":\"");
  ++pos_;
  return true;
}

char32_t JsonReader::ReadHexQuad() {
  char32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    if (pos_ >= text_.size()) Fail("four hexadecimal digits");
    const char c = text_[pos_];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      Fail("four hexadecimal digits");
    }
    value = value * 16 + static_cast<char32_t>(digit);
    ++pos_;
  }
  return value;
}

size_t JsonReader::PlainRunEnd() const {
  const size_t size = text_.size();
  size_t run = pos_;
  // Sixteen bytes at a time where the processor can: the end of a word or a grapheme is found in
  // one step. Bytes of other characters count as plain; they are checked below.
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  // Control characters are the bytes below 0x20: exactly those equal their minimum with 0x1F.
  const __m128i lastControl = _mm_set1_epi8(0x1F);
  while (run + 16 <= size) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text_.data() + run));
    const __m128i stops =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, backslash)),
                     _mm_cmpeq_epi8(_mm_min_epu8(chunk, lastControl), chunk));
    if (const int mask = _mm_movemask_epi8(stops)) {
      run += static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
      return CheckedRunEnd(run);
    }
    run += 16;
  }
#endif
  while (run < size) {
    const auto byte = static_cast<unsigned char>(text_[run]);
    if (byte == '"' || byte == '\\' || byte < 0x20) break;
    ++run;
  }
  return CheckedRunEnd(run);
}

size_t JsonReader::CheckedRunEnd(size_t run) const {
  // A run between escapes holds whole characters, so it is checked on its own; none is when the
  // whole text was found valid, and ASCII needs no check either.
  if (textIsUtf8_) return run;
  const std::string_view raw = text_.substr(pos_, run - pos_);
  const bool ascii = std::all_of(raw.begin(), raw.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii && !IsValidUtf8(raw)) Fail("a string of valid UTF-8");
  return run;
}

std::string JsonReader::ReadString() {
  std::string scratch;
  const std::string_view value = ReadStringView(scratch);
  return value.data() == scratch.data() ? std::move(scratch) : std::string(value);
}

std::string_view JsonReader::ReadStringView(std::string& scratch) {
  Expect(Kind::kString, KindName(Kind::kString));
  ++pos_;
  const size_t start = pos_;
  const size_t run = PlainRunEnd();
  // Most strings hold no escape: they are the bytes between their quotes.
  if (run < text_.size() && text_[run] == '"') {
    pos_ = run + 1;
    return text_.substr(start, run - start);
  }
  scratch.clear();
  AppendEscapedString(scratch, run);
  return scratch;
}

size_t JsonReader::SkipStrings() {
  BeginArray();
  size_t count = 0;
  std::string scratch;
  // Boravin writes "a","b" with nothing between: such strings are passed in one loop. Anything
  // else (white space, an escape, another kind, the end) is read the general way from where it
  // stands, so it fails as it would there.
  while (pos_ < text_.size() && text_[pos_] == '"') {
    const size_t quote = pos_;
    ++pos_;
    const size_t run = PlainRunEnd();
    firstInLevel_ = false;
    ++count;
    if (run >= text_.size() || text_[run] != '"') {
      pos_ = quote;
      ReadStringView(scratch);
      break;
    }
    pos_ = run + 1;
    if (pos_ + 1 >= text_.size() || text_[pos_] != ',' || text_[pos_ + 1] != '"') break;
    ++pos_;
  }
  while (NextElement()) {
    ReadStringView(scratch);
    ++count;
  }
  return count;
}

void JsonReader::AppendEscapedString(std::string& out, size_t run) {
  for (;;) {
    out.append(text_.substr(pos_, run - pos_));
    pos_ = run;
    if (pos_ >= text_.size()) Fail("the end of the string");
    const char c = text_[pos_];
    if (c == '"') break;
    if (c != '\\') Fail("an escaped control character");
    ++pos_;
    if (pos_ >= text_.size()) Fail("an escape");
    switch (text_[pos_++]) {
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      case '/':
        out += '/';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u': {
        char32_t c32 = ReadHexQuad();
        if (c32 >= 0xDC00 && c32 <= 0xDFFF) Fail("a character, not half of a surrogate pair");
        if (c32 >= 0xD800 && c32 <= 0xDBFF) {
          if (text_.substr(pos_, 2) != "\\u") Fail("the second half of a surrogate pair");
          pos_ += 2;
          const char32_t low = ReadHexQuad();
          if (low < 0xDC00 || low > 0xDFFF) Fail("the second half of a surrogate pair");
          c32 = 0x10000 + ((c32 - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, c32);
        break;
      }
      default:
        --pos_;
        Fail("a valid escape");
    }
    run = PlainRunEnd();
  }
  ++pos_;
}

int64_t JsonReader::ReadInteger() {
  Expect(Kind::kNumber, "an integer");
  const size_t start = pos_;
  const bool negative = text_[pos_] == '-';
  if (negative) ++pos_;
  const size_t digitsStart = pos_;
  while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
  const size_t digits = pos_ - digitsStart;
  if (digits == 0 || (digits > 1 && text_[digitsStart] == '0')) {
    pos_ = start;
    Fail("an integer");
  }
  if (pos_ < text_.size() && (text_[pos_] == '.' || text_[pos_] == 'e' || text_[pos_] == 'E')) {
    pos_ = start;
    Fail("an integer, not a fraction");
  }
  // Accumulated as a negative number, so the most negative value fits too.
  int64_t value = 0;
  for (size_t i = digitsStart; i < pos_; ++i) {
    const int digit = text_[i] - '0';
    if (value < (std::numeric_limits<int64_t>::min() + digit) / 10) {
      pos_ = start;
      Fail("an integer within range");
    }
    value = value * 10 - digit;
  }
  if (!negative) {
    if (value == std::numeric_limits<int64_t>::min()) {
      pos_ = start;
      Fail("an integer within range");
    }
    value = -value;
  }
  return value;
}

void JsonReader::ExpectLiteral(std::string_view literal) {
  // Appended rather than "\"" + std::string(literal): GCC 12 at -O3 warns falsely (-Wrestrict, GCC bug 105329) on a literal + a temporary string.
  if (text_.substr(pos_, literal.size()) != literal) Fail(std::string("\"").append(literal).append("\""));
  pos_ += literal.size();
}

bool JsonReader::ReadBool() {
  Expect(Kind::kBool, KindName(Kind::kBool));
  if (text_[pos_] == 't') {
    ExpectLiteral("true");
    return true;
  }
  ExpectLiteral("false");
  return false;
}

void JsonReader::ReadNull() {
  Expect(Kind::kNull, KindName(Kind::kNull));
  ExpectLiteral("null");
}

bool JsonReader::AtEnd() {
  SkipWhiteSpace();
  return pos_ >= text_.size();
}

void JsonReader::ExpectEnd() {
  SkipWhiteSpace();
  if (pos_ != text_.size()) Fail("the end of the data");
}

}  // namespace boravin
