// Formats a marking for the command line and runs a lesson file through the editor's steps.
#include "lessons/core/mark_report.h"

#include <algorithm>
#include <tuple>
#include <variant>
#include <vector>

#include "analysis/core/text_lines.h"
#include "analysis/core/unicode_text.h"
#include "lessons/core/mark_untaught.h"

namespace boravin {

namespace {

// Lower-casing a text in NFD keeps it in NFD, so a first write-back (of the text as typed) and a
// second (after the circles went out) settle every text; more would mean a fault in the pass.
constexpr int kMaxWriteBacks = 2;

struct ReportLine {
  size_t start;
  int kind;  // the order of equal starts
  size_t end;
  bool operator<(const ReportLine& other) const {
    return std::tie(start, kind, end) < std::tie(other.start, other.kind, other.end);
  }
};

constexpr const char* kKindNames[] = {"untaught", "newWord", "circle"};

}  // namespace

std::string FormatMarking(const Marking& marking) {
  if (!marking.untaught || !marking.newWord || marking.writeBack)
    throw std::logic_error("FormatMarking: the marking left marks as they were");
  std::vector<ReportLine> lines;
  for (const CodePointRange& range : *marking.untaught) lines.push_back({range.start, 0, range.end});
  for (const CodePointRange& range : *marking.newWord) lines.push_back({range.start, 1, range.end});
  for (size_t pos : marking.circles) lines.push_back({pos, 2, pos + 1});
  std::stable_sort(lines.begin(), lines.end());

  std::string report;
  for (const ReportLine& line : lines) {
    report += kKindNames[line.kind];
    report += '\t';
    report += std::to_string(line.start);
    report += '\t';
    report += std::to_string(line.end);
    report += '\n';
  }
  return report;
}

std::string MarkLessonFile(const WordAnalysis& state, size_t lessonIndex, std::string_view fileBytes) {
  if (!state.teachingOrder || lessonIndex >= state.teachingOrder->size()) {
    const size_t lessons = state.teachingOrder ? state.teachingOrder->size() : 0;
    throw MarkFileError("lesson " + std::to_string(lessonIndex + 1) + " is out of range (the teaching order has " +
                        std::to_string(lessons) + " lessons)");
  }
  if (!IsValidUtf8(fileBytes)) throw MarkFileError("the file is not valid UTF-8");

  // As if the file were stored as the lesson's text and the lesson then selected, with no lesson
  // selected before it: the editor holds the file, the filter entry the lesson's grapheme. The
  // state itself is read only, never copied (it may hold many Bibles).
  const LessonKey& key = (*state.teachingOrder)[lessonIndex];
  const LessonTextInPlace file{key, WithoutByteOrderMark(fileBytes)};
  const std::string* grapheme = std::get_if<std::string>(&key);
  const std::string_view filterText = grapheme ? std::string_view(*grapheme) : std::string_view();

  Marking marking = MarkUntaught(state, file.text, lessonIndex, filterText, &file);
  for (int writeBacks = 0; marking.writeBack; ++writeBacks) {
    if (writeBacks == kMaxWriteBacks) throw std::logic_error("MarkLessonFile: the text never settled");
    const std::string text = std::move(*marking.writeBack);
    marking = MarkUntaught(state, text, lessonIndex, filterText, &file);
  }
  return FormatMarking(marking);
}

}  // namespace boravin
