// Fuzzes marking a lesson file: any bytes as the file, against a teaching order the input shapes
// too (graphemes of any kind, sight-word lesson numbers that may name no list).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "analysis/core/unicode_text.h"
#include "analysis/core/word_analysis.h"
#include "lessons/core/mark_report.h"
#include "lessons/core/mark_untaught.h"

namespace {

// Input: one byte choosing the lesson and the word breaks, the teaching order as space-separated
// graphemes (a lone digit is a sight-word lesson number), a 0xFF byte (never in UTF-8), the file.
boravin::WordAnalysis StateFor(uint8_t choice, std::string_view order) {
  boravin::WordAnalysis state;
  if (choice & 0x80) state.wordBreakChars.push_back("'-\t");
  state.sightWords = {{"ki", "-bo"}, {"-", "ma-"}, {"\u0301"}};
  state.teachingOrder.emplace();
  size_t start = 0;
  while (start <= order.size()) {
    size_t end = order.find(' ', start);
    if (end == std::string_view::npos) end = order.size();
    const std::string_view token = order.substr(start, end - start);
    if (token.size() == 1 && token[0] >= '0' && token[0] <= '9')
      state.teachingOrder->emplace_back(token[0] - '0');
    else
      state.teachingOrder->emplace_back(std::string(token));
    start = end + 1;
  }
  const size_t lessons = state.teachingOrder->size();
  for (size_t i = 0; i < lessons; i += 2) state.lessonTexts.insert_or_assign((*state.teachingOrder)[i], "ana ki nan");
  return state;
}

void CheckInside(const boravin::Marking& marking, size_t shownLength) {
  for (const auto* ranges : {&marking.untaught, &marking.newWord, &marking.filter})
    if (*ranges)
      for (const boravin::CodePointRange& range : **ranges)
        if (range.start >= range.end || range.end > shownLength) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const size_t separator = input.find('\xFF');
  if (separator == std::string_view::npos) return 0;
  const std::string_view order = input.substr(0, separator);
  const std::string_view file = input.substr(separator + 1);
  if (!boravin::IsValidUtf8(order)) return 0;

  const boravin::WordAnalysis state = StateFor(data[0], order);
  const size_t row = (data[0] & 0x7F) % (state.teachingOrder->size() + 1);
  try {
    (void)boravin::MarkLessonFile(state, row, file);
  } catch (const boravin::MarkFileError&) {
  }
  if (boravin::IsValidUtf8(file) && row < state.teachingOrder->size()) {
    const boravin::Marking marking = boravin::MarkUntaught(state, file, row, order.substr(0, order.find(' ')));
    if (!marking.writeBack) {
      size_t shown = marking.circles.size();
      for (char32_t c : boravin::ToU32(file)) shown += c != boravin::kDottedCircle;
      CheckInside(marking, shown);
    }
  }
  return 0;
}
