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
#include "base/core/file_writer.h"

namespace boravin {

namespace {

#ifdef _WIN32
constexpr std::string_view kLineSeparator = "\r\n";
#else
constexpr std::string_view kLineSeparator = "\n";
#endif

struct WordRow {
  const std::string* word;
  const WordRecord* record;
  std::string visibleMarkup;  // the markup form compared as the text it stands for
};

// Greater records first: count, manual, exclude, affix form, markup form.
bool GreaterRecord(const WordRow& a, const WordRow& b) {
  const WordRecord& x = *a.record;
  const WordRecord& y = *b.record;
  if (x.count != y.count) return x.count > y.count;
  if (x.manual != y.manual) return x.manual;
  if (x.exclude != y.exclude) return x.exclude;
  if (x.affixForm != y.affixForm) return x.affixForm > y.affixForm;
  return a.visibleMarkup > b.visibleMarkup;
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
  for (const auto& [word, record] : state.words) rows.push_back({&word, &record, UnescapeMarkup(record.markupForm)});
  std::stable_sort(rows.begin(), rows.end(), GreaterRecord);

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
  const std::string normalised = containsNFC && !containsNFD ? ToNFC(text) : text;
  std::string bytes(kByteOrderMark);
  bytes.reserve(normalised.size() + normalised.size() / 16 + kByteOrderMark.size());
  for (char ch : normalised) {
    if (ch == '\n') {
      bytes += kLineSeparator;
    } else {
      bytes += ch;
    }
  }
  return bytes;
}

std::string PrepareExportBytes(const std::string& text, bool containsNFC, bool containsNFD, MessageSink& messages) {
  if (containsNFC && containsNFD) messages.ShowMessage(Tr("Encoding error"), kIconWarning, EncodingReminderText());
  return ExportFileBytes(text, containsNFC, containsNFD);
}

bool WriteFile(const std::string& filename, const std::string& text, bool containsNFC, bool containsNFD,
               MessageSink& messages) {
  std::string reason;
  if (!WriteFileAtomically(filename, PrepareExportBytes(text, containsNFC, containsNFD, messages), &reason)) {
    // The system's reason on a line of its own says what the user can do about it.
    messages.ShowMessage(Tr("Error"), kIconError, Tr("Error. File could not be written.") + "\n" + reason);
    return false;
  }
  return true;
}

}  // namespace boravin
