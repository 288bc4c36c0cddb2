// The text exports.
#include "project/core/exports.h"

#include <algorithm>
#include <vector>

#include "analysis/core/markup.h"
#include "analysis/core/unicode_text.h"
#include "base/core/user_messages.h"
#include "analysis/core/word_analysis.h"
#include "base/core/translation.h"
#include "analysis/core/text_lines.h"
#include "base/core/display_path.h"
#include "base/core/file_writer.h"

namespace boravin {

namespace {

#ifdef _WIN32
// Texts are built with a plain "\n" throughout; ExportFileBytes puts this separator in when it
// makes the bytes.
constexpr std::string_view kLineSeparator = "\r\n";
#else
constexpr std::string_view kLineSeparator = "\n";
#endif

// Points into the words of the WordAnalysis being exported, so that sorting moves two pointers and
// not the records. The rows are valid only as long as that map is left unchanged.
struct WordRow {
  const std::string* word;
  const WordRecord* record;
};

// Greater records first: count, manual, exclude, affix form; the markup form decides the rest.
bool GreaterLeadingFields(const WordRecord& x, const WordRecord& y) {
  if (x.count != y.count) return x.count > y.count;
  if (x.manual != y.manual) return x.manual;
  if (x.exclude != y.exclude) return x.exclude;
  return x.affixForm > y.affixForm;
}

// Has to test the same fields as GreaterLeadingFields. SortRows relies on rows that are equal here
// standing next to each other after the first sort.
bool SameLeadingFields(const WordRecord& x, const WordRecord& y) {
  return x.count == y.count && x.manual == y.manual && x.exclude == y.exclude && x.affixForm == y.affixForm;
}

// Sorted by the four leading fields first; only rows still tied then need their markup's text,
// which is rare since the affix form mostly is the word itself.
void SortRows(std::vector<WordRow>& rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const WordRow& a, const WordRow& b) { return GreaterLeadingFields(*a.record, *b.record); });
  // Walks over runs of equal rows. If rows 2 and 3 agree in all four fields and row 4 does not,
  // first is 2 and last is 4, and only those two rows are sorted again.
  for (auto first = rows.begin(); first != rows.end();) {
    const auto last = std::find_if(first + 1, rows.end(), [&](const WordRow& row) {
      return !SameLeadingFields(*row.record, *first->record);
    });
    if (last - first > 1) {
      // The markup form compared as the text it stands for.
      std::vector<std::pair<std::string, WordRow>> tied;
      // Each markup form is unescaped once and kept beside its row, instead of anew in every
      // comparison.
      tied.reserve(static_cast<size_t>(last - first));
      for (auto row = first; row != last; ++row) tied.emplace_back(UnescapeMarkup(row->record->markupForm), *row);
      std::stable_sort(tied.begin(), tied.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
      // The run is written back over its own places, so the rows around it do not move. Rows whose
      // text is equal too keep the order in which state.words gave them.
      std::transform(tied.begin(), tied.end(), first, [](const auto& entry) { return entry.second; });
    }
    first = last;
  }
}

std::string EncodingReminderText() {
  return Tr("Warning: This is a reminder that your input data has inconsistent encoding,") + "\n" +
         Tr("with some characters composed and some decomposed. This data will be saved in") + "\n" +
         Tr("decomposed format, which may be different than your original source files.");
}

}  // namespace

std::string GetWordListText(const WordAnalysis& state) {
  std::vector<WordRow> rows;
  rows.reserve(state.words.size());
  for (const auto& [word, record] : state.words) rows.push_back({&word, &record});
  SortRows(rows);

  // Decided once for the whole list, so that each line has the same number of columns: "walk", 12
  // and the affix form, or only the first two when there are no affixes.
  const bool withAffixes = !state.affixes.empty();
  std::string text;
  for (const WordRow& row : rows) {
    text += *row.word;
    text += '\t';
    text += std::to_string(row.record->count);
    if (withAffixes) {
      text += '\t';
      text += row.record->affixForm;
    }
    text += '\n';
  }
  return text;
}

std::string ExportFileBytes(const std::string& text, bool containsNFC, bool containsNFD) {
  // Composes the text only when the input was purely composed. Mixed input, decomposed input and
  // input with neither flag set go out as they stand.
  const std::string normalised = containsNFC && !containsNFD ? ToNFC(text) : text;
  std::string bytes(kByteOrderMark);
  // The extra sixteenth leaves room for added carriage returns: 1600 bytes of text reserve 1700
  // plus the mark. Text with more line ends than that is still written in full, the string just
  // grows.
  bytes.reserve(normalised.size() + normalised.size() / 16 + kByteOrderMark.size());
  if constexpr (kLineSeparator == "\n") {
    bytes += normalised;
  } else {
    for (char ch : normalised) {
      if (ch == '\n') {
        bytes += kLineSeparator;
      } else {
        bytes += ch;
      }
    }
  }
  return bytes;
}

std::string PrepareExportBytes(const std::string& text, bool containsNFC, bool containsNFD, MessageSink& messages) {
  // The warning does not stop the export; the bytes are made and returned whatever the user is
  // told.
  if (containsNFC && containsNFD) messages.ShowMessage(Tr("Encoding error"), kIconWarning, EncodingReminderText());
  return ExportFileBytes(text, containsNFC, containsNFD);
}

bool WriteFile(const std::string& filename, const std::string& text, bool containsNFC, bool containsNFD,
               MessageSink& messages) {
  std::string reason;
  // The bytes are prepared as an argument of the call, so an encoding warning appears before the
  // file is written, even if the write then fails.
  if (!WriteFileAtomically(filename, PrepareExportBytes(text, containsNFC, containsNFD, messages), &reason)) {
    // As a failed save, the message says which file and why.
    messages.ShowMessage(Tr("Error"), kIconError,
                         Tr("Error. File could not be written.") + "\n" + DisplayPath(filename) + ": " + reason);
    return false;
  }
  return true;
}

}  // namespace boravin
