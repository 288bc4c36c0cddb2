// SFM texts: recognising them, the answer of the SFM dialog, and the line rules.
#include "analysis/core/sfm_text.h"

#include <algorithm>

#include "analysis/core/text_lines.h"
#include "analysis/core/unicode_text.h"
#include "analysis/core/word_analysis.h"

namespace boravin {

namespace {

constexpr int kProbeLines = 10;
constexpr size_t kPreviewChars = 40;

// Letters, decimal digits and "_": the characters of a marker name.
bool IsMarkerNameChar(char32_t c) { return c == '_' || IsLetter(c) || IsDecimalDigit(c); }

// The byte length of the marker name that starts at offset i.
size_t MarkerNameLength(std::string_view s, size_t i) {
  // The end moves on only after a decoded character has passed the test, so it stays on a
  // character boundary; the result is 0 when no name starts here, or at the end of the text.
  size_t end = i;
  while (end < s.size()) {
    size_t next = end;
    if (!IsMarkerNameChar(DecodeAt(s, next))) break;
    end = next;
  }
  return end - i;
}

// Counts characters, not bytes, so a cut never splits a multi-byte character.
std::string_view FirstCodePoints(std::string_view s, size_t count) {
  size_t i = 0;
  for (size_t n = 0; n < count && i < s.size(); ++n) DecodeAt(s, i);
  return s.substr(0, i);
}

std::vector<std::string> SplitAt(std::string_view s, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Running one step past the last byte closes the final part. Empty parts are kept: "a||b" gives
  // three, and an empty text gives one empty part.
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == separator) {
      parts.emplace_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

std::string BarsToSpaces(std::string s) {
  std::replace(s.begin(), s.end(), '|', ' ');
  return s;
}

}  // namespace

SfmProbe ProbeSfmText(std::string_view fileBytes) {
  SfmProbe probe;
  const std::string_view text = WithoutByteOrderMark(fileBytes);
  if (text.empty()) return probe;

  // After the tenth line the check reads one more before it stops, so bytes that are no UTF-8 in
  // the eleventh line also make the file unreadable here.
  const std::vector<std::string_view> lines = SplitLinesKeepEnds(text, kProbeLines + 1);
  for (std::string_view line : lines)
    if (!IsValidUtf8(line)) return probe;
  probe.readable = true;

  int markerLines = 0;
  for (int n = 0; n < kProbeLines; ++n) {
    const std::string_view line = n < static_cast<int>(lines.size()) ? lines[n] : std::string_view();
    probe.preview += FirstCodePoints(line, kPreviewChars);
    // Text that was cut short gets dots and a line feed. If the cut fell between CR and LF, only
    // the LF is added. A line beyond the end of a short file adds nothing, because the preview
    // already ends with a line feed.
    if (!probe.preview.ends_with('\n')) {
      if (!probe.preview.ends_with('\r')) probe.preview += "...";
      probe.preview += '\n';
    }
    if (line.starts_with('\\')) {
      const size_t nameLength = MarkerNameLength(line, 1);
      // Only a space right after the name counts, so a bare "\p" at the end of a line is not a
      // marker line.
      if (1 + nameLength < line.size() && line[1 + nameLength] == ' ') {
        ++markerLines;
        probe.markerNames.emplace_back(line.substr(1, nameLength));
      }
    }
  }
  probe.preview.pop_back();
  probe.isSfm = markerLines > 4;
  return probe;
}

SfmPreset SfmPresetOf(const SfmProbe& probe) {
  const auto noted = [&](std::string_view name) {
    return std::find(probe.markerNames.begin(), probe.markerNames.end(), name) != probe.markerNames.end();
  };
  // The lexicon test comes first, so a file with both "lx" and "h" is a lexicon.
  if (noted("lx")) return SfmPreset::kLexicon;
  if (noted("h") || noted("toc1") || noted("mt1")) return SfmPreset::kScripture;
  return SfmPreset::kNone;
}

// Must run before FillSfmEntries, which copies the lists set here into the entries. Without a
// preset, the state and the controls stay as they are.
void ApplySfmPresets(WordAnalysis& state, const SfmProbe& probe, SfmDialogControls& controls) {
  const SfmPreset preset = SfmPresetOf(probe);
  if (preset == SfmPreset::kLexicon) {
    state.sfmIgnoreLines.clear();
    state.sfmProcessLines = "lx|pdv|xv";
    controls.removeMarkers = true;
    controls.ignoreActive = false;
  } else if (preset == SfmPreset::kScripture) {
    state.sfmIgnoreLines = WordAnalysis::kDefaultSfmIgnoreLines;
    state.sfmProcessLines.clear();
    controls.removeMarkers = true;
    controls.ignoreActive = true;
  }
}

void FillSfmEntries(const WordAnalysis& state, SfmDialogControls& controls) {
  controls.ignoreEntry = BarsToSpaces(state.sfmIgnoreLines);
  controls.processEntry = BarsToSpaces(state.sfmProcessLines);
}

void ApplySfmAnswer(WordAnalysis& state, const SfmDialogControls& controls) {
  state.sfmProcessSFMs = controls.removeMarkers;
  // When markers are to stay, both lists keep their earlier contents.
  if (!controls.removeMarkers) return;
  if (controls.ignoreActive) {
    state.sfmIgnoreLines = MarkerListFromEntry(controls.ignoreEntry);
    // One list is emptied whenever the other is set, so the two rules are not active together.
    state.sfmOnlyLines.clear();
  } else {
    state.sfmOnlyLines = MarkerListFromEntry(controls.processEntry);
    state.sfmIgnoreLines.clear();
  }
}

std::string MarkerListFromEntry(std::string_view entryText) {
  std::string list;
  const std::vector<std::string> pieces = SplitAtWhiteSpace(entryText);
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) list += '|';
    list += std::string_view(pieces[i]).substr(pieces[i].starts_with('\\') ? 1 : 0);
  }
  return list;
}

SfmLineRules::SfmLineRules(bool processMarkers, std::string_view ignoreLines, std::string_view onlyLines)
    : processMarkers_(processMarkers) {
  // Without this test, SplitAt would turn an empty list into one empty name, and a non-empty
  // onlyNames_ would drop nearly every line.
  if (!ignoreLines.empty()) ignoreNames_ = SplitAt(ignoreLines, '|');
  if (!onlyLines.empty()) onlyNames_ = SplitAt(onlyLines, '|');
}

bool SfmLineRules::StartsWithListedMarker(std::string_view line, const std::vector<std::string>& names) const {
  if (!line.starts_with('\\')) return false;
  return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
    // Checking the character after the name keeps "h" from matching "\h1 ": there line[2] is "1",
    // not a space or line feed.
    const size_t after = 1 + name.size();
    return line.size() > after && line.compare(1, name.size(), name) == 0 &&
           (line[after] == ' ' || line[after] == '\n');
  });
}

// Copies the stretches between markers and leaves the spaces after them. "\v 1 Go\f*" becomes " 1
// Go*", since "*" is no name character. A backslash without a name stays.
std::string SfmLineRules::WithoutMarkers(std::string_view line) const {
  std::string out;
  out.reserve(line.size());
  size_t start = 0;
  for (size_t i = line.find('\\'); i != std::string_view::npos; i = line.find('\\', i + 1)) {
    const size_t nameLength = MarkerNameLength(line, i + 1);
    if (nameLength == 0) continue;
    out.append(line, start, i - start);
    start = i + 1 + nameLength;
    // The search resumes at i + 1, which is now the first byte after the name, so a marker that
    // follows directly is found too.
    i = start - 1;
  }
  out.append(line, start);
  return out;
}

void SfmLineRules::Feed(std::string_view line) {
  // An unmarked line continues the marked line before it: it joins the last kept line, or is
  // dropped if that marked line was removed. Until something has been kept there is nothing to
  // join, so it goes through the rules below as a line of its own.
  if (!line.starts_with('\\') && !kept_.empty()) {
    if (!previousRemoved_) {
      kept_.back() += ' ';
      kept_.back() += StripWhiteSpace(line);
    }
    return;
  }
  previousRemoved_ = false;
  std::string_view text = line;
  // Declared outside the block because text goes on viewing this string after it.
  std::string unmarked;
  if (processMarkers_) {
    if (!ignoreNames_.empty() && StartsWithListedMarker(text, ignoreNames_)) text = {};
    if (!onlyNames_.empty() && !StartsWithListedMarker(text, onlyNames_)) text = {};
    unmarked = WithoutMarkers(text);
    text = unmarked;
  }
  const std::string_view stripped = StripWhiteSpace(text);
  // A line holding nothing but its marker also ends up here, so the unmarked lines after it are
  // dropped as well once an earlier line has been kept.
  if (stripped.empty()) {
    previousRemoved_ = true;
  } else {
    kept_.emplace_back(stripped);
  }
}

}  // namespace boravin
