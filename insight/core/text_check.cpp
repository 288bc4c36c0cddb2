// The text check: one pass over the distinct words for the word findings, one over the lines for
// the character clusters.
#include "insight/core/text_check.h"

#include <unicode/uscript.h>
#include <unicode/uspoof.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "analysis/core/break_class.h"
#include "analysis/core/character_cluster.h"
#include "analysis/core/piece_table.h"
#include "analysis/core/unicode_text.h"
#include "analysis/core/word_analysis.h"
#include "insight/core/running_words.h"

namespace boravin {

namespace {

// Runs the text check in two independent passes whose findings land in one vector. The word pass
// takes each distinct running word, with white space as the only break, and sorts it into groups
// by skeleton, script, apostrophe and invisible character. The cluster pass reads the stored lines
// byte by byte and tallies each character cluster with its first places. Both passes gather
// everything in a constructor and write findings only in their Append method, since a group or a
// count is final only after the last word or line. The details are tab-separated fields read back
// by position, so their order must hold.
constexpr std::array<char32_t, 7> kApostrophes = {0x0027, 0x2019, 0x02BC, 0x02BB, 0xA78C, 0x0060, 0x00B4};

bool IsApostrophe(char32_t c) { return std::find(kApostrophes.begin(), kApostrophes.end(), c) != kApostrophes.end(); }

bool IsInvisible(char32_t c) { return c == 0x00AD || (c >= 0x200B && c <= 0x200F) || c == 0x2060 || c == 0xFEFF; }

// Pads to at least four hexadecimal digits: 0x27 becomes "U+0027", while a longer code keeps all
// its digits. Sixteen bytes hold the prefix, eight digits and the terminator.
std::string CodePointName(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

// The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass as
// ASCII.
bool IsAscii(std::string_view s) {
  for (const char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// The confusable skeleton of Unicode TR 39, from ICU's spoof checker.
class SkeletonMaker {
 public:
  // Throws when ICU cannot open a checker, so an existing SkeletonMaker always has one to call.
  SkeletonMaker() {
    UErrorCode status = U_ZERO_ERROR;
    checker_.reset(uspoof_open(&status));
    if (U_FAILURE(status)) throw std::runtime_error(std::string("ICU spoof checker: ") + u_errorName(status));
  }

  // Two words look alike when their skeletons are equal. The buffer is kept between calls, so it
  // grows only for a skeleton longer than any before it.
  std::string operator()(std::string_view word) {
    UErrorCode status = U_ZERO_ERROR;
    const auto length = static_cast<int32_t>(word.size());
    int32_t needed = uspoof_getSkeletonUTF8(checker_.get(), 0, word.data(), length, buffer_.data(),
                                            static_cast<int32_t>(buffer_.size()), &status);
    // On overflow ICU still returns the full length, so one retry is enough: a skeleton of 300
    // bytes grows the buffer from 256 to 300. The status must be reset first, because ICU
    // functions do nothing when handed a failed one.
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      buffer_.resize(static_cast<size_t>(needed));
      status = U_ZERO_ERROR;
      needed = uspoof_getSkeletonUTF8(checker_.get(), 0, word.data(), length, buffer_.data(), needed, &status);
    }
    if (U_FAILURE(status)) return std::string(word);  // not valid text: only itself looks like it
    // The length is passed explicitly because a skeleton that fills the buffer exactly has no
    // terminator after it.
    return std::string(buffer_.data(), static_cast<size_t>(needed));
  }

 private:
  struct Closer {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
  };
  std::unique_ptr<USpoofChecker, Closer> checker_;
  std::vector<char> buffer_ = std::vector<char>(256);
};

// The findings that belong to single words, and the groups of look-alike words, gathered word by
// word in order of first occurrence.
class WordFindings {
 public:
  // Keeps a reference to the words, which must outlive this object. Going through the numbers
  // upwards is what puts every list below in order of first occurrence.
  explicit WordFindings(const RunningWords& words) : words_(words) {
    for (size_t id = 0; id < words.Distinct(); ++id) Examine(id);
  }

  // The four blocks follow the order of the enumeration, which the report relies on; a new kind
  // needs its place here too.
  void AppendTo(std::vector<TextFinding>& findings) const {
    findings.insert(findings.end(), mixedScript_.begin(), mixedScript_.end());
    for (const std::vector<size_t>& group : lookAlikes_) {
      if (group.size() < 2) continue;
      TextFinding finding{TextFindingKind::kLookAlike, {}, {}};
      for (const size_t id : group) {
        if (!finding.details.empty()) finding.details += '\t';
        finding.details += words_.Word(id) + '\t' + std::to_string(words_.Count(id));
        finding.words.push_back(words_.Word(id));
      }
      findings.push_back(std::move(finding));
    }
    // A single kind of apostrophe is consistent spelling, however often it occurs; only a second
    // kind makes a finding.
    if (apostrophes_.size() > 1) {
      TextFinding finding{TextFindingKind::kApostrophes, {}, {}};
      for (const auto& [c, count] : apostrophes_) {
        if (!finding.details.empty()) finding.details += '\t';
        finding.details += CodePointName(c) + '\t' + std::to_string(count);
      }
      for (const size_t id : apostropheWords_) finding.words.push_back(words_.Word(id));
      findings.push_back(std::move(finding));
    }
    findings.insert(findings.end(), invisible_.begin(), invisible_.end());
  }

 private:
  void Examine(size_t id) {
    const std::string& word = words_.Word(id);
    const std::string count = std::to_string(words_.Count(id));
    std::string skeleton = skeletonOf_(word);
    // The current size is the number the next group would get, so it is right only for a new
    // skeleton; a known one keeps its old number. With "kadu", "ak" and then "kadu" with a
    // Cyrillic a, the first two open groups 0 and 1 and the third joins group 0.
    const auto [group, isNew] = groupOfSkeleton_.try_emplace(std::move(skeleton), lookAlikes_.size());
    if (isNew) lookAlikes_.emplace_back();
    lookAlikes_[group->second].push_back(id);

    if (IsAscii(word)) {  // one script at most, nothing invisible
      // The ASCII shortcut must still count apostrophes, as two of the listed ones are ASCII.
      for (const char c : word)
        if (IsApostrophe(static_cast<unsigned char>(c))) CountApostrophe(static_cast<unsigned char>(c), id);
      return;
    }
    std::vector<UScriptCode> scripts;
    std::vector<char32_t> invisible;
    // DecodeAt moves i past the character it reads, so the loop has no step of its own and the
    // continue statements below cannot stall it.
    for (size_t i = 0; i < word.size();) {
      const char32_t c = DecodeAt(word, i);
      if (IsApostrophe(c)) CountApostrophe(c, id);
      if (IsInvisible(c) && std::find(invisible.begin(), invisible.end(), c) == invisible.end()) invisible.push_back(c);
      if (!IsLetter(c)) continue;
      UErrorCode status = U_ZERO_ERROR;
      const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
      // Characters of the common and inherited scripts go with any script, so they must not make a
      // word look mixed.
      if (U_FAILURE(status) || script == USCRIPT_COMMON || script == USCRIPT_INHERITED) continue;
      if (std::find(scripts.begin(), scripts.end(), script) == scripts.end()) scripts.push_back(script);
    }
    if (scripts.size() > 1) {
      std::string names;
      for (const UScriptCode script : scripts) {
        if (!names.empty()) names += '+';
        names += uscript_getShortName(script);
      }
      mixedScript_.push_back({TextFindingKind::kMixedScript, {word}, word + '\t' + names + '\t' + count});
    }
    if (!invisible.empty()) {
      std::string names;
      for (const char32_t c : invisible) {
        if (!names.empty()) names += '+';
        names += CodePointName(c);
      }
      invisible_.push_back({TextFindingKind::kInvisible, {word}, word + '\t' + names + '\t' + count});
    }
  }

  // Words come in order of first occurrence and their characters left to right, so the first
  // character met here is the first in the texts.
  void CountApostrophe(char32_t c, size_t id) {
    // A word is examined to its end before the next begins, so comparing with the last entry is
    // enough to list it once.
    if (apostropheWords_.empty() || apostropheWords_.back() != id) apostropheWords_.push_back(id);
    for (auto& [known, count] : apostrophes_) {
      if (known == c) {
        // Adds the count of the whole word for each apostrophe in it: a word with two equal
        // apostrophes that occurs 3 times adds 6.
        count += words_.Count(id);
        return;
      }
    }
    apostrophes_.emplace_back(c, words_.Count(id));
  }

  const RunningWords& words_;
  SkeletonMaker skeletonOf_;
  // Maps a skeleton to its index in lookAlikes_.
  std::unordered_map<std::string, size_t> groupOfSkeleton_;
  std::vector<std::vector<size_t>> lookAlikes_;  // word numbers per skeleton, in order of first occurrence
  std::vector<std::pair<char32_t, uint64_t>> apostrophes_;
  std::vector<size_t> apostropheWords_;  // the words holding any of them, each once
  std::vector<TextFinding> mixedScript_;
  std::vector<TextFinding> invisible_;
};

// Every character cluster of the texts with its count and where it was first met (twice at most:
// a rare cluster is met fewer than three times).
class ClusterTallies {
 public:
  explicit ClusterTallies(const WordAnalysis& state) : state_(state) {
    // Index 0 is a real tally, so unused slots need a marker of their own.
    asciiTally_.fill(kNone);
    ClusterSpan cluster;
    for (size_t file = 0; file < state.fileLines.size(); ++file) {
      for (size_t lineIndex = 0; lineIndex < state.fileLines[file].size(); ++lineIndex) {
        const std::string_view line = state.fileLines[file][lineIndex];
        for (size_t pos = 0; pos < line.size();) {
          // An ASCII character followed by ASCII is a cluster of its own: only marks and joiners,
          // which are not ASCII, join a base.
          const auto byte = static_cast<unsigned char>(line[pos]);
          if (byte < 0x80 && (pos + 1 == line.size() || static_cast<unsigned char>(line[pos + 1]) < 0x80)) {
            Count(AsciiTally(line.substr(pos, 1)), {file, lineIndex, pos, pos + 1});
            ++pos;
            continue;
          }
          // When no further cluster is found, the rest of the line is left and the next line
          // begins.
          if (!NextCluster(line, pos, state.separateCombDiacritics, cluster)) break;
          const std::string_view text = line.substr(cluster.begin, cluster.end - cluster.begin);
          // One-byte clusters share the table of the fast path above. Otherwise an "a" before "b"
          // and an "a" before a non-ASCII letter would be tallied apart, and a common letter could
          // seem rare.
          const uint32_t tally = text.size() == 1
                                     ? AsciiTally(text)
                                     : byBytes_.FindOrInsert(text, [this](std::string_view t) { return NewTally(t); });
          Count(tally, {file, lineIndex, cluster.begin, cluster.end});
        }
      }
    }
  }

  // The clusters of the character inventory met fewer than three times, in order of first
  // occurrence, each with the words that hold it.
  void AppendRareTo(std::vector<TextFinding>& findings) const {
    const BreakClass whiteSpace({});
    std::vector<size_t> bounds;
    for (const Tally& tally : tallies_) {
      // The limit of three also keeps the loop over places within the two that are stored.
      if (tally.count >= 3 || !state_.chars.contains(tally.cluster)) continue;
      TextFinding finding{TextFindingKind::kRareCharacter, {}, {}};
      for (size_t k = 0; k < tally.count; ++k) {
        const Place& place = tally.places[k];
        const std::string_view line = state_.fileLines[place.file][place.line];
        SplitKeepingSeparators(line, whiteSpace, bounds);
        // The bounds alternate between words and separators, so a step of two visits the words
        // only.
        for (size_t e = 0; e + 1 < bounds.size(); e += 2) {
          // Ranges are half-open, so touching is not overlapping. With words at 0 to 4 and 5 to 9,
          // a cluster at 5 to 6 skips the first and takes the second. Equal bounds are an empty
          // word.
          if (bounds[e] >= place.end || bounds[e + 1] <= place.begin || bounds[e] == bounds[e + 1]) continue;
          std::string word = ToLowerFull(line.substr(bounds[e], bounds[e + 1] - bounds[e]));
          // A word holding the cluster twice is met twice but named once.
          if (std::find(finding.words.begin(), finding.words.end(), word) == finding.words.end())
            finding.words.push_back(std::move(word));
        }
      }
      finding.details = tally.cluster + '\t' + std::to_string(tally.count) + '\t';
      for (size_t w = 0; w < finding.words.size() && w < 3; ++w) {
        if (w > 0) finding.details += ' ';
        finding.details += finding.words[w];
      }
      findings.push_back(std::move(finding));
    }
  }

 private:
  // Indexes into fileLines, then byte offsets in that line, with end exclusive.
  struct Place {
    size_t file, line, begin, end;
  };
  struct Tally {
    std::string cluster;
    uint64_t count = 0;
    std::array<Place, 2> places{};
  };
  static constexpr uint32_t kNone = static_cast<uint32_t>(-1);

  // A cluster of one byte is one ASCII character, however the line goes on after it.
  uint32_t AsciiTally(std::string_view character) {
    // The reference stays valid across NewTally, which grows tallies_ and not this array.
    uint32_t& tally = asciiTally_[static_cast<unsigned char>(character[0])];
    if (tally == kNone) tally = NewTally(character);
    return tally;
  }

  // Hands out an index because a reference into tallies_ would dangle once the vector grows.
  uint32_t NewTally(std::string_view cluster) {
    tallies_.push_back({std::string(cluster), 0, {}});
    return static_cast<uint32_t>(tallies_.size() - 1);
  }

  // The count before the increment is the slot to fill: the first two meetings go to places 0 and
  // 1, and later ones are only counted.
  void Count(uint32_t index, const Place& place) {
    Tally& tally = tallies_[index];
    if (tally.count < tally.places.size()) tally.places[tally.count] = place;
    ++tally.count;
  }

  const WordAnalysis& state_;
  std::vector<Tally> tallies_;
  std::array<uint32_t, 128> asciiTally_;
  PieceTable<uint32_t> byBytes_;
};

}  // namespace

// The word pass must run before the cluster pass, as rare characters are the last kind in the
// enumeration.
std::vector<TextFinding> CheckTexts(const WordAnalysis& state) {
  const RunningWords words(state.fileLines, BreakClass({}));
  std::vector<TextFinding> findings;
  WordFindings(words).AppendTo(findings);
  ClusterTallies(state).AppendRareTo(findings);
  return findings;
}

// These names are part of the report's format and are not translated.
const char* TextFindingKindName(TextFindingKind kind) {
  switch (kind) {
    case TextFindingKind::kMixedScript:
      return "mixed-script";
    case TextFindingKind::kLookAlike:
      return "look-alike";
    case TextFindingKind::kApostrophes:
      return "apostrophes";
    case TextFindingKind::kInvisible:
      return "invisible";
    case TextFindingKind::kRareCharacter:
      return "rare-character";
  }
  return "";
}

}  // namespace boravin
