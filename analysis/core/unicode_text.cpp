// Code-point level helpers over UTF-8 strings, backed by ICU.
#include "analysis/core/unicode_text.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace boravin {

namespace {

// The length of the well-formed character at p[i], or 0 when none starts there.
size_t Utf8CharLength(const unsigned char* p, size_t i, size_t n) {
  const unsigned char b = p[i];
  if (b < 0x80) return 1;
  // Two bytes (Latin letters with accents, and most other scripts' first blocks) without the
  // general path: a lead of C2..DF, so never overlong, and one continuation byte.
  if (b >= 0xC2 && b <= 0xDF && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) return 2;
  size_t len;
  char32_t min;
  char32_t c;
  if ((b & 0xE0) == 0xC0) {
    len = 2, min = 0x80, c = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    len = 3, min = 0x800, c = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    len = 4, min = 0x10000, c = b & 0x07;
  } else {
    return 0;
  }
  if (i + len > n) return 0;
  for (size_t k = 1; k < len; ++k) {
    if ((p[i + k] & 0xC0) != 0x80) return 0;
    c = (c << 6) | (p[i + k] & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return len;
}

#if defined(__SSE2__)
// Whether the sixteen bytes at p, which start a character, are whole characters of one or two
// bytes: ASCII, and leads of C2..DF each followed by a continuation byte within the block.
bool IsAsciiOrTwoByteBlock(const unsigned char* p) {
  const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const auto nonAscii = static_cast<unsigned>(_mm_movemask_epi8(chunk));
  if (nonAscii == 0) return true;
  // Signed comparisons: bytes from 0x80 are negative, so C2..DF is above C1 and below E0.
  const auto leads = static_cast<unsigned>(_mm_movemask_epi8(
      _mm_and_si128(_mm_cmpgt_epi8(chunk, _mm_set1_epi8(static_cast<char>(0xC1))),
                    _mm_cmplt_epi8(chunk, _mm_set1_epi8(static_cast<char>(0xE0))))));
  const auto continuations =
      static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(chunk, _mm_set1_epi8(static_cast<char>(0xC0)))));
  // Every byte from 0x80 is a lead or a continuation, and the byte after each lead, within the
  // block, is a continuation: a lead in the last place fails, as its continuation lies outside.
  return (nonAscii & ~(leads | continuations)) == 0 && (leads << 1) == continuations;
}
#endif

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t n = bytes.size();
  size_t i = 0;
  while (i < n) {
#if defined(__SSE2__)
    // Sixteen bytes at a time while they hold only short characters: ASCII and the
    // combining marks and accented letters of Latin-script texts.
    while (i + 16 <= n && IsAsciiOrTwoByteBlock(p + i)) i += 16;
    // Past the block that is not, character by character, then back to blocks.
    for (const size_t blockEnd = std::min(i + 16, n); i < blockEnd;) {
      const size_t len = Utf8CharLength(p, i, n);
      if (len == 0) return false;
      i += len;
    }
#else
    const size_t len = Utf8CharLength(p, i, n);
    if (len == 0) return false;
    i += len;
#endif
  }
  return true;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Utf8(char32_t c) {
  std::string s;
  AppendUtf8(s, c);
  return s;
}

std::u32string ToU32(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) out += DecodeAt(s, i);
  return out;
}

std::string ToUtf8(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) AppendUtf8(out, c);
  return out;
}

size_t CodePointCount(std::string_view s) {
  size_t n = 0;
  for (char ch : s) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  return n;
}

char32_t FirstCodePoint(std::string_view s) {
  size_t i = 0;
  return s.empty() ? 0 : DecodeAt(s, i);
}

static int8_t Category(char32_t c) { return u_charType(static_cast<UChar32>(c)); }

bool IsLetter(char32_t c) {
  if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
  return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_L_MASK) != 0;
}

bool IsMark(char32_t c) { return c >= 0x80 && (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0; }

bool IsNonspacingMark(char32_t c) { return c >= 0x80 && Category(c) == U_NON_SPACING_MARK; }

bool IsDecimalDigit(char32_t c) {
  if (c < 0x80) return c >= '0' && c <= '9';
  return Category(c) == U_DECIMAL_DIGIT_NUMBER;
}

std::string_view StripWhiteSpace(std::string_view s) {
  size_t begin = 0;
  while (begin < s.size()) {
    size_t next = begin;
    if (!IsWhiteSpace(DecodeAt(s, next))) break;
    begin = next;
  }
  size_t end = s.size();
  while (end > begin) {
    size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    size_t probe = start;
    if (!IsWhiteSpace(DecodeAt(s, probe))) break;
    end = start;
  }
  return s.substr(begin, end - begin);
}

std::vector<std::string> SplitAtWhiteSpace(std::string_view s) {
  std::vector<std::string> pieces;
  size_t pieceStart = 0;
  bool inPiece = false;
  for (size_t i = 0; i < s.size();) {
    const size_t at = i;
    const bool space = IsWhiteSpace(DecodeAt(s, i));
    if (space && inPiece) pieces.emplace_back(s.substr(pieceStart, at - pieceStart));
    if (!space && !inPiece) pieceStart = at;
    inPiece = !space;
  }
  if (inPiece) pieces.emplace_back(s.substr(pieceStart));
  return pieces;
}

namespace {

const icu::Normalizer2& Nfd() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* n = icu::Normalizer2::getNFDInstance(status);
  if (U_FAILURE(status)) throw std::runtime_error("ICU NFD normaliser unavailable");
  return *n;
}

const icu::Normalizer2& Nfc() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* n = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) throw std::runtime_error("ICU NFC normaliser unavailable");
  return *n;
}

constexpr uint64_t kHighBits = 0x8080808080808080ull;

// The offset of the first byte from `i` on that is not ASCII, or the size; eight bytes at a time.
size_t SkipAscii(const unsigned char* p, size_t i, size_t n) {
  for (; i + 8 <= n; i += 8) {
    uint64_t chunk;
    std::memcpy(&chunk, p + i, 8);
    if (chunk & kHighBits) break;
  }
  while (i < n && p[i] < 0x80) ++i;
  return i;
}

bool IsAscii(std::string_view s) {
  return SkipAscii(reinterpret_cast<const unsigned char*>(s.data()), 0, s.size()) == s.size();
}

// The canonical decompositions of the two-byte code points (U+0080..U+07FF: the Latin, Greek,
// Cyrillic, Armenian, Hebrew and Arabic letters of most texts), each asked of ICU once per thread
// when first met. A text made only of ASCII and such code points that are starters, and whose
// decompositions begin with a starter, needs no reordering of marks: its NFD is the decomposition
// of each code point in turn, and it is in NFD when no code point decomposes. ICU's general path
// costs far more per letter than this look-up.
class TwoByteDecompositions {
 public:
  struct Decomposition {
    enum class Kind : uint8_t { kUnknown, kItself, kReplaced, kNeedsIcu } kind = Kind::kUnknown;
    uint8_t size = 0;
    char bytes[14] = {};
  };

  static const Decomposition& Of(char32_t c, const icu::Normalizer2& nfd) {
    thread_local std::array<Decomposition, 0x800 - 0x80> table;
    Decomposition& entry = table[c - 0x80];
    if (entry.kind == Decomposition::Kind::kUnknown) entry = Ask(c, nfd);
    return entry;
  }

 private:
  static Decomposition Ask(char32_t c, const icu::Normalizer2& nfd) {
    Decomposition entry;
    entry.kind = Decomposition::Kind::kNeedsIcu;
    if (nfd.getCombiningClass(static_cast<UChar32>(c)) != 0) return entry;
    icu::UnicodeString mapping;
    if (!nfd.getDecomposition(static_cast<UChar32>(c), mapping)) {
      entry.kind = Decomposition::Kind::kItself;
      return entry;
    }
    if (nfd.getCombiningClass(mapping.char32At(0)) != 0) return entry;
    std::string utf8;
    mapping.toUTF8String(utf8);
    if (utf8.size() > sizeof entry.bytes) return entry;
    entry.kind = Decomposition::Kind::kReplaced;
    entry.size = static_cast<uint8_t>(utf8.size());
    std::memcpy(entry.bytes, utf8.data(), utf8.size());
    return entry;
  }
};

// Walks a text of ASCII and two-byte code points, handing `sink` each run of bytes that stays as
// it is (`Keep`) and each decomposition (`Replace`); false, having stopped, at the first code point
// the table cannot answer for.
template <typename Sink>
bool DecomposeTwoByteText(std::string_view s, const icu::Normalizer2& nfd, Sink& sink) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const size_t n = s.size();
  size_t kept = 0;
  size_t i = 0;
  while (i < n) {
    if (p[i] < 0x80) {
      i = SkipAscii(p, i, n);
      continue;
    }
    if (p[i] < 0xC2 || p[i] > 0xDF || i + 1 == n || (p[i + 1] & 0xC0) != 0x80) return false;
    const char32_t c = static_cast<char32_t>((p[i] & 0x1F) << 6 | (p[i + 1] & 0x3F));
    const TwoByteDecompositions::Decomposition& d = TwoByteDecompositions::Of(c, nfd);
    using Kind = TwoByteDecompositions::Decomposition::Kind;
    if (d.kind == Kind::kNeedsIcu) return false;
    if (d.kind == Kind::kReplaced) {
      sink.Keep(s.substr(kept, i - kept));
      if (!sink.Replace(std::string_view(d.bytes, d.size))) return true;
      kept = i + 2;
    }
    i += 2;
  }
  sink.Keep(s.substr(kept));
  return true;
}

// A copy of the buffer at its exact size. Only a buffer of line size is kept; one grown for a huge
// text is given back.
std::string HandOut(std::string& buffer) {
  std::string result(buffer);
  constexpr size_t kKeptBufferBytes = 1 << 20;
  if (buffer.capacity() > kKeptBufferBytes) std::string().swap(buffer);
  return result;
}

// The result is built in a buffer kept for the next call and handed out at its exact size: stored
// lines (a whole Bible of them) then carry no room for growth, and no call allocates a buffer of
// its own that it mostly leaves unused.
std::string Normalize(const icu::Normalizer2& n, std::string_view s) {
  if (IsAscii(s)) return std::string(s);
  thread_local std::string buffer;
  buffer.clear();
  buffer.reserve(s.size() + s.size() / 4);
  icu::StringByteSink<std::string> sink(&buffer);
  UErrorCode status = U_ZERO_ERROR;
  n.normalizeUTF8(0, icu::StringPiece(s.data(), static_cast<int32_t>(s.size())), sink, nullptr, status);
  if (U_FAILURE(status)) throw std::runtime_error("Unicode normalisation failed");
  return HandOut(buffer);
}

bool IsNormalized(const icu::Normalizer2& n, std::string_view s) {
  if (IsAscii(s)) return true;
  UErrorCode status = U_ZERO_ERROR;
  const bool result = n.isNormalizedUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())), status);
  if (U_FAILURE(status)) throw std::runtime_error("Unicode normalisation check failed");
  return result;
}

// True when every code point lies below U+0300: UTF-8 lead bytes from 0xCC on begin U+0300 and
// above, and every byte of a smaller code point is below 0xCC.
bool AllBelowCombiningMarks(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  size_t i = 0;
  // Eight bytes at a time: a byte of 0xCC or more has its high bit set and, less 0x4C, still has.
  for (; i + 8 <= s.size(); i += 8) {
    uint64_t chunk;
    std::memcpy(&chunk, p + i, 8);
    constexpr uint64_t kHighs = 0x8080808080808080ull;
    if ((chunk & kHighs) && (((chunk | kHighs) - 0x4C4C4C4C4C4C4C4Cull) & chunk & kHighs)) return false;
  }
  for (; i < s.size(); ++i)
    if (p[i] >= 0xCC) return false;
  return true;
}

}  // namespace

// Collects the decomposed text.
struct DecomposedText {
  std::string& out;
  void Keep(std::string_view bytes) { out.append(bytes); }
  bool Replace(std::string_view bytes) {
    out.append(bytes);
    return true;
  }
};

// Only tells whether anything decomposes, stopping at the first that does.
struct AnyDecomposition {
  bool found = false;
  void Keep(std::string_view) {}
  bool Replace(std::string_view) {
    found = true;
    return false;
  }
};

std::string ToNFD(std::string_view s) {
  if (IsAscii(s)) return std::string(s);
  const icu::Normalizer2& nfd = Nfd();
  thread_local std::string buffer;
  buffer.clear();
  buffer.reserve(s.size() + s.size() / 4);
  DecomposedText sink{buffer};
  if (!DecomposeTwoByteText(s, nfd, sink)) return Normalize(nfd, s);
  return HandOut(buffer);
}
std::string ToNFC(std::string_view s) { return Normalize(Nfc(), s); }
bool IsNFD(std::string_view s) {
  if (IsAscii(s)) return true;
  const icu::Normalizer2& nfd = Nfd();
  AnyDecomposition sink;
  if (DecomposeTwoByteText(s, nfd, sink)) return !sink.found;
  return IsNormalized(nfd, s);
}
// Every code point below U+0300 is a starter that NFC keeps as it is and that composes with
// nothing before it, so such a text (Latin with precomposed letters, say) is NFC without asking.
bool IsNFC(std::string_view s) { return AllBelowCombiningMarks(s) || IsNormalized(Nfc(), s); }

// Whether every code point is ASCII or one of U+0300..U+036F: lead byte CC, or CD with a second
// byte below B0. The combining diacritics have no lower case of their own, and no rule of the
// root locale's lower-casing looks at them, so such a text (a decomposed Latin text) lower-cases
// as its ASCII letters do.
bool IsAsciiWithCombiningDiacritics(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  for (size_t i = SkipAscii(p, 0, s.size()); i < s.size(); i = SkipAscii(p, i, s.size())) {
    if (i + 1 == s.size() || (p[i + 1] & 0xC0) != 0x80) return false;
    if (p[i] != 0xCC && !(p[i] == 0xCD && p[i + 1] < 0xB0)) return false;
    i += 2;
  }
  return true;
}

std::string ToLowerFull(std::string_view s) {
  if (IsAsciiWithCombiningDiacritics(s)) {
    std::string out(s);
    for (char& ch : out)
      if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + ('a' - 'A'));
    return out;
  }
  std::string out;
  out.reserve(s.size());
  icu::StringByteSink<std::string> sink(&out);
  UErrorCode status = U_ZERO_ERROR;
  icu::CaseMap::utf8ToLower("", 0, icu::StringPiece(s.data(), static_cast<int32_t>(s.size())), sink, nullptr,
                            status);
  if (U_FAILURE(status)) throw std::runtime_error("Unicode lower-casing failed");
  return out;
}

char32_t ToLowerSimple(char32_t c) { return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c))); }

char32_t FoldCaseSimple(char32_t c) {
  return static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT));
}

std::string ToLowerSimple(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) AppendUtf8(out, ToLowerSimple(DecodeAt(s, i)));
  return out;
}

}  // namespace boravin
