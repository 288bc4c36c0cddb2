// The analysis state and the word-discovery pipeline: reading texts, characters, words.
#include "analysis/core/word_analysis.h"

#include <array>
#include <bitset>
#include <cstring>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/core/break_class.h"
#include "analysis/core/character_cluster.h"
#include "analysis/core/code_point_set.h"
#include "analysis/core/sfm_text.h"
#include "analysis/core/text_lines.h"
#include "base/core/display_path.h"
#include "analysis/core/word_list_rows.h"
#include "base/core/file_reader.h"
#include "analysis/core/unicode_text.h"
#include "base/core/user_messages.h"
#include "base/core/translation.h"

namespace boravin {

namespace {

const std::string kSpace = " ";
const std::string kNoBreakSpace = "\u00A0";

// The kept lines of a file: plain text keeps every non-blank line, stripped; SFM texts follow the
// SFM line rules.
std::vector<std::string> KeptLines(std::string_view text, bool isSfm, const WordAnalysis& state) {
  const std::vector<std::string_view> lines = SplitLinesKeepEnds(text);
  if (isSfm) {
    SfmLineRules rules(state.sfmProcessSFMs, state.sfmIgnoreLines, state.sfmOnlyLines);
    for (std::string_view line : lines) rules.Feed(line);
    return std::move(rules.KeptLines());
  }
  std::vector<std::string> kept;
  kept.reserve(lines.size());
  for (std::string_view line : lines) {
    const std::string_view stripped = StripWhiteSpace(line);
    if (!stripped.empty()) kept.emplace_back(stripped);
  }
  return kept;
}

// What word discovery needs to know of each ASCII character, in one table look-up: whether it
// breaks words, whether lower-casing changes it, and whether it is something other than a digit
// or a hyphen (a piece of only those is never a word).
class AsciiWordClasses {
 public:
  static constexpr unsigned kBreaks = 1;
  static constexpr unsigned kUpperCase = 2;
  static constexpr unsigned kNoDigitNorHyphen = 4;

  explicit AsciiWordClasses(const BreakClass& breaks) {
    for (char32_t c = 0; c < 0x80; ++c) {
      unsigned classes = 0;
      if (breaks.Contains(c)) classes |= kBreaks;
      if (c >= 'A' && c <= 'Z') classes |= kUpperCase;
      if (c != '-' && !(c >= '0' && c <= '9')) classes |= kNoDigitNorHyphen;
      classes_[c] = static_cast<uint8_t>(classes);
    }
  }
  unsigned Of(unsigned char c) const { return classes_[c]; }

 private:
  std::array<uint8_t, 0x80> classes_{};
};

// Whether the byte can begin a code point that joins the cluster before it: U+0300..U+036F (lead
// bytes CC and CD) and U+200D (lead byte E2).
bool MayJoin(unsigned char byte) { return byte == 0xCC || byte == 0xCD || byte == 0xE2; }

// Whether the eight bytes are all ASCII characters marked in `known`.
bool AllKnownAscii(const unsigned char* p, const std::array<uint8_t, 0x80>& known) {
  uint64_t chunk;
  std::memcpy(&chunk, p, 8);
  if (chunk & 0x8080808080808080ull) return false;
  unsigned all = 1;
  for (size_t k = 0; k < 8; ++k) all &= known[p[k]];
  return all != 0;
}

// Clusters made of an ASCII base and one mark of U+0300..U+036F, as a set of small numbers.
class AsciiMarkPairs {
 public:
  static constexpr size_t kNone = SIZE_MAX;
  static constexpr size_t kMarks = 0x70;

  // The number of the cluster at `pos` when it is such a pair that nothing after it joins (see
  // FindChars), else kNone.
  static size_t KeyAt(std::string_view text, size_t pos) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    if (pos + 3 > text.size() || p[pos] >= 0x80 || (p[pos + 1] != 0xCC && p[pos + 1] != 0xCD)) return kNone;
    const unsigned mark = (p[pos + 1] & 0x1Fu) << 6 | (p[pos + 2] & 0x3Fu);
    if ((p[pos + 2] & 0xC0) != 0x80 || mark < 0x300 || mark >= 0x300 + kMarks) return kNone;
    const size_t after = pos + 3;
    if (after < text.size() && MayJoin(p[after])) return kNone;
    return p[pos] * kMarks + (mark - 0x300);
  }
  bool Contains(size_t key) const { return seen_[key]; }
  void Insert(size_t key) { seen_[key] = true; }

 private:
  std::bitset<0x80 * kMarks> seen_;
};

}  // namespace

WordAnalysis::WordAnalysis() {
  chars[kSpace] = 1;
  chars[kNoBreakSpace] = 1;
  wordBreakChars = {kSpace, kNoBreakSpace};
}

bool WordAnalysis::CheckIfSFM(const std::string& filename, SfmDialog& sfmDialog) {
  sfmProcessSFMs = false;
  const std::optional<std::string> bytes = ReadFileBytes(filename);
  return bytes && CheckSfmText(*bytes, sfmDialog);
}

bool WordAnalysis::CheckSfmText(std::string_view fileBytes, SfmDialog& sfmDialog) {
  sfmProcessSFMs = false;
  const SfmProbe probe = ProbeSfmText(fileBytes);
  if (!probe.readable || !probe.isSfm) return false;
  const SfmPreset preset = SfmPresetOf(probe);
  ApplySfmPresets(*this, probe, sfmDialog.controls);
  if (sfmDialog.batchAnswer && sfmDialog.batchAnswer->preset == preset) {
    ApplySfmAnswer(*this, sfmDialog.batchAnswer->controls);
    return true;
  }
  FillSfmEntries(*this, sfmDialog.controls);
  sfmDialog.answerRestOfBatch = false;
  sfmDialog.Run(probe.preview);
  ApplySfmAnswer(*this, sfmDialog.controls);
  if (sfmDialog.answerRestOfBatch) sfmDialog.batchAnswer = SfmBatchAnswer{preset, sfmDialog.controls};
  return true;
}

bool WordAnalysis::AddWordsFromFile(const std::string& filename, SfmDialog& sfmDialog, MessageSink& messages) {
  // The SFM check and the read see the same bytes, read once.
  std::string reason;
  const std::optional<std::string> bytes = ReadFileBytes(filename, &reason);
  if (!bytes) {
    sfmProcessSFMs = false;
    ShowFileError(filename, reason, messages);
    return false;
  }
  return AddWordsFromBytes(filename, *bytes, sfmDialog, messages);
}

void WordAnalysis::ShowFileError(const std::string& filename, const std::string& reason, MessageSink& messages) {
  // In a batch of many books the message must say which one failed, and why.
  messages.ShowMessage(Tr("File error"), kIconInformation,
                       Tr("Error. File could not be read.") + "\n" + FileDisplayName(filename, false) + ": " + reason);
}

bool WordAnalysis::AddWordsFromBytes(const std::string& filename, std::string_view bytes, SfmDialog& sfmDialog,
                                     MessageSink& messages) {
  sfmProcessSFMs = false;
  const bool isSfm = CheckSfmText(bytes, sfmDialog);
  if (!IsValidUtf8(bytes)) {
    ShowFileError(filename, Tr("it is not UTF-8 text"), messages);
    return false;
  }
  std::vector<std::string> lines = KeptLines(WithoutByteOrderMark(bytes), isSfm, *this);
  CheckEncoding(lines, messages);
  for (std::string& line : lines)
    if (!IsNFD(line)) line = ToNFD(line);
  fileNames.push_back(DisplayPath(filename));  // a name the project file can hold
  fileLines.push_back(std::move(lines));
  FindChars(fileLines.back());
  FindWords(fileLines.back());
  return true;
}

void WordAnalysis::CheckEncoding(const std::vector<std::string>& lines, MessageSink& messages) {
  if (userInformedEncodingError) return;
  for (const std::string& line : lines) {
    if (containsNFC && containsNFD) break;
    if (!containsNFC && !IsNFD(line)) containsNFC = true;
    if (!containsNFD && !IsNFC(line)) containsNFD = true;
  }
  if (containsNFC && containsNFD) {
    messages.ShowMessage(
        Tr("Encoding error"), kIconWarning,
        Tr("Warning: Your input data has inconsistent encoding, with some characters composed\n"
           "and some decomposed. This is likely due to using different keyboards to type the data.\n"
           "Your original files will NOT be modified, but you should ask a consultant to help you\n"
           "make your data more consistent. Any outputs from Boravin (word list, teaching order)\n"
           "will be output in decomposed format."));
    userInformedEncodingError = true;
  }
}

void WordAnalysis::FindChars(const std::vector<std::string>& lines) {
  // Lone code points already known, looked up without building a string.
  CodePointSet knownSingles;
  for (const auto& entry : chars)
    if (CodePointCount(entry.first) == 1) knownSingles.Insert(FirstCodePoint(entry.first));
  // The same for ASCII as one byte a character, for runs of known ASCII eight bytes at a time.
  std::array<uint8_t, 0x80> knownAscii{};
  for (char32_t c = 0; c < 0x80; ++c) knownAscii[c] = knownSingles.Contains(c);

  AsciiMarkPairs seenPairs;
  ClusterSpan cluster;
  for (const std::string& line : lines) {
    const std::string_view text = line;
    size_t pos = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    while (pos < text.size()) {
      // Eight ASCII characters already known, the last of them followed by nothing that joins it
      // (see below), are eight clusters that change nothing.
      while (pos + 8 < text.size() && AllKnownAscii(bytes + pos, knownAscii) && !MayJoin(bytes[pos + 8])) pos += 8;
      if (pos >= text.size()) break;
      // A code point of one or two bytes that nothing joins is a cluster of its own, most often
      // one already known: only U+0300..U+036F (lead bytes CC and CD) and U+200D (lead byte E2)
      // join a base, and U+2060 (E2 too), which is skipped, only ever starts a cluster.
      const unsigned char byte = bytes[pos];
      const size_t length = byte < 0x80 ? 1 : (byte >= 0xC2 && byte < 0xE0) ? 2 : 0;
      if (length != 0 && pos + length <= text.size()) {
        const size_t after = pos + length;
        const bool alone = after == text.size() || !MayJoin(bytes[after]);
        const char32_t c = length == 1 ? byte : static_cast<char32_t>((byte & 0x1F) << 6 | (bytes[pos + 1] & 0x3F));
        if (alone && knownSingles.Contains(c)) {
          pos = after;
          continue;
        }
      }
      // In NFD text most accented letters are an ASCII base and one mark; a pair met before in this
      // call changes nothing when met again.
      const size_t pairKey = separateCombDiacritics ? AsciiMarkPairs::kNone : AsciiMarkPairs::KeyAt(text, pos);
      if (pairKey != AsciiMarkPairs::kNone && seenPairs.Contains(pairKey)) {
        pos += 3;
        continue;
      }
      if (pairKey != AsciiMarkPairs::kNone) seenPairs.Insert(pairKey);
      if (!NextCluster(text, pos, separateCombDiacritics, cluster)) break;
      const std::string_view clusterText = text.substr(cluster.begin, cluster.end - cluster.begin);
      const bool single = clusterText.size() == Utf8Length(cluster.base) && cluster.last == cluster.base;
      if (single && knownSingles.Contains(cluster.base)) continue;
      const bool wordForming = IsLetter(cluster.base) || IsMark(cluster.base);
      // A digit or punctuation mark carrying a diacritic counts as a space, which is known.
      if (IsCombiningDiacritic(cluster.last) && !wordForming) continue;
      if (chars.contains(clusterText) || !chars.try_emplace(std::string(clusterText), 1).second) continue;
      if (single) knownSingles.Insert(cluster.base);
      if (single && cluster.base < 0x80) knownAscii[cluster.base] = 1;
      (wordForming ? wordFormChars : wordBreakChars).emplace_back(clusterText);
    }
  }
}

void WordAnalysis::FindWords(const std::vector<std::string>& lines) {
  const size_t wordsBefore = words.size();
  const BreakClass breaks(wordBreakChars);
  const AsciiWordClasses ascii(breaks);
  // Code points beyond ASCII already seen to be no digit and their own lower case (letters with
  // their marks, mostly), so that ICU is asked about each once per call, not at every occurrence.
  CodePointSet plainLower;
  for (const std::string& line : lines) {
    const std::string_view text = line;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    size_t i = 0;
    while (i < text.size()) {
      // One pass over the piece also tells whether it is only digits and hyphens, and whether
      // lower-casing would change it: the classes of its characters are gathered in `seen`.
      const size_t pieceStart = i;
      unsigned seen = 0;
      while (i < text.size()) {
        if (bytes[i] < 0x80) {
          const unsigned classes = ascii.Of(bytes[i]);
          if (classes & AsciiWordClasses::kBreaks) break;
          seen |= classes;
          ++i;
          continue;
        }
        size_t next = i;
        const char32_t c = DecodeAt(text, next);
        if (breaks.Contains(c)) break;
        i = next;
        if (plainLower.Contains(c)) {
          seen |= AsciiWordClasses::kNoDigitNorHyphen;
          continue;
        }
        const bool digit = IsDecimalDigit(c);
        const bool lower = ToLowerSimple(c) == c;
        if (!digit && lower) plainLower.Insert(c);
        if (!digit) seen |= AsciiWordClasses::kNoDigitNorHyphen;
        if (!lower) seen |= AsciiWordClasses::kUpperCase;
      }
      const std::string_view piece = text.substr(pieceStart, i - pieceStart);
      // Step over the run of break characters that ends the piece.
      while (i < text.size()) {
        if (bytes[i] < 0x80) {
          if (!(ascii.Of(bytes[i]) & AsciiWordClasses::kBreaks)) break;
          ++i;
          continue;
        }
        size_t next = i;
        if (!breaks.Contains(DecodeAt(text, next))) break;
        i = next;
      }
      if (piece.empty() || !(seen & AsciiWordClasses::kNoDigitNorHyphen)) continue;
      if (seen & AsciiWordClasses::kUpperCase) {
        tally_.Add(words, ToLowerFull(piece));
      } else {
        tally_.Add(words, piece);
      }
    }
  }
  tally_.Flush(words);
  MarkAffixesFrom(MarkingIsCurrent() ? wordsBefore : 0);
}

void WordAnalysis::ReprocessTextsForChars() {
  chars.clear();
  chars[kSpace] = 1;
  chars[kNoBreakSpace] = 1;
  wordBreakChars = {kSpace, kNoBreakSpace};
  wordFormChars.clear();
  for (const auto& lines : fileLines) FindChars(lines);
}

void WordAnalysis::ReprocessTextsForWords() {
  words.clear();
  for (const auto& lines : fileLines) FindWords(lines);
}

}  // namespace boravin
