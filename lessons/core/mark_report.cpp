// Formats a marking for the command line and runs a lesson file through the editor's steps.
#include "lessons/core/mark_report.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "analysis/core/text_lines.h"
#include "analysis/core/unicode_text.h"
#include "lessons/core/lesson_selection.h"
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

  WordAnalysis lesson = state;
  lesson.selectedGrapheme.reset();  // the editor holds no lesson's text before this one
  lesson.lessonTexts.insert_or_assign((*lesson.teachingOrder)[lessonIndex],
                                      std::string(WithoutByteOrderMark(fileBytes)));
  const LoadedLesson loaded = SelectLesson(lesson, "", lessonIndex);

  Marking marking = MarkUntaught(lesson, loaded.editorText, lessonIndex, loaded.filterText);
  for (int writeBacks = 0; marking.writeBack; ++writeBacks) {
    if (writeBacks == kMaxWriteBacks) throw std::logic_error("MarkLessonFile: the text never settled");
    const std::string text = std::move(*marking.writeBack);
    marking = MarkUntaught(lesson, text, lessonIndex, loaded.filterText);
  }
  return FormatMarking(marking);
}

}  // namespace boravin
