// The marking pass: sections of taught and untaught letters, new words, the filter, and the
// circles that let a diacritic take a colour of its own.
#include "lessons/core/mark_untaught.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "analysis/core/unicode_text.h"
#include "lessons/core/lesson_context.h"
#include "lessons/core/lesson_selection.h"
#include "lessons/core/lowered_text.h"

namespace boravin {

namespace {

struct Word {
  size_t start;
  size_t end;
  bool isNew;
};

struct NotedCircle {
  size_t pos;     // of the mark grapheme, in the text without circles
  size_t length;  // of the mark grapheme
  bool taught;
};

std::vector<CodePointRange> Runs(const std::vector<bool>& marked) {
  std::vector<CodePointRange> runs;
  for (size_t i = 0; i < marked.size();) {
    if (!marked[i]) {
      ++i;
      continue;
    }
    const size_t start = i;
    while (i < marked.size() && marked[i]) ++i;
    runs.push_back({start, i});
  }
  return runs;
}

// Every occurrence of the filter text, searched on after the end of the one before, so they
// never overlap; they may span word breaks.
std::vector<bool> FilterMarks(std::u32string_view text, std::u32string_view needle) {
  std::vector<bool> filter(text.size());
  if (needle.empty()) return filter;
  for (size_t at = text.find(needle); at != std::u32string_view::npos; at = text.find(needle, at + needle.size()))
    for (size_t i = at; i < at + needle.size(); ++i) filter[i] = true;
  return filter;
}

// The open section of the scan: from `start`, taught or not. Closing it writes its state over
// the positions it covered.
class Sections {
 public:
  explicit Sections(std::vector<bool>& untaught) : untaught_(untaught) {}

  bool OpenIsTaught() const { return taught_; }
  void CloseAndOpen(size_t pos, bool taught) {
    if (!taught_)
      for (size_t i = start_; i < pos; ++i) untaught_[i] = true;
    start_ = pos;
    taught_ = taught;
  }

 private:
  std::vector<bool>& untaught_;
  size_t start_ = 0;
  bool taught_ = true;
};

class MarkingPass {
 public:
  MarkingPass(const LessonContext& context, std::u32string_view text)
      : context_(context), text_(text), untaught_(text.size()), newWord_(text.size()), sections_(untaught_) {}

  void ScanChunks() {
    size_t pos = 0;
    while (pos < text_.size()) {
      const size_t wordStart = pos;
      while (pos < text_.size() && !context_.IsBreak(text_[pos])) ++pos;
      const size_t wordEnd = pos;
      while (pos < text_.size() && context_.IsBreak(text_[pos])) ++pos;

      const std::u32string_view word = text_.substr(wordStart, wordEnd - wordStart);
      const bool isNew = !context_.IsEarlierWord(word);
      if (isNew)
        for (size_t i = wordStart; i < wordEnd; ++i) newWord_[i] = true;
      if (!word.empty()) words_.push_back({wordStart, wordEnd, isNew});
      if (!context_.IsTaughtSightWord(word)) Walk(wordStart, wordEnd);
      if (pos > wordEnd && !sections_.OpenIsTaught()) sections_.CloseAndOpen(wordEnd, true);
    }
    sections_.CloseAndOpen(text_.size(), true);
  }

  const std::vector<bool>& Untaught() const { return untaught_; }
  const std::vector<bool>& NewWord() const { return newWord_; }
  const std::vector<NotedCircle>& Circles() const { return circles_; }
  const std::vector<Word>& Words() const { return words_; }

 private:
  void Walk(size_t pos, size_t end) {
    while (pos < end) {
      const std::optional<GraphemeMatcher::Match> match = context_.Graphemes().MatchAt(text_, pos, end);
      if (!match) {
        // A mark that is no grapheme of its own takes the colour of the letter it sits on.
        if (!IsNonspacingMark(text_[pos]) && sections_.OpenIsTaught()) sections_.CloseAndOpen(pos, false);
        ++pos;
        continue;
      }
      if (match->startsWithMark) {
        if (match->taught != sections_.OpenIsTaught()) circles_.push_back({pos, match->length, match->taught});
      } else if (match->taught != sections_.OpenIsTaught()) {
        sections_.CloseAndOpen(pos, match->taught);
      }
      pos += match->length;
    }
  }

  const LessonContext& context_;
  std::u32string_view text_;
  std::vector<bool> untaught_;
  std::vector<bool> newWord_;
  Sections sections_;
  std::vector<NotedCircle> circles_;
  std::vector<Word> words_;
};

// A mark grapheme on its circle shows its own taught state, whatever the section around it.
void ApplyCircleStates(const std::vector<NotedCircle>& noted, std::vector<bool>& untaught) {
  for (const NotedCircle& circle : noted)
    for (size_t i = circle.pos; i < circle.pos + circle.length; ++i) untaught[i] = !circle.taught;
}

Marking::WordCounts CountWords(const std::vector<Word>& words, const std::vector<bool>& untaught) {
  Marking::WordCounts counts;
  for (const Word& word : words) {
    ++counts.words;
    counts.newWords += word.isNew;
    counts.withUntaught +=
        std::any_of(untaught.begin() + static_cast<std::ptrdiff_t>(word.start),
                    untaught.begin() + static_cast<std::ptrdiff_t>(word.end), [](bool marked) { return marked; });
  }
  return counts;
}

// The marks of the text once the circles stand in it: a circle takes the new-word and filter
// marks of the mark after it, and shares that mark's own taught state (already applied).
void InsertCircles(const std::vector<NotedCircle>& noted, std::vector<bool>& untaught, std::vector<bool>& newWord,
                   std::vector<bool>& filter, Marking& marking) {
  std::vector<bool> shownUntaught, shownNewWord, shownFilter;
  const size_t shownSize = untaught.size() + noted.size();
  shownUntaught.reserve(shownSize);
  shownNewWord.reserve(shownSize);
  shownFilter.reserve(shownSize);
  auto circle = noted.begin();
  for (size_t pos = 0; pos < untaught.size(); ++pos) {
    if (circle != noted.end() && circle->pos == pos) {
      marking.circles.push_back(shownUntaught.size());
      shownUntaught.push_back(!circle->taught);
      shownNewWord.push_back(newWord[pos]);
      shownFilter.push_back(filter[pos]);
      ++circle;
    }
    shownUntaught.push_back(untaught[pos]);
    shownNewWord.push_back(newWord[pos]);
    shownFilter.push_back(filter[pos]);
  }
  untaught.swap(shownUntaught);
  newWord.swap(shownNewWord);
  filter.swap(shownFilter);
}

}  // namespace

Marking MarkUntaught(const WordAnalysis& state, std::string_view editorText, std::optional<size_t> selectedRow,
                     std::string_view filterText, const LessonTextInPlace* inPlace) {
  Marking marking;
  // Marking compares lower case, but the text written back keeps the case the user typed: a
  // lower-cased write-back would take the capitals from every sentence of the lesson.
  const std::u32string lowered = LoweredCodePoints(editorText);
  if (!IsNFD(ToUtf8(lowered))) {
    marking.writeBack = ToNFD(editorText);
    return marking;
  }

  std::u32string text = lowered;
  text.erase(std::remove(text.begin(), text.end(), kDottedCircle), text.end());
  marking.circlesRemoved = text.size() != lowered.size();

  if (!selectedRow || !state.teachingOrder || *selectedRow >= state.teachingOrder->size()) {
    marking.untaught = text.empty() ? std::vector<CodePointRange>{} : std::vector<CodePointRange>{{0, text.size()}};
    return marking;
  }

  marking.newWord.emplace();
  marking.filter.emplace();
  if (marking.circlesRemoved) {
    // Taking circles out can leave combining marks out of canonical order.
    if (!IsNFD(ToUtf8(text))) {
      marking.writeBack = ToNFD(WithoutCircles(editorText));
      return marking;
    }
  }

  const LessonContext context(state, *selectedRow, inPlace);
  std::vector<bool> filter = FilterMarks(text, LoweredCodePoints(StripWhiteSpace(filterText)));
  MarkingPass pass(context, text);
  pass.ScanChunks();

  std::vector<bool> untaught = pass.Untaught();
  std::vector<bool> newWord = pass.NewWord();
  ApplyCircleStates(pass.Circles(), untaught);
  marking.counts = CountWords(pass.Words(), untaught);
  InsertCircles(pass.Circles(), untaught, newWord, filter, marking);
  marking.untaught = Runs(untaught);
  marking.newWord = Runs(newWord);
  marking.filter = Runs(filter);
  return marking;
}

}  // namespace boravin
