// The Add Lexicon flow and the storing of lexicon records in the analysis state.
#include "base/core/display_path.h"
#include "lexicon_import/core/add_lexicon.h"

#include <optional>

#include "analysis/core/text_lines.h"
#include "analysis/core/unicode_text.h"
#include "base/core/user_messages.h"
#include "analysis/core/word_analysis.h"
#include "base/core/translation.h"
#include "lexicon_import/core/lexicon_questions.h"
#include "lexicon_import/core/lexicon_read_error.h"
#include "lexicon_import/core/lift_lexicon.h"
#include "lexicon_import/core/sfm_lexicon.h"

namespace boravin {

namespace {

// Every stored line must stay one line: a line end inside a lexeme becomes a space.
std::string AsOneLine(std::string_view lexeme) {
  std::string line;
  line.reserve(lexeme.size());
  // Each piece still carries its own line end, which is cut off and replaced by one space:
  // "two\nlines" becomes "two lines". A last piece without a line end gets no space.
  for (std::string_view piece : SplitLinesKeepEnds(lexeme)) {
    const size_t end = LineEndLength(piece);
    line.append(piece.substr(0, piece.size() - end));
    if (end > 0) line.push_back(' ');
  }
  return line;
}

// No character beyond ASCII lower-cases to one of ".lift", so comparing the last five bytes
// without regard to ASCII case equals lower-casing the whole name, also one that is not UTF-8.
bool EndsWithLift(std::string_view fileName) {
  constexpr std::string_view kSuffix = ".lift";
  // For a name shorter than five bytes the start offset below would wrap around, and substr would
  // throw.
  if (fileName.size() < kSuffix.size()) return false;
  const std::string_view tail = fileName.substr(fileName.size() - kSuffix.size());
  for (size_t i = 0; i < kSuffix.size(); ++i) {
    const char c = tail[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kSuffix[i]) return false;
  }
  return true;
}

// The result is never absent: Cancel gives an empty list, which the caller answers with its
// no-data message. The optional type only matches ReadSfm, so that both calls fit one conditional
// expression.
std::optional<std::vector<LexiconEntry>> ReadLift(const std::string& fileName, LexiconQuestions& questions) {
  LiftLexiconPrepResult prep = LiftLexiconPrep(fileName);
  std::optional<std::string> writingSystem;
  // Only a single writing system is taken silently; an empty list is put to the questions object
  // as well.
  if (prep.writingSystems.size() == 1) {
    writingSystem = prep.writingSystems.front();
  } else {
    writingSystem = questions.ChooseWritingSystem(prep.writingSystems);
  }
  if (!writingSystem) return std::vector<LexiconEntry>();
  return LoadLiftLexicon(prep.document, *writingSystem);
}

std::optional<std::string> ChooseMarker(SfmMarkerKind kind, const std::vector<std::string>& markers,
                                        const std::string& prompt, LexiconQuestions& questions) {
  if (markers.empty()) return std::nullopt;
  if (markers.size() == 1) return markers.front();
  return questions.ChooseSFMMarker(kind, markers, prompt);
}

// Absent when the file has no lexeme marker at all, which has its own message.
std::optional<std::vector<LexiconEntry>> ReadSfm(const std::string& fileName, LexiconQuestions& questions) {
  const SfmLexiconPrepResult prep = SFMLexiconPrep(fileName);
  if (prep.lexemeMarkers.empty()) return std::nullopt;
  // Both kinds of marker are sampled together before the first question, so the context already
  // serves the second one.
  std::vector<std::string> offered = prep.lexemeMarkers;
  offered.insert(offered.end(), prep.posMarkers.begin(), prep.posMarkers.end());
  questions.context.markerSamples = FirstMarkerValues(prep.entries, offered);
  const std::optional<std::string> lexemeMarker =
      ChooseMarker(SfmMarkerKind::kLexeme, prep.lexemeMarkers, Tr("Select the lexeme marker to use:"), questions);
  // Empty rather than absent: the file does have lexeme markers, so the message about missing \lx
  // markers would not fit.
  if (!lexemeMarker) return std::vector<LexiconEntry>();
  // Cancelling this question imports the lexemes without parts of speech.
  const std::optional<std::string> posMarker = ChooseMarker(SfmMarkerKind::kPartOfSpeech, prep.posMarkers,
                                                            Tr("Select the part of speech marker to use:"), questions);
  return LoadSFMLexicon(prep.entries, *lexemeMarker, posMarker);
}

}  // namespace

void AddLexiconData(WordAnalysis& state, const std::string& fileName, const std::vector<LexiconEntry>& records,
                    MessageSink& messages) {
  std::vector<std::string> lines;
  lines.reserve(records.size());
  for (const LexiconEntry& record : records) {
    if (record.lexeme.empty()) continue;
    lines.push_back(AsOneLine(record.lexeme));
    // The line is already stored, so a lexeme without a part of speech still joins the text.
    if (record.pos.empty()) continue;
    // The key comes from the lexeme as read, not from the stored line, so a line break inside it
    // stays in the key. Each record adds its part of speech: three equal records with "n" give
    // three here, while pos_tags holds one.
    state.words_with_pos[ToNFD(ToLowerFull(record.lexeme))].push_back(record.pos);
    state.pos_tags.insert(record.pos);
  }
  // Has to come before the loop below, which takes apart the composed characters that lead to the
  // encoding warning.
  state.CheckEncoding(lines, messages);
  for (std::string& line : lines)
    if (!IsNFD(line)) line = ToNFD(line);
  state.fileNames.push_back(DisplayPath(fileName));  // a name the project file can hold
  // One name and one list of lines are added per text, which keeps the two vectors in step. The
  // local list is moved from here, hence back() in the two calls that follow.
  state.fileLines.push_back(std::move(lines));
  state.FindChars(state.fileLines.back());
  state.FindWords(state.fileLines.back());
}

bool AddLexiconFromFile(WordAnalysis& state, const std::string& fileName, LexiconQuestions& questions,
                        MessageSink& messages) {
  std::optional<std::vector<LexiconEntry>> records;
  // Also drops the marker samples of an earlier file when the same questions object is used again.
  questions.context = {fileName, {}};
  try {
    // Only the local records are filled here. The state is first touched in AddLexiconData, so a
    // failure before that leaves it as it was.
    records = EndsWithLift(fileName) ? ReadLift(fileName, questions) : ReadSfm(fileName, questions);
  } catch (const LexiconReadError& error) {
    messages.ShowMessage(Tr("File error"), kIconError, error.what());
    return false;
  }
  if (!records) {
    messages.ShowMessage(Tr("No lexicon data loaded"), kIconWarning,
                         Tr("No \\lx markers were found in the file chosen."));
    return false;
  }
  if (records->empty()) {
    messages.ShowMessage(Tr("No lexicon data loaded"), kIconWarning,
                         Tr("No meaningful lexicon data could be extracted from the file chosen."));
    return false;
  }
  AddLexiconData(state, fileName, *records, messages);
  state.dataChanged = true;
  return true;
}

}  // namespace boravin
